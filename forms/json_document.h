// SPDX-License-Identifier: MIT

// A JSON document read into values that remember the line they stand on, so
// that what is wrong with a value can be reported where it is. Knows nothing
// of what the document describes.
#ifndef NEXTYEAR_FORMS_JSON_DOCUMENT_H_
#define NEXTYEAR_FORMS_JSON_DOCUMENT_H_

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };

  Kind kind = Kind::Null;
  // The line (from 1) on which the value, or the key of a member, ends.
  int line = 0;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<JsonValue> items;
  // An object's members in document order.
  std::vector<std::pair<std::string, JsonValue>> members;

  // The member named `key`, or null.
  const JsonValue* Find(std::string_view key) const;
};

// A document that is not JSON. what() says what is wrong, with its line and
// column.
class JsonSyntaxError : public std::runtime_error {
 public:
  JsonSyntaxError(int line, int column, const std::string& what);
  int Line() const { return line_; }
  int Column() const { return column_; }

 private:
  int line_;
  int column_;
};

// Reads `text` as one JSON value (RFC 8259). An object that names a member
// twice is an error, reported at the second. Throws JsonSyntaxError.
JsonValue ParseJson(std::string_view text);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_JSON_DOCUMENT_H_
