// SPDX-License-Identifier: MIT

// The JSON reader: values with their lines, and what it refuses, where.
#include "forms/json_document.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using forms::JsonSyntaxError;
using forms::JsonValue;
using forms::ParseJson;

TEST(ParseJson, ReadsValuesWithTheLinesTheyStandOn) {
  const JsonValue document = ParseJson(R"({
  "name": "来年\u306f\ud83d\ude00\n\"\\\/",
  "list": [1, -12,
           8.5, 2.5E-1, 1e2, true, false, null, {}, []],
  "nested": {"deep": [[0]]}
})");
  ASSERT_EQ(document.kind, JsonValue::Kind::Object);
  ASSERT_EQ(document.members.size(), 3u);
  const JsonValue& name = *document.Find("name");
  EXPECT_EQ(name.string, "来年は\xF0\x9F\x98\x80\n\"\\/");
  EXPECT_EQ(name.line, 2);
  const JsonValue& list = *document.Find("list");
  EXPECT_EQ(list.line, 3);
  ASSERT_EQ(list.items.size(), 10u);
  // Compared exactly below, which works because each of these values, 0.25 from 2.5E-1 included,
  // has an exact double.
  const double numbers[] = {1, -12, 8.5, 0.25, 100};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list.items[i].kind, JsonValue::Kind::Number) << i;
    EXPECT_EQ(list.items[i].number, numbers[i]) << i;
  }
  EXPECT_EQ(list.items[1].line, 3);
  EXPECT_EQ(list.items[2].line, 4);
  EXPECT_TRUE(list.items[5].boolean);
  EXPECT_EQ(list.items[6].kind, JsonValue::Kind::Boolean);
  EXPECT_FALSE(list.items[6].boolean);
  EXPECT_EQ(list.items[7].kind, JsonValue::Kind::Null);
  EXPECT_EQ(list.items[8].kind, JsonValue::Kind::Object);
  EXPECT_EQ(list.items[9].kind, JsonValue::Kind::Array);
  const JsonValue& deep = *document.Find("nested")->Find("deep");
  EXPECT_EQ(deep.items.at(0).items.at(0).number, 0);
  // Find answers an unknown name with nullptr. The lookups above dereference its result unchecked,
  // as their names are in the document.
  EXPECT_EQ(document.Find("missing"), nullptr);
}

// `says` is a fragment of the message, not the whole of it. A null `text` stands for 300 opening
// brackets, too long to write out in the table.
struct Refusal {
  const char* rule;
  const char* text;
  int line;
  int column;
  const char* says;
};

const Refusal kRefusals[] = {
    {"an empty document", "", 1, 1, "ends where a value should be"},
    {"a missing comma, at the end of the next token", "{\"a\": 1\n  \"b\": 2}",
     2, 5, "\"b\" where ',' or '}'"},
    {"a comma before the closing brace", "{\"a\": 1,}", 1, 9,
     "where a member's name"},
    {"a missing colon", "{\"a\" 1}", 1, 6, "where ':'"},
    {"a member named twice", "{\"a\": 1,\n \"a\": 2}", 2, 4,
     "the member \"a\" appears twice"},
    {"a number with a leading zero", "[01]", 1, 3, "malformed number"},
    {"a number without digits after its point", "[1.]", 1, 3,
     "malformed number"},
    {"a word that is no literal", "[nul]", 1, 4, "nul where a value"},
    {"text after the value", "{} x", 1, 4, "where the end of the document"},
    {"a string without its end", "[\"abc", 1, 5, "closing quote"},
    {"a control character in a string", "[\"a\tb\"]", 1, 4,
     "control character"},
    {"bytes that are not UTF-8", "[\"\xC0\xAF\"]", 1, 3, "not UTF-8"},
    {"a lone surrogate", "[\"\\ud800x\"]", 1, 8, "lone surrogate"},
    {"an unknown escape", "[\"\\q\"]", 1, 4, "unknown escape"},
    {"nesting deeper than any description", nullptr, 1, 258,
     "nested too deeply"},
};

TEST(ParseJson, RefusesWhatIsNotJsonAtTheLastCharacterRead) {
  for (const Refusal& test : kRefusals) {
    const std::string text = test.text ? test.text : std::string(300, '[');
    try {
      ParseJson(text);
      // Reached only if ParseJson returned instead of throwing. An exception of another type is
      // not caught here and fails the test as well.
      ADD_FAILURE() << test.rule << ": accepted";
    } catch (const JsonSyntaxError& error) {
      EXPECT_EQ(error.Line(), test.line) << test.rule;
      EXPECT_EQ(error.Column(), test.column) << test.rule;
      EXPECT_NE(std::string(error.what()).find(test.says), std::string::npos)
          << test.rule << ": " << error.what();
    }
  }
}

}  // namespace
