// A single-line edit box: its height follows its font, keyboard entry selects
// its text, and replacing its text with the same text leaves it untouched.
// Placement and tab order are the form's.
#ifndef NEXTYEAR_FORMS_EDIT_H_
#define NEXTYEAR_FORMS_EDIT_H_

#include <QLineEdit>
#include <string>
#include <string_view>

namespace forms {

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent);

  // The whole text, as UTF-8.
  std::string Text() const;

  // Replaces the whole text with `text` (UTF-8; invalid sequences become
  // U+FFFD). When the box already shows exactly that text, nothing changes:
  // the caret, the selection and the undo history stay as they are.
  void SetText(std::string_view text);

  // The height a box needs for its font: the font's text height and a
  // one-pixel border, four times over, above and below.
  int HeightForFont() const;

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void HideSelectionWhenInactive();
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_EDIT_H_
