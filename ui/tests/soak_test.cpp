// SPDX-License-Identifier: MIT

// Ten thousand activations, alternating success and failure, each error box
// dismissed as it appears: every result right, and memory that stops
// growing once the first activations have warmed the caches up.
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <memory>

#include "forms/application.h"
#include "forms/form_description.h"
#include "forms/qt/error_box.h"
#include "forms/qt/widget.h"
#include "ui/form_next_year.h"

namespace {

QLineEdit* Box(const forms::TEdit* edit) {
  return qobject_cast<QLineEdit*>(forms::Widget(*edit));
}

constexpr int kActivations = 10000;
constexpr int kWarmUp = 1000;

// The growth allowed after the warm-up. Measured on Debian 12 with Qt 6.4.2:
// 8 to 12 KiB over the 9,000 activations; the bound leaves room for allocator
// slack, while a leak of even 60 bytes a box would exceed it.
constexpr long kAllowedGrowthKiB = 256;

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Closes every error box as soon as it is shown, from the box's own modal
// loop, and keeps the last message.
class BoxDismisser : public QObject {
 public:
  QString last_message;
  int boxes = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<forms::ErrorBox*>(watched)) {
        ++boxes;
        last_message = box->Message();
        QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
      }
    }
    return false;
  }
};

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void alternatingActivations();
};

void SoakTest::alternatingActivations() {
  forms::Application->Initialize();
  auto form = forms::CreateFormFromDescription<TFormNextYear>();
  forms::Widget(*form)->show();
  QVERIFY(QTest::qWaitForWindowExposed(forms::Widget(*form)));
  BoxDismisser dismisser;
  qApp->installEventFilter(&dismisser);

  long warmed_up = 0;
  for (int i = 0; i < kActivations; ++i) {
    if (i == kWarmUp) warmed_up = ResidentKiB();
    const bool succeeds = i % 2 == 0;
    const QString year = QString::number(i);
    const QString typed = succeeds ? year : year + u'x';
    Box(form->EditThisYear)->setText(typed);
    form->ButtonNext->Click();
    if (succeeds) {
      QCOMPARE(Box(form->EditNextYear)->text(),
               QStringLiteral("来年は%1年です。").arg(i + 1));
    } else {
      QCOMPARE(dismisser.boxes, (i + 1) / 2);
      QCOMPARE(dismisser.last_message,
               u'\'' + typed + QStringLiteral("' は整数ではありません."));
      QCOMPARE(Box(form->EditNextYear)->text(),
               QStringLiteral("来年は%1年です。").arg(i));
    }
  }
  const long growth = ResidentKiB() - warmed_up;
  qInfo("resident memory after %d activations: %ld KiB more than after %d",
        kActivations, growth, kWarmUp);
#if !defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer holds freed memory back on purpose, so the bound is
  // checked in the plain build only; the sanitized run checks for leaks.
  QVERIFY2(growth <= kAllowedGrowthKiB, qPrintable(QString::number(growth)));
#endif
  qApp->removeEventFilter(&dismisser);
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
