#include "forms/form_description.h"

#include <QFile>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "forms/button.h"
#include "forms/edit.h"

namespace forms {
namespace {

// Japanese proportional gothic faces that Debian ships, in order of
// preference, for a font whose designed face is missing.
const QStringList kJapaneseFallbacks = {QStringLiteral("VL PGothic"),
                                        QStringLiteral("IPAPGothic"),
                                        QStringLiteral("Noto Sans CJK JP")};

const std::map<QString, QPalette::ColorRole> kSystemColours = {
    {QStringLiteral("clBtnFace"), QPalette::Button},
    {QStringLiteral("clBtnText"), QPalette::ButtonText},
    {QStringLiteral("clWindow"), QPalette::Base},
    {QStringLiteral("clWindowText"), QPalette::WindowText},
};

struct Placed {
  QWidget* control;
  int tab_order;
};

class Reader {
 public:
  Reader(TForm& form, const FormClass& form_class, const QString& source)
      : form_(form), form_class_(form_class), source_(source) {}

  void Read(const QByteArray& description) {
    QJsonParseError parse_error;
    const QJsonDocument document =
        QJsonDocument::fromJson(description, &parse_error);
    if (parse_error.error != QJsonParseError::NoError) {
      Fail(QStringLiteral("not valid JSON at offset %1: %2")
               .arg(parse_error.offset)
               .arg(parse_error.errorString()));
    }
    if (!document.isObject()) Fail(QStringLiteral("not a JSON object"));
    const QJsonObject root = document.object();
    ExpectOnly(root, {"class", "object", "properties", "components"},
               QStringLiteral("the description"));

    const QString class_name = String(root, "class", QStringLiteral("form"));
    if (class_name != form_class_.name) {
      Fail(QStringLiteral("describes class %1, not %2")
               .arg(class_name, form_class_.name));
    }
    form_.setObjectName(String(root, "object", QStringLiteral("form")));
    ReadFormProperties(Object(root, "properties", form_class_.name));

    std::vector<Placed> placed;
    for (const QJsonValue& value : Array(root, "components")) {
      if (!value.isObject())
        Fail(QStringLiteral("a component is not an object"));
      placed.push_back(
          ReadComponent(value.toObject(), static_cast<int>(placed.size())));
    }
    for (const PublishedField& field : form_class_.fields) {
      if (!field.is_filled(form_)) {
        Fail(QStringLiteral("no component fills the field %1 of %2")
                 .arg(field.name, form_class_.name));
      }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) {
                       return a.tab_order < b.tab_order;
                     });
    std::vector<QWidget*> controls;
    for (const Placed& entry : placed) controls.push_back(entry.control);
    form_.SetControls(std::move(controls));
  }

 private:
  [[noreturn]] void Fail(const QString& what) const {
    throw FormDescriptionError(
        QStringLiteral("form description %1: %2").arg(source_, what));
  }

  void ExpectOnly(const QJsonObject& object,
                  std::initializer_list<const char*> keys,
                  const QString& owner) const {
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (std::none_of(keys.begin(), keys.end(), [&](const char* key) {
            return it.key() == QLatin1String(key);
          })) {
        Fail(QStringLiteral("unknown property %1 of %2").arg(it.key(), owner));
      }
    }
  }

  QJsonValue Required(const QJsonObject& object, const char* key,
                      const QString& owner) const {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined()) {
      Fail(QStringLiteral("%1 has no %2").arg(owner, QLatin1String(key)));
    }
    return value;
  }

  QString String(const QJsonObject& object, const char* key,
                 const QString& owner) const {
    const QJsonValue value = Required(object, key, owner);
    if (!value.isString()) WrongKind(key, owner, "a string");
    return value.toString();
  }

  int Integer(const QJsonObject& object, const char* key,
              const QString& owner) const {
    const QJsonValue value = Required(object, key, owner);
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || number != std::floor(number) ||
        std::abs(number) > 1e9) {
      WrongKind(key, owner, "a whole number");
    }
    return static_cast<int>(number);
  }

  QJsonObject Object(const QJsonObject& object, const char* key,
                     const QString& owner) const {
    const QJsonValue value = Required(object, key, owner);
    if (!value.isObject()) WrongKind(key, owner, "an object");
    return value.toObject();
  }

  QJsonArray Array(const QJsonObject& object, const char* key) const {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined()) return {};
    if (!value.isArray())
      WrongKind(key, QStringLiteral("the description"), "an array");
    return value.toArray();
  }

  [[noreturn]] void WrongKind(const char* key, const QString& owner,
                              const char* kind) const {
    Fail(QStringLiteral("%1 of %2 is not %3")
             .arg(QLatin1String(key), owner, QLatin1String(kind)));
  }

  QColor SystemColour(const QJsonObject& object, const char* key,
                      const QString& owner) const {
    const QString name = String(object, key, owner);
    const auto found = kSystemColours.find(name);
    if (found == kSystemColours.end()) {
      Fail(QStringLiteral("unknown colour %1 for %2 of %3")
               .arg(name, QLatin1String(key), owner));
    }
    return form_.palette().color(QPalette::Active, found->second);
  }

  void ReadFormProperties(const QJsonObject& properties) {
    const QString& owner = form_class_.name;
    ExpectOnly(properties,
               {"Caption", "Width", "Height", "Left", "Top", "Position",
                "Color", "Font", "PixelsPerInch", "TextHeight"},
               owner);
    if (properties.contains(QLatin1String("Caption"))) {
      form_.setWindowTitle(String(properties, "Caption", owner));
    }
    const QPoint designed_position(Integer(properties, "Left", owner),
                                   Integer(properties, "Top", owner));
    const QString position = String(properties, "Position", owner);
    if (position == QLatin1String("poDesigned")) {
      form_.move(designed_position);
    } else if (position != QLatin1String("poDefaultPosOnly")) {
      Fail(QStringLiteral("unknown Position %1 of %2").arg(position, owner));
    }
    if (properties.contains(QLatin1String("Color"))) {
      QPalette colours = form_.palette();
      colours.setColor(QPalette::Window,
                       SystemColour(properties, "Color", owner));
      form_.setPalette(colours);
    }
    if (properties.contains(QLatin1String("Font"))) {
      ReadFont(Object(properties, "Font", owner));
    }
    if (Integer(properties, "PixelsPerInch", owner) <= 0) {
      Fail(QStringLiteral("PixelsPerInch of %1 is not positive").arg(owner));
    }
    designed_text_height_ = Integer(properties, "TextHeight", owner);
    if (designed_text_height_ <= 0) {
      Fail(QStringLiteral("TextHeight of %1 is not positive").arg(owner));
    }
    measured_text_height_ = QFontMetrics(form_.font()).height();
    form_.SetOuterSize(QSize(Integer(properties, "Width", owner),
                             Integer(properties, "Height", owner)));
  }

  void ReadFont(const QJsonObject& properties) {
    const QString owner = QStringLiteral("Font");
    ExpectOnly(properties, {"Name", "Charset", "Height", "Color", "Style"},
               owner);
    QStringList families = {String(properties, "Name", owner)};
    const QString charset = String(properties, "Charset", owner);
    if (charset == QLatin1String("SHIFTJIS_CHARSET")) {
      families += kJapaneseFallbacks;
    } else if (charset != QLatin1String("DEFAULT_CHARSET") &&
               charset != QLatin1String("ANSI_CHARSET")) {
      Fail(QStringLiteral("unknown Charset %1").arg(charset));
    }
    QFont font = form_.font();
    font.setFamilies(families);
    const int height = Integer(properties, "Height", owner);
    if (height >= 0) {
      Fail(QStringLiteral("Font Height %1 is not a character height (< 0)")
               .arg(height));
    }
    font.setPixelSize(-height);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    if (properties.contains(QLatin1String("Style"))) {
      const QJsonValue styles = properties.value(QLatin1String("Style"));
      if (!styles.isArray()) WrongKind("Style", owner, "an array");
      for (const QJsonValue& style : styles.toArray()) {
        const QString name = style.toString();
        if (name == QLatin1String("fsBold")) {
          font.setBold(true);
        } else if (name == QLatin1String("fsItalic")) {
          font.setItalic(true);
        } else if (name == QLatin1String("fsUnderline")) {
          font.setUnderline(true);
        } else if (name == QLatin1String("fsStrikeOut")) {
          font.setStrikeOut(true);
        } else {
          Fail(QStringLiteral("unknown font style %1").arg(style.toString()));
        }
      }
    }
    form_.setFont(font);
    if (properties.contains(QLatin1String("Color"))) {
      const QColor colour = SystemColour(properties, "Color", owner);
      QPalette colours = form_.palette();
      colours.setColor(QPalette::WindowText, colour);
      colours.setColor(QPalette::Text, colour);
      form_.setPalette(colours);
    }
  }

  int Scaled(int designed) const {
    return static_cast<int>(
        std::lround(static_cast<double>(designed) * measured_text_height_ /
                    designed_text_height_));
  }

  Placed ReadComponent(const QJsonObject& component, int index) {
    ExpectOnly(component, {"class", "name", "properties", "events"},
               QStringLiteral("a component"));
    const QString name =
        String(component, "name", QStringLiteral("a component"));
    if (!names_.insert(name).second) {
      Fail(QStringLiteral("two components are named %1").arg(name));
    }
    const QString class_name = String(component, "class", name);
    const QJsonObject properties = Object(component, "properties", name);

    QWidget* control = nullptr;
    if (class_name == QLatin1String("TEdit")) {
      ExpectOnly(properties,
                 {"Left", "Top", "Width", "Height", "TabOrder", "Text",
                  "AccessibleName"},
                 name);
      auto* edit = new TEdit(form_.Client());
      if (properties.contains(QLatin1String("Text"))) {
        edit->setText(String(properties, "Text", name));
      }
      control = edit;
    } else if (class_name == QLatin1String("TButton")) {
      ExpectOnly(properties,
                 {"Left", "Top", "Width", "Height", "TabOrder", "Caption",
                  "AccessibleName"},
                 name);
      auto* button = new TButton(form_.Client());
      if (properties.contains(QLatin1String("Caption"))) {
        button->setText(String(properties, "Caption", name));
      }
      control = button;
    } else {
      Fail(QStringLiteral("unknown component class %1 of %2")
               .arg(class_name, name));
    }
    control->setObjectName(name);
    if (properties.contains(QLatin1String("AccessibleName"))) {
      control->setAccessibleName(String(properties, "AccessibleName", name));
    }
    control->setGeometry(Scaled(Integer(properties, "Left", name)),
                         Scaled(Integer(properties, "Top", name)),
                         Scaled(Integer(properties, "Width", name)),
                         Scaled(Integer(properties, "Height", name)));
    BindField(name, control);
    if (component.contains(QLatin1String("events"))) {
      BindEvents(Object(component, "events", name), name, control);
    }
    const int tab_order = properties.contains(QLatin1String("TabOrder"))
                              ? Integer(properties, "TabOrder", name)
                              : index;
    return {control, tab_order};
  }

  void BindField(const QString& name, QWidget* control) {
    const auto field =
        std::find_if(form_class_.fields.begin(), form_class_.fields.end(),
                     [&](const PublishedField& candidate) {
                       return candidate.name == name;
                     });
    if (field == form_class_.fields.end()) {
      Fail(QStringLiteral("%1 has no field named %2")
               .arg(form_class_.name, name));
    }
    if (!field->fill(form_, control)) {
      Fail(QStringLiteral("the field %1 of %2 cannot hold a %3")
               .arg(name, form_class_.name,
                    QLatin1String(control->metaObject()->className())));
    }
  }

  void BindEvents(const QJsonObject& events, const QString& name,
                  QWidget* control) {
    for (auto it = events.begin(); it != events.end(); ++it) {
      auto* button = qobject_cast<TButton*>(control);
      if (!button || it.key() != QLatin1String("OnClick")) {
        Fail(QStringLiteral("%1 has no event %2").arg(name, it.key()));
      }
      if (!it.value().isString()) {
        Fail(QStringLiteral("the handler of %1.%2 is not a name")
                 .arg(name, it.key()));
      }
      const QString handler_name = it.value().toString();
      const auto handler =
          std::find_if(form_class_.handlers.begin(), form_class_.handlers.end(),
                       [&](const PublishedHandler& candidate) {
                         return candidate.name == handler_name;
                       });
      if (handler == form_class_.handlers.end()) {
        Fail(QStringLiteral("%1 has no handler named %2 for %3.%4")
                 .arg(form_class_.name, handler_name, name, it.key()));
      }
      button->OnClick = [form = &form_, call = handler->call](TObject* sender) {
        call(*form, sender);
      };
    }
  }

  TForm& form_;
  const FormClass& form_class_;
  const QString source_;
  std::set<QString> names_;
  int designed_text_height_ = 1;
  int measured_text_height_ = 1;
};

}  // namespace

FormDescriptionError::FormDescriptionError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

void ReadFormDescription(TForm& form, const FormClass& form_class,
                         const QByteArray& description, const QString& source) {
  Reader(form, form_class, source).Read(description);
}

void ReadFormDescription(TForm& form, const FormClass& form_class) {
  QFile file(form_class.description);
  if (!file.open(QIODevice::ReadOnly)) {
    throw FormDescriptionError(
        QStringLiteral("form description %1 of %2 cannot be read: %3")
            .arg(form_class.description, form_class.name, file.errorString()));
  }
  ReadFormDescription(form, form_class, file.readAll(), form_class.description);
}

}  // namespace forms
