// SPDX-License-Identifier: MIT

#include "forms/json_document.h"

#include <cstdint>

#include "forms/utf8.h"

namespace forms {
namespace {

// Deeper nesting than any description needs is refused, rather than
// followed to the end of the stack.
constexpr int kMaxDepth = 256;

// Exact powers of ten as doubles (10^22 is the largest).
constexpr int kExactPowers = 22;

// Takes only the ASCII digits, whatever the locale, so that `c - '0'` gives the digit's value.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one JSON value by recursive descent, keeping the line it is on.
// Errors are reported at the last character read: for an unexpected token,
// its last character.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // One value, with only white space around it. Anything left over is an error, so `1 2` fails at
  // the 2.
  JsonValue Document() {
    SkipSpace();
    JsonValue root = Value(0);
    SkipSpace();
    if (position_ < text_.size()) Unexpected("the end of the document");
    return root;
  }

 private:
  // Expects position_ on the value's first character, with white space already skipped, and leaves
  // it just past the value. The first character alone decides the kind. Each array or object
  // passes depth + 1 to what it holds, which bounds the recursion.
  JsonValue Value(int depth) {
    if (depth > kMaxDepth) Fail(position_, "nested too deeply");
    if (position_ >= text_.size()) Unexpected("a value");
    const char c = text_[position_];
    if (c == '{') return Object(depth);
    if (c == '[') return Array(depth);
    JsonValue value;
    if (c == '"') {
      value.kind = JsonValue::Kind::String;
      value.string = String();
    } else if (c == '-' || IsDigit(c)) {
      value.kind = JsonValue::Kind::Number;
      value.number = Number();
    } else if (Literal("true") || Literal("false")) {
      value.kind = JsonValue::Kind::Boolean;
      value.boolean = c == 't';
    } else if (!Literal("null")) {
      Unexpected("a value");
    }
    value.line = line_;
    return value;
  }

  JsonValue Object(int depth) {
    JsonValue object;
    object.kind = JsonValue::Kind::Object;
    object.line = line_;
    ++position_;
    SkipSpace();
    // The empty object is taken here, not in the loop: after a comma the loop insists on another
    // name, so `{"a":1,}` is refused.
    if (Take('}')) return object;
    for (;;) {
      if (position_ >= text_.size() || text_[position_] != '"') {
        Unexpected("a member's name");
      }
      std::string name = String();
      if (object.Find(name)) {
        Fail(position_ - 1, "the member \"" + name + "\" appears twice");
      }
      // Kept before the white space around the colon is skipped, since that may move line_ on. It
      // then replaces the line that Value() set, so a member whose value starts further down is
      // still reported at its key.
      const int key_line = line_;
      SkipSpace();
      if (!Take(':')) Unexpected("':'");
      SkipSpace();
      JsonValue value = Value(depth + 1);
      value.line = key_line;
      object.members.emplace_back(std::move(name), std::move(value));
      SkipSpace();
      if (Take('}')) return object;
      if (!Take(',')) Unexpected("',' or '}'");
      SkipSpace();
    }
  }

  JsonValue Array(int depth) {
    JsonValue array;
    array.kind = JsonValue::Kind::Array;
    array.line = line_;
    ++position_;
    SkipSpace();
    if (Take(']')) return array;
    for (;;) {
      // A `]` straight after a comma reaches Value(), which refuses it, so `[1,]` is an error
      // while `[]` was taken above.
      array.items.push_back(Value(depth + 1));
      SkipSpace();
      if (Take(']')) return array;
      if (!Take(',')) Unexpected("',' or ']'");
      SkipSpace();
    }
  }

  // A string from its opening quote at position_ to its closing one, which
  // it ends on.
  std::string String() {
    std::string text;
    ++position_;
    for (;;) {
      if (position_ >= text_.size()) {
        Fail(text_.size() - 1, "a string without its closing quote");
      }
      const char c = text_[position_];
      if (c == '"') break;
      // The cast matters where char is signed: the bytes of a non-ASCII character would be
      // negative there and pass for control characters. Refusing raw newlines here also keeps
      // line_ right, as only SkipSpace() counts lines.
      if (static_cast<unsigned char>(c) < 0x20) {
        Fail(position_, "a control character in a string");
      }
      if (c == '\\') {
        Escape(text);
        continue;
      }
      const DecodedCharacter decoded = DecodeUtf8(text_.substr(position_));
      // U+FFFD written out in the text is valid and three bytes long; only a length of 1 marks a
      // byte that could not be decoded.
      if (decoded.code == kReplacementCharacter && decoded.length == 1) {
        Fail(position_, "a string that is not UTF-8");
      }
      text.append(text_.substr(position_, decoded.length));
      position_ += decoded.length;
    }
    ++position_;
    return text;
  }

  // Starts on the backslash and ends just past the whole escape, both halves of a surrogate pair
  // included, with the character it means appended to `text` as UTF-8.
  void Escape(std::string& text) {
    if (position_ + 1 >= text_.size()) Fail(position_, "an unfinished escape");
    const char c = text_[position_ + 1];
    position_ += 2;
    // The two strings run in parallel: n is at index 5 of the first, and the newline it stands for
    // at index 5 of the second.
    constexpr std::string_view kNamed = "\"\\/bfnrt";
    constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
    if (const auto named = kNamed.find(c); named != kNamed.npos) {
      text += kMeant[named];
      return;
    }
    if (c != 'u') Fail(position_ - 1, "an unknown escape");
    std::uint32_t code = HexQuad();
    if (code >= 0xD800 && code <= 0xDBFF) {
      // A high surrogate is the first half of a pair.
      if (text_.substr(position_, 2) != "\\u") {
        Fail(position_ - 1, "a lone surrogate in an escape");
      }
      position_ += 2;
      const std::uint32_t low = HexQuad();
      if (low < 0xDC00 || low > 0xDFFF) {
        Fail(position_ - 1, "a lone surrogate in an escape");
      }
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      Fail(position_ - 1, "a lone surrogate in an escape");
    }
    AppendUtf8(text, static_cast<char32_t>(code));
  }

  // Reads exactly four hex digits from position_, which stands just past the `u`, and ends after
  // the fourth.
  std::uint32_t HexQuad() {
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i, ++position_) {
      if (position_ >= text_.size()) Fail(text_.size() - 1, "a short escape");
      const char c = text_[position_];
      int digit = -1;
      if (IsDigit(c)) digit = c - '0';
      if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      if (digit < 0) Fail(position_, "a short escape");
      code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    return code;
  }

  // A number by the JSON grammar, to the nearest double for up to 19
  // significant digits and close to it beyond.
  double Number() {
    const bool negative = Take('-');
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0;
    // Adds a run of digits to `digits` and returns its length. The value is digits * 10^exponent
    // throughout: 12.5 becomes 125 and -1. Leading zeros are not significant, but those after the
    // point still lower the exponent, so 0.001 becomes 1 and -3.
    const auto digit_run = [&](bool fraction) {
      const std::size_t start = position_;
      for (; position_ < text_.size() && IsDigit(text_[position_]);
           ++position_) {
        const int digit = text_[position_] - '0';
        // Nineteen digits always fit in 64 bits; twenty may not. Further digits are dropped, and
        // those before the point raise the exponent to keep the magnitude.
        if (significant < 19) {
          if (digits != 0 || digit != 0) ++significant;
          digits = digits * 10 + static_cast<std::uint64_t>(digit);
          if (fraction) --exponent;
        } else if (!fraction) {
          ++exponent;
        }
      }
      return position_ - start;
    };
    const std::size_t start = position_;
    const std::size_t whole = digit_run(false);
    // A lone 0 may stand before the point, but 012 is refused.
    if (whole == 0 || (whole > 1 && text_[start] == '0')) {
      Fail(position_ > start ? position_ - 1 : start, "a malformed number");
    }
    if (Take('.') && digit_run(true) == 0) {
      Fail(position_ - 1, "a malformed number");
    }
    if (position_ < text_.size() &&
        (text_[position_] == 'e' || text_[position_] == 'E')) {
      ++position_;
      const bool negative_exponent = Take('-');
      if (!negative_exponent) Take('+');
      int written = 0;
      std::size_t exponent_digits = 0;
      for (; position_ < text_.size() && IsDigit(text_[position_]);
           ++position_, ++exponent_digits) {
        // Stops growing once it has six digits, so a long exponent cannot overflow the int; the
        // remaining digits are still consumed.
        if (written < 100000) written = written * 10 + (text_[position_] - '0');
      }
      if (exponent_digits == 0) Fail(position_ - 1, "a malformed number");
      exponent += negative_exponent ? -written : written;
    }
    // Scales in steps of at most 10^22, so that every factor is exact and only the products and
    // quotients round: 1e-30 is divided by 10^22, then by 10^8. A value that is or becomes 0 ends
    // the loop early.
    double value = static_cast<double>(digits);
    for (; exponent > 0 && value != 0;
         exponent -= std::min(exponent, kExactPowers)) {
      value *= Power(std::min(exponent, kExactPowers));
    }
    for (; exponent < 0 && value != 0;
         exponent += std::min(-exponent, kExactPowers)) {
      value /= Power(std::min(-exponent, kExactPowers));
    }
    // The sign is applied last because `digits` is unsigned; -0 thus gives negative zero.
    return negative ? -value : value;
  }

  static double Power(int exponent) {
    double power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
  }

  bool Literal(std::string_view word) {
    if (text_.substr(position_, word.size()) != word) return false;
    position_ += word.size();
    return true;
  }

  bool Take(char c) {
    if (position_ >= text_.size() || text_[position_] != c) return false;
    ++position_;
    return true;
  }

  // A CRLF counts as one line, by its newline; a carriage return alone starts none.
  void SkipSpace() {
    for (; position_ < text_.size(); ++position_) {
      const char c = text_[position_];
      if (c == '\n') {
        ++line_;
        line_start_ = position_ + 1;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
    }
  }

  // Fails at the token that starts at position_, which is not `expected`.
  [[noreturn]] void Unexpected(const std::string& expected) {
    if (position_ >= text_.size()) {
      Fail(text_.empty() ? 0 : text_.size() - 1,
           "syntax error: the document ends where " + expected + " should be");
    }
    std::size_t end = position_ + 1;
    if (text_[position_] == '"') {
      // A backslash skips the character after it, so an escaped quote does not end the token. That
      // may step past the end of the text, which the std::min below corrects.
      while (end < text_.size() && text_[end] != '"' && text_[end] != '\n') {
        end += text_[end] == '\\' ? 2 : 1;
      }
      end = std::min(end + 1, text_.size());
    } else {
      while (end < text_.size() &&
             std::string_view(" \t\r\n,:[]{}\"").find(text_[end]) ==
                 std::string_view::npos) {
        ++end;
      }
    }
    // Only the quoted token is cut, to 40 bytes; the error still points at the token's real end.
    std::string token(
        text_.substr(position_, std::min<std::size_t>(end - position_, 40)));
    Fail(end - 1,
         "syntax error: " + token + " where " + expected + " should be");
  }

  // Fails with `what` at the character at `offset`, on the current line.
  [[noreturn]] void Fail(std::size_t offset, const std::string& what) {
    // The column counts bytes, not characters: an é before the error counts as two.
    throw JsonSyntaxError(line_, static_cast<int>(offset - line_start_) + 1,
                          what);
  }

  // Not owned: the text must outlive the parser. The values hold copies of their strings, so they
  // do not depend on it.
  std::string_view text_;
  std::size_t position_ = 0;
  int line_ = 1;
  std::size_t line_start_ = 0;
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view key) const {
  // A linear search, which also serves the check for duplicates while an object is being read. A
  // value that is no object has no members and gives null. The pointer leads into `members` and
  // lasts only as long as that vector is unchanged.
  for (const auto& [name, value] : members) {
    if (name == key) return &value;
  }
  return nullptr;
}

JsonSyntaxError::JsonSyntaxError(int line, int column, const std::string& what)
    : std::runtime_error(what), line_(line), column_(column) {}

JsonValue ParseJson(std::string_view text) { return Parser(text).Document(); }

}  // namespace forms
