// SPDX-License-Identifier: MIT

#include "forms/json_document.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

namespace forms {
namespace {

// Iterates over the text for the parser and notes how far it has read, which
// is where the value just reported ends (or one character past it).
class TrackingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackingIterator(const char* position, const char** furthest)
      : position_(position), furthest_(furthest) {}

  reference operator*() const {
    *furthest_ = std::max(*furthest_, position_);
    return *position_;
  }
  TrackingIterator& operator++() {
    ++position_;
    return *this;
  }
  TrackingIterator operator++(int) {
    TrackingIterator before = *this;
    ++position_;
    return before;
  }
  friend bool operator==(const TrackingIterator& a, const TrackingIterator& b) {
    return a.position_ == b.position_;
  }

 private:
  const char* position_;
  const char** furthest_;
};

// Builds the values from the parser's events.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  Builder(std::string_view text, const char** furthest)
      : text_(text), furthest_(furthest) {}

  JsonValue Result() { return std::move(root_); }

  bool null() override { return Add(JsonValue{}); }
  bool boolean(bool value) override {
    JsonValue added;
    added.kind = JsonValue::Kind::Boolean;
    added.boolean = value;
    return Add(std::move(added));
  }
  bool number_integer(number_integer_t value) override {
    return Number(static_cast<double>(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Number(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override {
    return Number(value);
  }
  bool string(string_t& value) override {
    JsonValue added;
    added.kind = JsonValue::Kind::String;
    added.string = std::move(value);
    return Add(std::move(added));
  }
  bool binary(binary_t&) override { return Add(JsonValue{}); }
  bool start_object(std::size_t) override {
    return Open(JsonValue::Kind::Object);
  }
  bool key(string_t& name) override {
    const JsonValue& object = *open_.back();
    if (object.Find(name)) {
      const auto [line, column] = Position();
      throw JsonSyntaxError(line, column,
                            "the member \"" + name + "\" appears twice");
    }
    key_ = std::move(name);
    key_line_ = Position().first;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override {
    return Open(JsonValue::Kind::Array);
  }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    const auto [line, column] = Position();
    // nlohmann words the problem after its own "[json.exception...] parse
    // error at line L, column C: " prefix.
    std::string what = error.what();
    if (const auto colon = what.find(": "); colon != what.npos) {
      what.erase(0, colon + 2);
    }
    throw JsonSyntaxError(line, column, what);
  }

 private:
  // The line and column of the furthest character read.
  std::pair<int, int> Position() const {
    const std::size_t end = std::min(
        static_cast<std::size_t>(*furthest_ - text_.data()), text_.size());
    const std::string_view before = text_.substr(0, end);
    const auto line_start = before.rfind('\n');
    const int line =
        1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    const int column = static_cast<int>(
        line_start == before.npos ? end + 1 : end - line_start);
    return {line, column};
  }

  bool Number(double value) {
    JsonValue added;
    added.kind = JsonValue::Kind::Number;
    added.number = value;
    return Add(std::move(added));
  }

  // Places `value` where the document is: in the open object under the last
  // key, in the open array, or as the root.
  JsonValue* Place(JsonValue value) {
    if (open_.empty()) {
      value.line = value.line ? value.line : Position().first;
      root_ = std::move(value);
      return &root_;
    }
    JsonValue& parent = *open_.back();
    if (parent.kind == JsonValue::Kind::Object) {
      value.line = key_line_;
      parent.members.emplace_back(std::move(key_), std::move(value));
      return &parent.members.back().second;
    }
    value.line = Position().first;
    parent.items.push_back(std::move(value));
    return &parent.items.back();
  }

  bool Add(JsonValue value) {
    Place(std::move(value));
    return true;
  }

  bool Open(JsonValue::Kind kind) {
    JsonValue opened;
    opened.kind = kind;
    open_.push_back(Place(std::move(opened)));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::string_view text_;
  const char** furthest_;
  JsonValue root_;
  // The objects and arrays being filled, innermost last. Their elements are
  // not touched while they are open, so the pointers stay valid.
  std::vector<JsonValue*> open_;
  std::string key_;
  int key_line_ = 0;
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const auto& [name, value] : members) {
    if (name == key) return &value;
  }
  return nullptr;
}

JsonSyntaxError::JsonSyntaxError(int line, int column, const std::string& what)
    : std::runtime_error(what), line_(line), column_(column) {}

JsonValue ParseJson(std::string_view text) {
  const char* furthest = text.data();
  Builder builder(text, &furthest);
  nlohmann::json::sax_parse(
      TrackingIterator(text.data(), &furthest),
      TrackingIterator(text.data() + text.size(), &furthest), &builder);
  return builder.Result();
}

}  // namespace forms
