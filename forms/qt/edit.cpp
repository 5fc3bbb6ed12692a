// SPDX-License-Identifier: MIT

#include "forms/qt/edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <limits>
#include <optional>
#include <string>

#include "forms/platform/x11/selection_text.h"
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

// The menu is Qt's own, but for its Paste, which pastes as the keys do. Qt
// names none of its items: Paste is the one connected to QLineEdit::paste,
// which only it is (by the slot's name in Qt 6.4, by its address later).
void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  for (QAction* item : menu->actions()) {
    if (!disconnect(item, SIGNAL(triggered()), this, SLOT(paste())) &&
        !disconnect(item, &QAction::triggered, this, &QLineEdit::paste)) {
      continue;
    }
    connect(item, &QAction::triggered, this,
            [this] { Paste(QClipboard::Clipboard); });
    item->setEnabled(!PastedText(QClipboard::Clipboard).isEmpty());
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
  // A single-line box has no lines to move between, so Up and Down move the
  // caret as Left and Right do, and scroll nothing around the box.
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    PressAs(*event, event->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
            event->text());
    return;
  }
  // Qt decodes a key's text from UTF-8 as it decodes any text, dropping a
  // leading U+FEFF as a byte-order mark: the key that types U+FEFF comes
  // without text, and only its keysym, the Unicode one, says what it types.
  constexpr quint32 kByteOrderMarkKeysym = 0x0100FEFF;
  if (event->text().isEmpty() &&
      event->nativeVirtualKey() == kByteOrderMarkKeysym) {
    PressAs(*event, event->key(), QString(QChar(0xFEFF)));
    return;
  }
  if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
    Paste(QClipboard::Clipboard);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// The middle button pastes the selection, as it does in Qt's own handling.
void EditWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void EditWidget::Paste(QClipboard::Mode mode) {
  const QString text = PastedText(mode);
  if (!text.isEmpty() || hasSelectedText()) insert(text);
}

// Lets Qt handle `event` as the key `key` typing `text`.
void EditWidget::PressAs(QKeyEvent& event, int key, const QString& text) {
  QKeyEvent as(event.type(), key, event.modifiers(), event.nativeScanCode(),
               event.nativeVirtualKey(), event.nativeModifiers(), text,
               event.isAutoRepeat(), static_cast<quint16>(event.count()));
  QLineEdit::keyPressEvent(&as);
  event.setAccepted(as.isAccepted());
}

// The clipboard's or the selection's text as it was copied. Qt's own
// reading decodes it as UTF-8 and drops a leading U+FEFF as a byte-order
// mark, so its bytes are read here instead: on X from the owner, where that
// is another program (this one's own copy is Qt's, whole), and elsewhere
// where the owner offers the text as UTF-8 by name.
QString EditWidget::PastedText(QClipboard::Mode mode) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const bool own = mode == QClipboard::Clipboard ? clipboard->ownsClipboard()
                                                 : clipboard->ownsSelection();
  if (!own && QGuiApplication::platformName() == QLatin1String("xcb")) {
    const x11::SelectionText read = x11::SelectionUtf8Text(
        qgetenv("DISPLAY").toStdString(),
        mode == QClipboard::Clipboard ? "CLIPBOARD" : "PRIMARY");
    if (read.utf8) return FromUtf8(*read.utf8);
    // Qt would wait for the same silent owner all over again.
    if (read.timed_out) return {};
  }
  const QMimeData* data = clipboard->mimeData(mode);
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
