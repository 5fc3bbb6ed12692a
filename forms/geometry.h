// SPDX-License-Identifier: MIT

// Points, sizes and rectangles in pixels, as the layer and its form
// descriptions measure them.
#ifndef NEXTYEAR_FORMS_GEOMETRY_H_
#define NEXTYEAR_FORMS_GEOMETRY_H_

#include <cmath>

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

// `value`, laid out for a font `designed` pixels high, for one that
// measures `measured`: scaled by their ratio, to the nearest pixel.
inline int ScaledToTextHeight(int value, int measured, int designed) {
  return static_cast<int>(
      std::lround(static_cast<double>(value) * measured / designed));
}

inline Rect ScaledToTextHeight(Rect bounds, int measured, int designed) {
  return {ScaledToTextHeight(bounds.left, measured, designed),
          ScaledToTextHeight(bounds.top, measured, designed),
          ScaledToTextHeight(bounds.width, measured, designed),
          ScaledToTextHeight(bounds.height, measured, designed)};
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_GEOMETRY_H_
