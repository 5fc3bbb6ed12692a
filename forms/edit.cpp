#include "forms/edit.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>

namespace forms {
namespace {

constexpr int kBorderHeight = 1;
constexpr int kBordersPerBox = 8;

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  HideSelectionWhenInactive();
  setFixedHeight(HeightForFont());
}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(std::string_view text) {
  const QString replacement =
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (replacement == this->text()) return;
  setText(replacement);
}

int TEdit::HeightForFont() const {
  return QFontMetrics(font()).height() + kBordersPerBox * kBorderHeight;
}

void TEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) setFixedHeight(HeightForFont());
  if (event->type() == QEvent::PaletteChange) HideSelectionWhenInactive();
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason ||
      event->reason() == Qt::BacktabFocusReason) {
    selectAll();
  }
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  // A single-line box has no lines to move between, so Up and Down move the
  // caret as Left and Right do, and scroll nothing around the box.
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    QKeyEvent along(event->type(),
                    event->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                    event->modifiers(), event->text(), event->isAutoRepeat(),
                    static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&along);
    event->setAccepted(along.isAccepted());
    return;
  }
  QLineEdit::keyPressEvent(event);
  // Return belongs to no button here: nothing around the box may act on it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
  }
}

// The selection shows only while the box has the focus. Qt keeps it drawn,
// in the inactive colours, while the window is in the background.
void TEdit::HideSelectionWhenInactive() {
  QPalette colours = palette();
  const QColor base = colours.color(QPalette::Inactive, QPalette::Base);
  const QColor text = colours.color(QPalette::Inactive, QPalette::Text);
  if (colours.color(QPalette::Inactive, QPalette::Highlight) == base &&
      colours.color(QPalette::Inactive, QPalette::HighlightedText) == text) {
    return;
  }
  colours.setColor(QPalette::Inactive, QPalette::Highlight, base);
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
  setPalette(colours);
}

}  // namespace forms
