// SPDX-License-Identifier: MIT

// A runtime folder for Qt where the session gives none. Without
// XDG_RUNTIME_DIR, Qt makes one itself as it starts, under the temporary
// folder, and leaves it behind when the program ends.
#ifndef NEXTYEAR_FORMS_PLATFORM_POSIX_RUNTIME_FOLDER_H_
#define NEXTYEAR_FORMS_PLATFORM_POSIX_RUNTIME_FOLDER_H_

namespace forms {

// Where XDG_RUNTIME_DIR is unset or empty, makes a private folder of a name
// of its own under TMPDIR (or /tmp) and sets XDG_RUNTIME_DIR to it; does
// nothing otherwise. Should the folder not be made, XDG_RUNTIME_DIR stays
// as it was. Call it before Qt starts.
void ProvideRuntimeFolder();

// Removes the folder that ProvideRuntimeFolder made, with whatever is in it,
// and unsets XDG_RUNTIME_DIR again; does nothing when it made none. Touches
// nothing of Qt, so it may be called while the process ends.
void RemoveRuntimeFolder();

}  // namespace forms

#endif  // NEXTYEAR_FORMS_PLATFORM_POSIX_RUNTIME_FOLDER_H_
