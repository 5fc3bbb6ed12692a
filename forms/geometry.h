// SPDX-License-Identifier: MIT

// Points, sizes and rectangles in pixels, as the layer and its form
// descriptions measure them.
#ifndef NEXTYEAR_FORMS_GEOMETRY_H_
#define NEXTYEAR_FORMS_GEOMETRY_H_

namespace forms {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle by its top-left corner and its size.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_GEOMETRY_H_
