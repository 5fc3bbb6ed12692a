// SPDX-License-Identifier: MIT

// Measures NextYearMessage against the cheapest way to build the same
// sentence from plain decimals (std::from_chars + std::to_chars) and against
// the way a Qt programmer would write it, then prints the ratios. The
// benchmarks run interleaved and repeated, and the ratios use medians, so a
// busy machine slows every side alike.
#include <benchmark/benchmark.h>

#include <QString>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/median_reporter.h"
#include "core/next_year.h"

namespace {

// Plain decimals that all three routes accept and that do not wrap, so the
// comparison is of the same work.
const std::vector<std::string> kDecimals = {
    "98", "2026", "-1", "007", "2147483646", "-2147483648", "0", "1999", "-45"};

const std::vector<std::string> kMix = {
    "98",  "2026", "-1",  "+7",   "   98", "   2026", "$1F", "0x7FFFFFFF",
    "X1F", "",     "98 ", "平成", "1,000", "abc",     "$",   "2147483648"};

const std::vector<std::string> kFailures = {
    "", "98 ", "平成", "1,000", "abc", "$", "2147483648", "   x1G"};

template <typename T>
const T& Next(const std::vector<T>& items, std::size_t& index) {
  const T& item = items[index];
  index = index + 1 == items.size() ? 0 : index + 1;
  return item;
}

std::string NextYearOrMessage(std::string_view text) {
  try {
    return nextyear::NextYearMessage(text);
  } catch (const nextyear::EConvertError& error) {
    return error.Message();
  }
}

void BM_NextYearMessage_Mix(benchmark::State& state) {
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NextYearOrMessage(Next(kMix, index)));
  }
}

void BM_NextYearMessage_Decimal(benchmark::State& state) {
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nextyear::NextYearMessage(Next(kDecimals, index)));
  }
}

void BM_Floor_Decimal(benchmark::State& state) {
  constexpr std::string_view kStart = "来年は";
  constexpr std::string_view kEnd = "年です。";
  std::size_t index = 0;
  for (auto _ : state) {
    const std::string& text = Next(kDecimals, index);
    std::int32_t year = 0;
    std::from_chars(text.data(), text.data() + text.size(), year);
    std::array<char, 11> digits;
    char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), year + 1)
            .ptr;
    std::string sentence;
    sentence.reserve(kStart.size() + digits.size() + kEnd.size());
    sentence.append(kStart).append(digits.data(), end).append(kEnd);
    benchmark::DoNotOptimize(sentence);
  }
}

void BM_Qt_Decimal(benchmark::State& state) {
  std::vector<QString> texts;
  for (const std::string& text : kDecimals) {
    texts.push_back(QString::fromStdString(text));
  }
  std::size_t index = 0;
  for (auto _ : state) {
    bool ok = false;
    const int year = Next(texts, index).toInt(&ok);
    QString sentence = QStringLiteral("来年は") + QString::number(year + 1) +
                       QStringLiteral("年です。");
    benchmark::DoNotOptimize(sentence);
    benchmark::DoNotOptimize(ok);
  }
}

void BM_NextYearMessage_Failure(benchmark::State& state) {
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NextYearOrMessage(Next(kFailures, index)));
  }
}

// The failure's own work, the failed reading and the message, without the
// cost of throwing it.
void BM_FailureMessage_NoThrow(benchmark::State& state) {
  std::size_t index = 0;
  for (auto _ : state) {
    const std::string& text = Next(kFailures, index);
    benchmark::DoNotOptimize(nextyear::TryStrToInt(text));
    benchmark::DoNotOptimize(nextyear::ConvertErrorMessage(text));
  }
}

BENCHMARK(BM_NextYearMessage_Mix);
BENCHMARK(BM_NextYearMessage_Decimal);
BENCHMARK(BM_Floor_Decimal);
BENCHMARK(BM_Qt_Decimal);
BENCHMARK(BM_NextYearMessage_Failure);
BENCHMARK(BM_FailureMessage_NoThrow);

void PrintRatio(const MedianReporter& reporter, const char* what,
                const char* numerator, const char* denominator,
                const char* goal) {
  const double top = reporter.Median(numerator);
  const double bottom = reporter.Median(denominator);
  if (top <= 0 || bottom <= 0) return;
  std::printf("%-44s %6.2fx  (%s)\n", what, top / bottom, goal);
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults that make the ratios trustworthy on a shared machine; flags
  // given on the command line come later and win.
  std::vector<char*> arguments = {argv[0]};
  std::string repetitions = "--benchmark_repetitions=30";
  std::string min_time = "--benchmark_min_time=0.05";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  arguments.push_back(repetitions.data());
  arguments.push_back(min_time.data());
  arguments.push_back(interleave.data());
  arguments.push_back(aggregates.data());
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
  int count = static_cast<int>(arguments.size());

  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nRatios of medians:\n");
  PrintRatio(reporter, "success / floor (from_chars + to_chars)",
             "BM_NextYearMessage_Decimal", "BM_Floor_Decimal", "goal <= 1.50");
  PrintRatio(reporter, "success / Qt (toInt + number + concatenation)",
             "BM_NextYearMessage_Decimal", "BM_Qt_Decimal", "goal < 1.00");
  PrintRatio(reporter, "failure, message built, no throw / success",
             "BM_FailureMessage_NoThrow", "BM_NextYearMessage_Decimal",
             "goal <= 3.00");
  PrintRatio(reporter, "failure, thrown and caught / success",
             "BM_NextYearMessage_Failure", "BM_NextYearMessage_Decimal",
             "the throw itself");
  return 0;
}
