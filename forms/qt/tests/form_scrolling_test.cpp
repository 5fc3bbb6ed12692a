// SPDX-License-Identifier: MIT

// A window smaller than its controls' extent scrolls in the direction it
// falls short, and nothing of the toolkit keeps it from shrinking to its
// caption bar; checked with a real window manager, which applies the
// window's size hints.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <memory>

#include "forms/button.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/qt/widget.h"
#include "forms/show_request.h"

class FormScrollingTest : public QObject {
  Q_OBJECT

 private slots:
  void scrollsWhereTheWindowFallsShort_data();
  void scrollsWhereTheWindowFallsShort();
};

namespace {

QString StateText(QSize window, QSize area, bool vertical, bool horizontal) {
  return QStringLiteral("window %1x%2, scroll area %3x%4, vertical bar %5, "
                        "horizontal bar %6")
      .arg(window.width())
      .arg(window.height())
      .arg(area.width())
      .arg(area.height())
      .arg(vertical ? "shown" : "hidden", horizontal ? "shown" : "hidden");
}

QString State(const QWidget& window, const QScrollArea& area) {
  return StateText(window.size(), area.size(),
                   area.verticalScrollBar()->isVisible(),
                   area.horizontalScrollBar()->isVisible());
}

}  // namespace

void FormScrollingTest::scrollsWhereTheWindowFallsShort_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("vertical");
  QTest::addColumn<bool>("horizontal");
  QTest::newRow("larger than the controls: no scroll bar")
      << QSize(248, 83) << false << false;
  QTest::newRow("less than 68 high and wide enough: vertical alone")
      << QSize(248, 40) << true << false;
  QTest::newRow("shrunk to the caption bar: vertical alone")
      << QSize(248, 1) << true << false;
  QTest::newRow("narrower than the controls and high enough: horizontal alone")
      << QSize(150, 100) << false << true;
}

void FormScrollingTest::scrollsWhereTheWindowFallsShort() {
  QFETCH(QSize, size);
  QFETCH(bool, vertical);
  QFETCH(bool, horizontal);
  forms::TForm form;
  form.Adopt(std::make_unique<forms::TEdit>(form)).SetBounds({16, 16, 121, 20});
  form.Adopt(std::make_unique<forms::TEdit>(form)).SetBounds({16, 48, 121, 20});
  form.Adopt(std::make_unique<forms::TButton>(form))
      .SetBounds({152, 32, 75, 25});
  form.ArrangeTabOrder();
  form.SetOuterSize({250, 108});
  form.Show(forms::kShowNormal);
  QWidget& window = *forms::Widget(form);
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Framed: the client area has given the frame its room.
  QTRY_VERIFY(window.frameGeometry().size() == QSize(250, 108) &&
              window.size() != QSize(250, 108));

  // The window manager grants what the window's hints allow. The state is
  // read in one go: a late answer to an earlier request may still change it.
  window.resize(size);
  auto* area = window.findChild<QScrollArea*>();
  QVERIFY(area);
  QTRY_COMPARE(State(window, *area),
               StateText(size, size, vertical, horizontal));
  QVERIFY(window.windowHandle()->minimumSize().height() <= size.height());

  const QSize extent = area->widget()->size();
  // Each bar scrolls the client area by what the window falls short.
  if (vertical) {
    const int short_by = extent.height() - area->viewport()->height();
    QCOMPARE(area->verticalScrollBar()->maximum(), short_by);
    area->verticalScrollBar()->setValue(short_by);
    QCOMPARE(area->widget()->y(), -short_by);
  }
  if (horizontal) {
    const int short_by = extent.width() - area->viewport()->width();
    QCOMPARE(area->horizontalScrollBar()->maximum(), short_by);
    area->horizontalScrollBar()->setValue(short_by);
    QCOMPARE(area->widget()->x(), -short_by);
  }
}

QTEST_MAIN(FormScrollingTest)
#include "form_scrolling_test.moc"
