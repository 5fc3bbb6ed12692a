#include "forms/title.h"

namespace forms {

QString ApplicationTitle(const QString& path) {
  QString name = path.mid(path.lastIndexOf(u'/') + 1);
  if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
  if (name.isEmpty()) return name;
  const qsizetype first_length =
      name.size() > 1 && name[0].isHighSurrogate() && name[1].isLowSurrogate()
          ? 2
          : 1;
  return name.left(first_length) + name.mid(first_length).toLower();
}

}  // namespace forms
