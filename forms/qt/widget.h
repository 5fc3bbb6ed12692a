// SPDX-License-Identifier: MIT

// The Qt widgets behind the layer's forms and controls, for the backend's
// own code and for tests that drive the program through Qt.
#ifndef NEXTYEAR_FORMS_QT_WIDGET_H_
#define NEXTYEAR_FORMS_QT_WIDGET_H_

#include <QString>
#include <QStringDecoder>
#include <string_view>

#include "forms/control.h"
#include "forms/form.h"

class QEvent;
class QWidget;

namespace forms {

// The widget that is `peer`, `control`'s peer or `form`'s window.
QWidget* Widget(const ControlPeer& peer);
QWidget* Widget(const TControl& control);
QWidget* Widget(const TForm& form);

// When `event` is a key press in a form's window, reports it to the form's
// owner; returns true when the layer used it, and the event then goes no
// further.
bool ReportKeyPress(QWidget& receiver, QEvent& event);

// `text` (UTF-8) as a QString; invalid sequences become U+FFFD. A leading
// U+FEFF is part of the text: QString::fromUtf8 would drop it as a
// byte-order mark.
inline QString FromUtf8(std::string_view text) {
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless |
                             QStringDecoder::Flag::ConvertInitialBom);
  return decoder(
      QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// `caption` as a window title that Qt shows as it stands: Qt reads "[*]" as
// the place of its modified-window mark and removes it, and shows "[*][*]"
// as "[*]".
inline QString LiteralWindowTitle(QString caption) {
  return caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_WIDGET_H_
