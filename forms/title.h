// The application's title, derived from the executable's file name.
#ifndef NEXTYEAR_FORMS_TITLE_H_
#define NEXTYEAR_FORMS_TITLE_H_

#include <QString>

namespace forms {

// The title for the executable at `path`: the file name after the last "/",
// cut at its first ".", with its first character (a surrogate pair counts as
// one) kept as it is and every later character lower-cased by the Unicode
// rules. "/usr/bin/MY.TOOL.EXE" gives "My". A name that starts with "." gives
// an empty title. Never fails.
QString ApplicationTitle(const QString& path);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_TITLE_H_
