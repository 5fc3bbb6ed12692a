// SPDX-License-Identifier: MIT

// One JSON object of a form description, read as the properties of its
// owner (the form, the font, a component): typed, required or optional
// values, and the rule that nothing unknown may appear. Every failure is a
// FormDescriptionError that names the description, the line and the
// culprit. What the values mean is the reader's.
#ifndef NEXTYEAR_FORMS_DESCRIBED_OBJECT_H_
#define NEXTYEAR_FORMS_DESCRIBED_OBJECT_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "forms/json_document.h"

namespace forms {

// Reports a failure in the description named `source`. Shared by everything
// that reads one, so that every message has the same form:
// "form description SOURCE:LINE: WHAT", or SOURCE:LINE:COLUMN where the
// column is known.
class DescriptionFailure {
 public:
  explicit DescriptionFailure(std::string source)
      : source_(std::move(source)) {}
  [[noreturn]] void At(int line, const std::string& what) const;
  [[noreturn]] void At(int line, int column, const std::string& what) const;
  const std::string& Source() const { return source_; }

 private:
  std::string source_;
};

// `text` read as JSON. Fails through `failure` with "not valid JSON: ...",
// at the line and column where it stops being JSON.
JsonValue ParseDescription(std::string_view text,
                           const DescriptionFailure& failure);

class DescribedObject {
 public:
  // `value` must outlive this view. Fails with "<owner> is not an object"
  // where `value` is something else.
  DescribedObject(const JsonValue& value, std::string owner,
                  const DescriptionFailure& failure);

  const std::string& Owner() const { return owner_; }
  int Line() const { return value_.line; }

  bool Has(std::string_view key) const { return value_.Find(key) != nullptr; }

  // Fails with "unknown property KEY of OWNER" for a key not in `keys`.
  void ExpectOnly(std::initializer_list<std::string_view> keys) const;

  // The value of `key`, which must be there ("OWNER has no KEY") and be of
  // the kind asked ("KEY of OWNER is not a string"). Integer takes a whole
  // number of at most 10^9 in size; Object names the member's owner.
  std::string String(std::string_view key) const;
  int Integer(std::string_view key) const;
  DescribedObject Object(std::string_view key, std::string owner) const;

  // The items of the array `key`, empty where there is no such key.
  const std::vector<JsonValue>& Array(std::string_view key) const;

  // The members, in document order.
  const std::vector<std::pair<std::string, JsonValue>>& Members() const {
    return value_.members;
  }

  // Fails at the line of `key` (or of this object, where it has none).
  [[noreturn]] void Fail(std::string_view key, const std::string& what) const;

 private:
  const JsonValue& Required(std::string_view key) const;
  [[noreturn]] void WrongKind(std::string_view key, const char* kind) const;

  const JsonValue& value_;
  std::string owner_;
  const DescriptionFailure& failure_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_DESCRIBED_OBJECT_H_
