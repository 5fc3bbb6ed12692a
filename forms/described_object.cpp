// SPDX-License-Identifier: MIT

#include "forms/described_object.h"

#include <algorithm>
#include <cmath>

#include "forms/form_description.h"

namespace forms {
namespace {

// Reads typed values out of parsed JSON and turns a mismatch into a FormDescriptionError with its
// position. A DescribedObject checks on construction that it wraps an object; its getters then
// look up a key, check the kind and return the value. Their failures end in
// DescriptionFailure::At, which throws, so code after a failed check does not run.
constexpr double kLargestInteger = 1e9;

// Array returns a reference, so the empty result for an absent key needs an object that outlives
// the call.
const std::vector<JsonValue> kNoItems;

}  // namespace

void DescriptionFailure::At(int line, const std::string& what) const {
  throw FormDescriptionError("form description " + source_ + ":" +
                             std::to_string(line) + ": " + what);
}

void DescriptionFailure::At(int line, int column,
                            const std::string& what) const {
  throw FormDescriptionError("form description " + source_ + ":" +
                             std::to_string(line) + ":" +
                             std::to_string(column) + ": " + what);
}

JsonValue ParseDescription(std::string_view text,
                           const DescriptionFailure& failure) {
  try {
    return ParseJson(text);
  } catch (const JsonSyntaxError& error) {
    // At does not return, which is why no value is returned after the catch block.
    failure.At(error.Line(), error.Column(),
               std::string("not valid JSON: ") + error.what());
  }
}

// Only references to the value and the failure object are kept, so both must outlive this object;
// the owner's name is its own copy.
DescribedObject::DescribedObject(const JsonValue& value, std::string owner,
                                 const DescriptionFailure& failure)
    : value_(value), owner_(std::move(owner)), failure_(failure) {
  if (value_.kind != JsonValue::Kind::Object) {
    failure_.At(value_.line, owner_ + " is not an object");
  }
}

void DescribedObject::ExpectOnly(
    std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : value_.members) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      // Reports the line of the offending member's value, not that of the enclosing object.
      failure_.At(value.line, "unknown property " + key + " of " + owner_);
    }
  }
}

const JsonValue& DescribedObject::Required(std::string_view key) const {
  const JsonValue* value = value_.Find(key);
  if (!value) failure_.At(value_.line, owner_ + " has no " + std::string(key));
  return *value;
}

std::string DescribedObject::String(std::string_view key) const {
  const JsonValue& value = Required(key);
  if (value.kind != JsonValue::Kind::String) WrongKind(key, "a string");
  return value.string;
}

int DescribedObject::Integer(std::string_view key) const {
  const JsonValue& value = Required(key);
  // The kind is tested before the number is looked at. A value of 2.5 fails because its floor is
  // 2, and the size limit keeps the cast below within the range of a 32-bit int.
  if (value.kind != JsonValue::Kind::Number ||
      value.number != std::floor(value.number) ||
      std::abs(value.number) > kLargestInteger) {
    WrongKind(key, "a whole number");
  }
  return static_cast<int>(value.number);
}

DescribedObject DescribedObject::Object(std::string_view key,
                                        std::string owner) const {
  const JsonValue& value = Required(key);
  if (value.kind != JsonValue::Kind::Object) WrongKind(key, "an object");
  // The nested view refers into the same parsed document and shares the failure object, so it
  // depends on the same lifetimes as this one.
  return DescribedObject(value, std::move(owner), failure_);
}

const std::vector<JsonValue>& DescribedObject::Array(
    std::string_view key) const {
  const JsonValue* value = value_.Find(key);
  // Absence counts as an empty list, but a value of another kind is still an error.
  if (!value) return kNoItems;
  if (value->kind != JsonValue::Kind::Array) WrongKind(key, "an array");
  return value->items;
}

void DescribedObject::Fail(std::string_view key,
                           const std::string& what) const {
  const JsonValue* value = value_.Find(key);
  // A missing key has no line of its own, so the object's line stands in.
  failure_.At(value ? value->line : value_.line, what);
}

void DescribedObject::WrongKind(std::string_view key, const char* kind) const {
  Fail(key, std::string(key) + " of " + owner_ + " is not " + kind);
}

}  // namespace forms
