// SPDX-License-Identifier: MIT

// A read-only view of a very long plain text: wrapped once, at blanks where
// it can and anywhere in a word wider than the view, and drawn a screenful
// at a time. Qt's text documents lay out a long paragraph in time that
// grows far faster than its length; this view takes a million characters
// in well under a second. It does not select; its owner copies.
#ifndef NEXTYEAR_FORMS_QT_LONG_TEXT_VIEW_H_
#define NEXTYEAR_FORMS_QT_LONG_TEXT_VIEW_H_

#include <QAbstractScrollArea>
#include <QString>
#include <vector>

#include "forms/text_wrapping.h"

namespace forms {

class LongTextView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  LongTextView(const QString& text, QWidget* parent);

  const QString& Text() const { return text_; }

  // Wraps the text at `width` pixels; the lines are shown from then on.
  WrappedText Wrap(int width);

  int LineHeight() const;
  int LineCount() const { return static_cast<int>(lines_.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateScrollBar();

  QString text_;
  std::vector<WrappedLine> lines_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_LONG_TEXT_VIEW_H_
