// SPDX-License-Identifier: MIT

#include "forms/qt/edit.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <limits>

#include "forms/qt/form.h"
#include "forms/qt/widget.h"

namespace forms {

namespace widgetset {

std::unique_ptr<EditPeer> CreateEditPeer(ControlOwner& owner, FormPeer& form) {
  return std::make_unique<EditWidget>(owner,
                                      static_cast<FormWidget&>(form).Client());
}

}  // namespace widgetset

EditWidget::EditWidget(ControlOwner& owner, QWidget* parent)
    : ControlWidget(owner, parent) {
  // The program sets no limit of its own: the largest Qt takes, in place of
  // its default of 32,767.
  setMaxLength(std::numeric_limits<int>::max());
  HideSelectionWhenInactive();
  FitHeightToFont();
}

std::string EditWidget::Text() const { return text().toStdString(); }

// Qt leaves the caret after the new text, which scrolls a long text to its
// end; a replaced text shows from its start instead.
void EditWidget::SetText(std::string_view text) {
  setText(FromUtf8(text));
  setCursorPosition(0);
}

void EditWidget::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitHeightToFont();
  if (event->type() == QEvent::PaletteChange) HideSelectionWhenInactive();
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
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
  if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
    insert(PastedText());
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// The clipboard's text as it was copied. Qt's own reading decodes it as
// UTF-8 and drops a leading U+FEFF as a byte-order mark; where the owner offers
// the text as UTF-8 by name, its bytes are read here instead.
QString EditWidget::PastedText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return {};
  const QByteArray bytes =
      data->data(QStringLiteral("text/plain;charset=utf-8"));
  if (!bytes.isEmpty()) {
    return FromUtf8(std::string_view(bytes.constData(),
                                     static_cast<std::size_t>(bytes.size())));
  }
  return data->text();
}

void EditWidget::FitHeightToFont() {
  setFixedHeight(EditHeightForTextHeight(QFontMetrics(font()).height()));
}

// The selection shows only while the box has the focus. Qt keeps it drawn,
// in the inactive colours, while the window is in the background.
void EditWidget::HideSelectionWhenInactive() {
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
