/*
 * Checks the conversion between UTF-8 and UTF-16 and the table of static methods that native code
 * can provide. The conversion tests run over literal bytes, first well-formed and then broken. The
 * method tests register a callable under class, name and signature, look it up and call it, all
 * without a Java machine. The table outlives a single test, so the fixture withdraws its entry
 * afterwards.
 */
#include <gtest/gtest.h>

#include "engine/jni/jni_helper.hpp"
#include "engine/jni/utf16.hpp"

using namespace engine;

namespace {

struct Utf16Case {
  const char* label;
  std::string utf8;
  std::u16string utf16;
};

TEST(Utf16, ConvertsBothWays) {
  const Utf16Case cases[] = {
      {"ascii", "{\"a\":1}", u"{\"a\":1}"},
      {"two bytes", "caf\xc3\xa9", u"caf\u00e9"},
      {"three bytes", "\xe2\x9c\xa8", u"\u2728"},
      {"four bytes as a surrogate pair", "\xf0\x9f\x98\x80", u"\U0001F600"},
      {"highest code point", "\xf4\x8f\xbf\xbf", u"\U0010FFFF"},
      {"embedded nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Utf16Case& c : cases) {
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.label;
    EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << c.label;
  }
}

TEST(Utf16, MalformedUtf8BecomesOneReplacementPerSequence) {
  // The number of replacements depends on where the bytes stop being a possible character. E2 9C
  // is a valid start, so the cut sequence yields one U+FFFD; E0 cannot be followed by 80, so E0,
  // 80 and AF yield one each.
  const Utf16Case cases[] = {
      {"stray continuation", "a\x80z", u"a\uFFFDz"},
      {"invalid lead", "\xff\xc0\xc1", u"\uFFFD\uFFFD\uFFFD"},
      {"overlong", "\xe0\x80\xaf", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"cut short before ascii", "\xe2\x9c" "z", u"\uFFFDz"},
      {"cut short at the end", "a\xf0\x9f\x98", u"a\uFFFD"},
  };
  for (const Utf16Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.label;
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacements) {
  // The expected literal is split because b is a hex digit and would otherwise be read into the
  // \xbd escape.
  EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', char16_t(0xD83D), u'b'}), "a\xef\xbf\xbd" "b");
  // A low half before a high half is no pair, so each gets its own replacement.
  EXPECT_EQ(utf16ToUtf8(std::u16string{char16_t(0xDE00), char16_t(0xD83D)}), "\xef\xbf\xbd\xef\xbf\xbd");
}

class ProvidedMethods : public ::testing::Test {
 protected:
  // The tests register lambdas that capture their locals by reference, so no entry may stay behind
  // for a later lookup to call.
  void TearDown() override { jni::provideStaticMethod("test/Host", "receive", jni::kStringArgumentSignature, nullptr); }
};

TEST_F(ProvidedMethods, FoundByClassNameAndSignatureWithoutAJvm) {
  std::string got;
  jni::provideStaticMethod("test/Host", "receive", jni::kStringArgumentSignature,
                           [&](const std::string& text) { got = text; });
  const auto method = jni::findStaticMethod("test/Host", "receive", jni::kStringArgumentSignature);
  ASSERT_TRUE(method);
  method("hello");
  EXPECT_EQ(got, "hello");

  EXPECT_FALSE(jni::findStaticMethod("test/Other", "receive", jni::kStringArgumentSignature));
  EXPECT_FALSE(jni::findStaticMethod("test/Host", "other", jni::kStringArgumentSignature));
  EXPECT_FALSE(jni::findStaticMethod("test/Host", "receive", "(I)V"));
}

TEST_F(ProvidedMethods, ReplacedAndWithdrawn) {
  int which = 0;
  jni::provideStaticMethod("test/Host", "receive", jni::kStringArgumentSignature,
                           [&](const std::string&) { which = 1; });
  jni::provideStaticMethod("test/Host", "receive", jni::kStringArgumentSignature,
                           [&](const std::string&) { which = 2; });
  jni::findStaticMethod("test/Host", "receive", jni::kStringArgumentSignature)("x");
  EXPECT_EQ(which, 2);
  jni::provideStaticMethod("test/Host", "receive", jni::kStringArgumentSignature, nullptr);
  EXPECT_FALSE(jni::findStaticMethod("test/Host", "receive", jni::kStringArgumentSignature));
}

}  // namespace
