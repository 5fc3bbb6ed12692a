// SPDX-License-Identifier: MIT

// How a launcher asks a program's first window to be shown: the values of
// the show request, and what each means for the window.
#ifndef NEXTYEAR_FORMS_SHOW_REQUEST_H_
#define NEXTYEAR_FORMS_SHOW_REQUEST_H_

namespace forms {

// The request values that change anything; every other value shows the
// window normally.
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMaximized = 3;
inline constexpr int kShowMinimizedWithoutActivating = 7;
// What a launcher that passes no request leaves.
inline constexpr int kShowDefault = 10;

enum class ShowState {
  // At its own size, where the window manager places it, and activated.
  Normal,
  Maximized,
  // Minimised, and not activated; a later restore shows it normally.
  MinimizedWithoutActivating,
};

// The state `request` asks for. Never fails: unknown values show normally.
constexpr ShowState ShowStateForRequest(int request) {
  switch (request) {
    case kShowMaximized:
      return ShowState::Maximized;
    case kShowMinimizedWithoutActivating:
      return ShowState::MinimizedWithoutActivating;
    default:
      return ShowState::Normal;
  }
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_SHOW_REQUEST_H_
