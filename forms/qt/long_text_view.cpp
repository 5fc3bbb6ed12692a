// SPDX-License-Identifier: MIT

#include "forms/qt/long_text_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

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
  lines_.clear();
  int widest = 0;
  qsizetype start = 0;
  int line_width = 0;
  // Just after the last blank on the line, and the width up to there.
  qsizetype after_blank = 0;
  int width_to_blank = 0;
  const auto end_line = [&](qsizetype end, qsizetype next) {
    lines_.push_back({start, end - start});
    start = next;
    line_width = 0;
    after_blank = 0;
  };
  for (qsizetype at = 0; at < text_.size();) {
    const QChar unit = text_[at];
    if (unit == u'\n' || unit == u'\r') {
      const qsizetype next =
          unit == u'\r' && at + 1 < text_.size() && text_[at + 1] == u'\n'
              ? at + 2
              : at + 1;
      widest = std::max(widest, line_width);
      end_line(at, next);
      at = next;
      continue;
    }
    const qsizetype units = unit.isHighSurrogate() && at + 1 < text_.size() &&
                                    text_[at + 1].isLowSurrogate()
                                ? 2
                                : 1;
    const int advance = Advance(at, units);
    if (line_width + advance > width && at > start) {
      if (after_blank > start && unit != u' ') {
        widest = std::max(widest, width_to_blank);
        const int carried = line_width - width_to_blank;
        end_line(after_blank, after_blank);
        line_width = carried;
      } else {
        widest = std::max(widest, line_width);
        end_line(at, at);
      }
    }
    line_width += advance;
    at += units;
    if (unit == u' ') {
      after_blank = at;
      width_to_blank = line_width;
    }
  }
  widest = std::max(widest, line_width);
  lines_.push_back({start, text_.size() - start});
  UpdateScrollBar();
  return {widest, LineCount() * LineHeight()};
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
    const Line& line = lines_[static_cast<std::size_t>(index)];
    // Each line runs left to right, whatever its first letter, as the rest
    // of the box's text does.
    painter.drawText(
        QRect(0, top, viewport()->width(), height),
        Qt::AlignLeft | Qt::TextForceLeftToRight | Qt::TextDontClip,
        text_.mid(line.start, line.length));
  }
}

}  // namespace forms
