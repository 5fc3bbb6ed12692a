// SPDX-License-Identifier: MIT

// A console reporter that also keeps the median of each benchmark's
// repetitions, so that a benchmark program can print ratios at the end.
#ifndef NEXTYEAR_BENCH_MEDIAN_REPORTER_H_
#define NEXTYEAR_BENCH_MEDIAN_REPORTER_H_

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  MedianReporter()
      : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }

  // The median time of the benchmark `name`, or 0 when it did not run.
  double Median(const std::string& name) const {
    const auto found = medians_.find(name);
    return found == medians_.end() ? 0.0 : found->second;
  }

 private:
  std::map<std::string, double> medians_;
};

#endif  // NEXTYEAR_BENCH_MEDIAN_REPORTER_H_
