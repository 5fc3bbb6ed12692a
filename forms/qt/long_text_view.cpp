// SPDX-License-Identifier: MIT

#include "forms/qt/long_text_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <string_view>

#include "forms/long_text_layout.h"

namespace forms {

// Holds a long text as wrapped lines and paints just those in view. Wrap has to run before any
// text appears: it fills lines_, on which both the scroll range and the painting depend. The
// scroll bar counts lines, not pixels, so its value is the index of the top line painted. A resize
// recomputes the range but keeps the line breaks of the last Wrap.
LongTextView::LongTextView(const QString& text, QWidget* parent)
    : QAbstractScrollArea(parent), text_(text) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAutoFillBackground(false);
}

int LongTextView::LineHeight() const { return QFontMetrics(font()).height(); }

WrappedText LongTextView::Wrap(int width) {
  const QFontMetrics metrics(font());
  WrappedText wrapped = WrapTextMeasuringOnce(
      std::u16string_view(QStringView(text_).utf16(),
                          static_cast<std::size_t>(text_.size())),
      width, [this, &metrics](std::size_t at, std::size_t units) {
        const auto start = static_cast<qsizetype>(at);
        // Positions and lengths count UTF-16 units, so a character outside the basic plane arrives
        // as two units and is measured as one string; its halves measured apart would give wrong
        // widths.
        if (units > 1) {
          return metrics.horizontalAdvance(
              text_.mid(start, static_cast<qsizetype>(units)));
        }
        return metrics.horizontalAdvance(text_[start]);
      });
  lines_ = wrapped.lines;
  UpdateScrollBar();
  return wrapped;
}

void LongTextView::UpdateScrollBar() {
  // A partly visible line does not count: 100 pixels at 16 a line give 6. A view lower than one
  // line still counts as 1.
  const int visible = std::max(1, viewport()->height() / LineHeight());
  verticalScrollBar()->setRange(0, LastTopLine(LineCount(), visible));
  verticalScrollBar()->setPageStep(visible);
  verticalScrollBar()->setSingleStep(1);
}

void LongTextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBar();
}

void LongTextView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::WindowText));
  const int height = LineHeight();
  const int first = verticalScrollBar()->value();
  const int end =
      EndOfLinesInView(first, LineCount(), height, viewport()->height());
  for (int index = first; index < end; ++index) {
    const int top = (index - first) * height;
    const WrappedLine& line = lines_[static_cast<std::size_t>(index)];
    // Each line runs left to right, whatever its first letter, as the rest
    // of the box's text does.
    painter.drawText(
        QRect(0, top, viewport()->width(), height),
        Qt::AlignLeft | Qt::TextForceLeftToRight | Qt::TextDontClip,
        text_.mid(line.start, line.length));
  }
}

}  // namespace forms
