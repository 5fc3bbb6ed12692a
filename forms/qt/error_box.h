// SPDX-License-Identifier: MIT

// The modal error box: the stop icon, the message as plain text and a single
// OK button. It lays itself out to fit the screen, copies itself to the
// clipboard on Ctrl+C and reaches assistive technology as an alert; where it
// appears and what it blocks is left to the caller.
#ifndef NEXTYEAR_FORMS_QT_ERROR_BOX_H_
#define NEXTYEAR_FORMS_QT_ERROR_BOX_H_

#include <QDialog>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QLabel;
class QPushButton;
class QScreen;
class QShowEvent;
class QTextEdit;

namespace forms {

class ErrorBox : public QDialog {
  Q_OBJECT

 public:
  // A box captioned `caption` showing `message` exactly as given: markup,
  // entities and control characters are not interpreted. A message too large
  // for `screen` wraps, breaking words where it must, and scrolls. Its text
  // is drawn in the first of `families` that is installed, at the desktop's
  // size; with none given, in the desktop's face.
  ErrorBox(const QString& caption, const QString& message, QScreen* screen,
           const QStringList& families = {});

  const QString& Message() const { return message_; }
  const QLabel* Icon() const { return icon_; }
  QPushButton* OkButton() const { return ok_; }

  // What Ctrl+C puts on the clipboard when no text is selected: the caption,
  // the message and the button, between dashed lines, as desktop message
  // boxes copy themselves.
  QString ClipboardText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString caption_;
  QString message_;
  QLabel* icon_;
  // The text, and the same as a text document where it is short enough to
  // be laid out as one (null otherwise).
  QWidget* text_area_ = nullptr;
  QTextEdit* text_ = nullptr;
  QPushButton* ok_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_ERROR_BOX_H_
