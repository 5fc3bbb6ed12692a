// SPDX-License-Identifier: MIT

// One activation of the program's window, in process on Qt's offscreen
// platform: from the Return key pressed on the button to the lower box
// updated, and for text that is not a whole number to the error box shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/median_reporter.h"
#include "forms/application.h"
#include "forms/form_description.h"
#include "forms/qt/error_box.h"
#include "forms/qt/widget.h"
#include "ui/form_next_year.h"

namespace {

// Drives one shared form through benchmarks that set the upper box and then activate the button,
// by a synthesised key press or by a direct Click. main builds and shows the form and gives the
// button the focus before anything runs, because the key events go to the window and not to a
// named control. The failure run takes its end time from an event filter on the application. main
// finally divides the medians kept by the reporter.
QLineEdit* Box(const forms::TEdit* edit) {
  return qobject_cast<QLineEdit*>(forms::Widget(*edit));
}

std::unique_ptr<TFormNextYear> form;

void PressReturn() {
  // windowHandle() exists only once the native window has been created, so the form must be shown
  // first.
  QTest::keyPress(forms::Widget(*form)->windowHandle(), Qt::Key_Return);
}
void ReleaseReturn() {
  QTest::keyRelease(forms::Widget(*form)->windowHandle(), Qt::Key_Return);
}

void BM_ActivationSuccess(benchmark::State& state) {
  int year = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Passes run 1, 2, ... 2999, 0, 1; entering 2999 expects 3000 and entering 0 expects 1.
    // Neighbouring passes expect different numbers, so text left from the previous pass fails the
    // check.
    Box(form->EditThisYear)->setText(QString::number(++year % 3000));
    state.ResumeTiming();
    PressReturn();
    state.PauseTiming();
    // Untimed, but needed so that the next pass starts with the key up.
    ReleaseReturn();
    if (!Box(form->EditNextYear)
             ->text()
             .contains(QString::number(year % 3000 + 1))) {
      state.SkipWithError("the lower box was not updated");
    }
    state.ResumeTiming();
  }
}

// The handler's part alone: the same activation without the key event.
void BM_HandlerOnly(benchmark::State& state) {
  int year = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Box(form->EditThisYear)->setText(QString::number(++year % 3000));
    state.ResumeTiming();
    form->ButtonNext->Click();
  }
}

// Notes when an error box is shown and closes it from its own modal loop.
class BoxWatcher : public QObject {
 public:
  // Meaningful only while `seen` is true.
  std::chrono::steady_clock::time_point shown;
  bool seen = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<forms::ErrorBox*>(watched)) {
        shown = std::chrono::steady_clock::now();
        seen = true;
        // Queued, so that accept runs from the event loop after this show event has been handled,
        // not inside it.
        QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
      }
    }
    return false;
  }
};

void BM_ActivationFailure(benchmark::State& state) {
  BoxWatcher watcher;
  qApp->installEventFilter(&watcher);
  Box(form->EditThisYear)->setText(QStringLiteral("平成"));
  for (auto _ : state) {
    watcher.seen = false;
    const auto start = std::chrono::steady_clock::now();
    PressReturn();
    ReleaseReturn();
    if (!watcher.seen) {
      state.SkipWithError("no error box");
      break;
    }
    // Ends at the show event, which leaves closing the box and releasing the key out of the
    // result.
    state.SetIterationTime(
        std::chrono::duration<double>(watcher.shown - start).count());
  }
  qApp->removeEventFilter(&watcher);
}

BENCHMARK(BM_ActivationSuccess)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandlerOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActivationFailure)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    // Must be set before the application object is initialised; a platform chosen by the caller is
    // kept.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  benchmark::Initialize(&argc, argv);
  forms::Application->Initialize();
  form = forms::CreateFormFromDescription<TFormNextYear>();
  forms::Widget(*form)->show();
  forms::Widget(*form)->activateWindow();
  if (!QTest::qWaitForWindowActive(forms::Widget(*form))) return 1;
  forms::Widget(*form->ButtonNext)->setFocus(Qt::TabFocusReason);

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double success = reporter.Median("BM_ActivationSuccess");
  const double failure = reporter.Median("BM_ActivationFailure");
  // A median is 0 unless the benchmark ran with repetitions, so this also prevents a division by
  // zero.
  if (success > 0 && failure > 0) {
    std::printf("\nfailure (to the error box shown) / success: %.1fx\n",
                failure / success);
  }
  form.reset();
  return 0;
}
