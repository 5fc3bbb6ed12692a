// SPDX-License-Identifier: MIT

#include "forms/qt/long_text_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <string_view>

namespace forms {

LongTextView::LongTextView(const QString& text, QWidget* parent)
    : QAbstractScrollArea(parent), text_(text) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAutoFillBackground(false);
}

int LongTextView::LineHeight() const { return QFontMetrics(font()).height(); }

int LongTextView::Advance(qsizetype at, qsizetype units) {
  const QFontMetrics metrics(font());
  if (units > 1) return metrics.horizontalAdvance(text_.mid(at, units));
  const char16_t unit = text_[at].unicode();
  const auto known = widths_.constFind(unit);
  if (known != widths_.constEnd()) return *known;
  const int width = metrics.horizontalAdvance(QChar(unit));
  widths_.insert(unit, width);
  return width;
}

QSize LongTextView::Wrap(int width) {
  const WrappedText wrapped =
      WrapText(std::u16string_view(QStringView(text_).utf16(),
                                   static_cast<std::size_t>(text_.size())),
               width, [this](std::size_t at, std::size_t units) {
                 return Advance(static_cast<qsizetype>(at),
                                static_cast<qsizetype>(units));
               });
  lines_ = wrapped.lines;
  UpdateScrollBar();
  return {wrapped.widest, LineCount() * LineHeight()};
}

void LongTextView::UpdateScrollBar() {
  const int visible = std::max(1, viewport()->height() / LineHeight());
  verticalScrollBar()->setRange(0, std::max(0, LineCount() - visible));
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
  for (int index = first; index < LineCount(); ++index) {
    const int top = (index - first) * height;
    if (top >= viewport()->height()) break;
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
