// SPDX-License-Identifier: MIT

// A runtime folder for Qt where the session gives none it can use. Without
// XDG_RUNTIME_DIR, or with one that names no folder of the user's alone, Qt
// makes one itself as it starts (the one named, or one under the temporary
// folder) and leaves it behind when the program ends.
#ifndef NEXTYEAR_FORMS_PLATFORM_POSIX_RUNTIME_FOLDER_H_
#define NEXTYEAR_FORMS_PLATFORM_POSIX_RUNTIME_FOLDER_H_

namespace forms {

// Where XDG_RUNTIME_DIR is unset or empty, or names anything but a folder
// (not a symbolic link) of the process's user with mode 0700, makes a
// private folder named after the executable
// ("<its file name, lower-cased>-runtime-" and six random characters, the
// file name shortened at a character's start where the whole would be
// longer than a name may be in that folder) under
// TMPDIR, or under /tmp where TMPDIR is unset, relative, or names no folder it
// can be made in, and sets XDG_RUNTIME_DIR to it; does nothing otherwise. A
// relative WAYLAND_DISPLAY names a socket in the folder that was named, so it
// is then made to name that socket by its full path. Should the folder not be
// made, both stay as they were. Call it before Qt starts.
void ProvideRuntimeFolder();

// Removes the folder that ProvideRuntimeFolder made, with whatever is in it,
// and gives XDG_RUNTIME_DIR and WAYLAND_DISPLAY their values again; does
// nothing when it made none. Touches nothing of Qt, so it may be called while
// the process ends.
void RemoveRuntimeFolder();

}  // namespace forms

#endif  // NEXTYEAR_FORMS_PLATFORM_POSIX_RUNTIME_FOLDER_H_
