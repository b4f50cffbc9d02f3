// Traced strings are always valid JSON, whatever bytes they carry.
#include "engine/base/json_text.hpp"

#include <gtest/gtest.h>
#include <jansson.h>

namespace {

TEST(JsonText, EveryStringBecomesValidJsonAndUtf8IsKept) {
  struct Case {
    const char* name;
    // A std::string rather than a C string, so that the zero byte case keeps all three bytes.
    std::string in;
    std::string out;  // between the quotes
  };
  const Case cases[] = {
      {"plain", "Sunny Sprout", "Sunny Sprout"},
      {"escapes", "say \"hi\"\\\n\t\x01", "say \\\"hi\\\"\\\\\\n\\t\\u0001"},
      {"UTF-8 of every length", "\u00dcn\u00ef \u201cq\u201d \U0001F600", "\u00dcn\u00ef \u201cq\u201d \U0001F600"},
      {"a Latin-1 byte", "caf\xe9", "caf\\ufffd"},
      {"a sequence cut short", "a\xc3(b", "a\\ufffd(b"},
      {"cut at the end", "ab\xe2\x82", "ab\\ufffd\\ufffd"},
      {"a stray continuation byte", "\x80x", "\\ufffdx"},
      {"an overlong form", "\xc0\xaf", "\\ufffd\\ufffd"},
      {"a surrogate", "\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},
      {"a zero byte", std::string("a\0b", 3), "a\\u0000b"},
  };
  for (const Case& c : cases) {
    std::string json;
    engine::appendJsonString(json, c.in);
    EXPECT_EQ(json, "\"" + c.out + "\"") << c.name;
    json_error_t error;
    json_t* parsed = json_loads(json.c_str(), JSON_DECODE_ANY | JSON_ALLOW_NUL, &error);
    EXPECT_TRUE(json_is_string(parsed)) << c.name << ": " << error.text;
    json_decref(parsed);
  }
}

}  // namespace
