/*
 * Feeds JSON text to receiveMessage and checks the outcome: settings written, selectors run, lines
 * traced, errors printed. A test registers a probe or a lambda under a name, sends an envelope and
 * then runs frames, because a matched selector runs from the main loop and not inside
 * receiveMessage. A bundleid parameter takes another path, which ends in the settings and not in
 * the selector. Settings, selector list and trace are shared by the process, so the fixture resets
 * them before each test.
 */
#include <climits>

#include "bridge_fixture.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/bridge/ReceiveMessage.hpp"

using engine::RefArray;
using engine::RefDictionary;
using engine::RefString;
using engine::valueAs;
using game::receiveMessage;

namespace {

// Both arguments are pasted in unescaped. params must itself be JSON, so a string parameter brings
// its own quotes.
std::string envelope(const std::string& name, const std::string& params) {
  return R"({"calling_method_name":")" + name + R"(","calling_method_params":)" + params + "}";
}

// The selector's data as a string value; fails the test when it is something else.
std::string textOf(engine::Ref* data) {
  const auto* s = valueAs<RefString>(data);
  // EXPECT and not ASSERT, because ASSERT can only return from a void function; the empty string
  // lets the caller go on without a null dereference.
  EXPECT_NE(s, nullptr);
  return s ? s->text() : "";
}

class ReceiveTest : public BridgeTest {
 protected:
  // Before the trace opens, so that it holds only what the test causes.
  void SetUp() override {
    // Starting values that the banner path never leaves behind in these tests: it stores 0 or more
    // and sets scaleY to true, so an untouched setting can be told from a written one.
    game::write(game::keys::adData, -1);
    game::write(game::keys::scaleY, false);
    BridgeTest::SetUp();
  }
};

TEST_F(ReceiveTest, BundleIdStoresBannerSizeAndCallsNoSelector) {
  struct Case {
    const char* bundleid;
    int adData;
  };
  // Text is read up to its first non-digit and capped at INT_MAX, so "12px" gives 12 and "abc"
  // gives 0. A bare 50 counts like "50", but a bare 2.5 or true gives 0.
  const Case cases[] = {
      {R"("50")", 50}, {R"("abc")", 0}, {R"("12px")", 12}, {R"("")", 0},
      {R"("99999999999")", INT_MAX}, {"50", 50}, {"2.5", 0}, {"true", 0},
      {"null", 0}, {R"({"v":1})", 0},
  };
  ProbeLayer* probe = addProbe();
  registerProbe(probe, "returnFromAD");
  for (const Case& c : cases) {
    // Cleared for each case, or the true left by the first one would satisfy the check in all the
    // others.
    game::write(game::keys::scaleY, false);
    receiveMessage(envelope("returnFromAD", std::string(R"({"bundleid":)") + c.bundleid + "}"));
    frames(2);
    EXPECT_EQ(game::read(game::keys::adData), c.adData) << c.bundleid;
    EXPECT_TRUE(game::read(game::keys::scaleY)) << c.bundleid;
  }
  // Frames ran after each message, so a selector that had been queued would have shown up here.
  EXPECT_TRUE(probe->calls.empty());
}

TEST_F(ReceiveTest, BannerSizeLogsFourLines) {
  engine::Director::instance().setFrameSize({1920, 1280});
  registerProbe(addProbe(), "returnFromAD");
  receiveMessage(envelope("returnFromAD", R"({"bundleid":"50"})"));
  // No frame has run yet, so all four lines must be logged inside receiveMessage itself.
  EXPECT_EQ(tracedTexts("log"), (std::vector<std::string>{"ad size form java 50.000000",
                                                          "device scene height 2560",
                                                          "scale of scene 1.000000", "breaked here"}));
}

// The banner path starts only after the name lookup succeeds: with just onCloseReturn registered,
// both settings keep their starting values.
TEST_F(ReceiveTest, BundleIdCountsOnlyForARegisteredName) {
  registerProbe(addProbe(), "onCloseReturn");
  receiveMessage(envelope("returnFromAD", R"({"bundleid":"50"})"));
  EXPECT_EQ(game::read(game::keys::adData), -1);
  EXPECT_FALSE(game::read(game::keys::scaleY));
}

TEST_F(ReceiveTest, SelectorRunsOnItsTargetAtTheNextActionUpdate) {
  ProbeLayer* probe = addProbe();
  registerProbe(probe, "onCloseReturn");
  const std::string text = envelope("onCloseReturn", R"({"who":"\u00e9"})");
  receiveMessage(text);
  EXPECT_TRUE(probe->calls.empty());
  frames(1);
  ASSERT_EQ(probe->calls.size(), 1u);
  EXPECT_EQ(probe->calls[0].node, probe);
  const auto* data = valueAs<RefDictionary>(probe->calls[0].data.get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(textOf(data->get("who")), "\u00e9");
  // More frames show that the queued call runs once and does not repeat.
  frames(3);
  EXPECT_EQ(probe->calls.size(), 1u);
  EXPECT_EQ(tracedTexts("bridge.in"), std::vector<std::string>{text});
}

// The lookup stops at the first match in registration order, whatever the group.
TEST_F(ReceiveTest, NameInTwoGroupsReachesOnlyTheFirstNode) {
  ProbeLayer* first = addProbe();
  ProbeLayer* second = addProbe();
  registerProbe(first, "onCloseReturn", "AdSelectors");
  registerProbe(second, "onCloseReturn", "OtherSelectors");
  receiveMessage(R"({"calling_method_name":"onCloseReturn"})");
  frames(1);
  EXPECT_EQ(first->calls.size(), 1u);
  EXPECT_TRUE(second->calls.empty());
}

TEST_F(ReceiveTest, ScalarParametersReachTheSelectorAsText) {
  struct Case {
    const char* json;
    const char* text;
  };
  // Booleans become "1" and "0", and reals keep six significant digits: 3.14159265 gives 3.14159
  // and 1234567.0 gives 1.23457e+06. A whole real loses its fraction, so 2.0 gives "2".
  const Case cases[] = {
      {"true", "1"},           {"false", "0"},      {"42", "42"},
      {"-7", "-7"},            {"3.14159265", "3.14159"}, {"2.0", "2"},
      {"1e20", "1e+20"},       {"1234567.0", "1.23457e+06"}, {"0.1", "0.1"},
      {R"("text")", "text"},
  };
  ProbeLayer* probe = addProbe();
  registerProbe(probe, "onCloseReturn");
  for (const Case& c : cases) {
    probe->calls.clear();
    receiveMessage(envelope("onCloseReturn", c.json));
    frames(1);
    ASSERT_EQ(probe->calls.size(), 1u) << c.json;
    EXPECT_EQ(textOf(probe->calls[0].data.get()), c.text) << c.json;
  }
}

// Both messages wait for the same frame, which runs the selector twice. The data is a null pointer
// each time, not an empty string or dictionary.
TEST_F(ReceiveTest, NullOrAbsentParametersReachTheSelectorAsNull) {
  ProbeLayer* probe = addProbe();
  registerProbe(probe, "onCloseReturn");
  receiveMessage(envelope("onCloseReturn", "null"));
  receiveMessage(R"({"calling_method_name":"onCloseReturn"})");
  frames(1);
  ASSERT_EQ(probe->calls.size(), 2u);
  EXPECT_EQ(probe->calls[0].data, nullptr);
  EXPECT_EQ(probe->calls[1].data, nullptr);
}

TEST_F(ReceiveTest, NestedParametersConvertInOrder) {
  ProbeLayer* probe = addProbe();
  registerProbe(probe, "onCloseReturn");
  receiveMessage(envelope("onCloseReturn", R"({"z":[1,true,{"b":null},[]],"a":"x"})"));
  frames(1);
  ASSERT_EQ(probe->calls.size(), 1u);
  const auto* root = valueAs<RefDictionary>(probe->calls[0].data.get());
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->size(), 2u);
  // "z" was written before "a", so finding it first shows that the order of the text is kept and
  // keys are not sorted.
  EXPECT_EQ(root->begin()->key, "z");
  EXPECT_EQ(textOf(root->get("a")), "x");
  const auto* z = valueAs<RefArray>(root->get("z"));
  ASSERT_NE(z, nullptr);
  ASSERT_EQ(z->size(), 4u);
  EXPECT_EQ(textOf(z->at(0)), "1");
  EXPECT_EQ(textOf(z->at(1)), "1");
  const auto* inner = valueAs<RefDictionary>(z->at(2));
  ASSERT_NE(inner, nullptr);
  // A null member keeps its key. get alone returning null would not prove that, so contains is
  // checked too.
  EXPECT_TRUE(inner->contains("b"));
  EXPECT_EQ(inner->get("b"), nullptr);
  const auto* empty = valueAs<RefArray>(z->at(3));
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->empty());
}

TEST_F(ReceiveTest, MessageForADestroyedTargetIsDropped) {
  ProbeLayer* gone = addProbe();
  registerProbe(gone, "onCloseReturn");
  // Removing the layer from the scene destroys it, so the pointer must not be used from here on.
  gone->removeFromParent();
  receiveMessage(R"({"calling_method_name":"onCloseReturn"})");
  frames(2);
  // The registration outlives its target: the entry stays in the list, and its target reads as
  // null.
  ASSERT_EQ(game::NDKHelper::selectorList.size(), 1u);
  EXPECT_EQ(game::NDKHelper::selectorList[0].getTarget(), nullptr);
}

// Here the target dies after the message was accepted but before the frame that would run it. The
// count lives in a local variable, because a probe's own record would be destroyed with it.
TEST_F(ReceiveTest, TargetDestroyedBeforeItsUpdateNeverRunsTheSelector) {
  ProbeLayer* probe = addProbe();
  int calls = 0;
  game::NDKHelper::AddSelector("AdSelectors", "onCloseReturn",
                               [&](engine::Node*, engine::Ref*) { ++calls; }, probe);
  receiveMessage(R"({"calling_method_name":"onCloseReturn"})");
  probe->removeFromParent();
  frames(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(ReceiveTest, MalformedTextPrintsTheErrorLineAndNothingElse) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"calling_method_name":)", "error: on line 1: unexpected token near end of file\n"},
      {"{\"calling_method_name\":\"onCloseReturn\",\n\"calling_method_params\":}",
       "error: on line 2: unexpected token near '}'\n"},
      {"", "error: on line 1: '[' or '{' expected near end of file\n"},
      {R"("onCloseReturn")", "error: on line 1: '[' or '{' expected near '\"onCloseReturn\"'\n"},
  };
  ProbeLayer* probe = addProbe();
  registerProbe(probe, "onCloseReturn");
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    receiveMessage(c.text);
    frames(1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.error) << c.text;
  }
  EXPECT_TRUE(probe->calls.empty());
  // Text is traced before it is parsed, so even the empty message leaves its bridge.in line.
  EXPECT_EQ(tracedKinds(), std::vector<std::string>(std::size(cases), "bridge.in"));
}

// A message of `bytes` whose parameters hold as many short keys as fit; their number in *keys.
std::string manyKeys(std::size_t bytes, int* keys) {
  // Stopping 100 bytes short leaves room for the envelope's 64 bytes and a last key of up to 13,
  // so the unsigned padding length below cannot wrap. bytes must be well above 100.
  std::string params = "{";
  *keys = 0;
  while (params.size() < bytes - 100) params += "\"k" + std::to_string((*keys)++) + "\":\"v\",";
  // Turns the last comma into the closing brace, which needs at least one key.
  params.back() = '}';
  std::string text = envelope("onCloseReturn", params);
  // Spaces before the final brace are ignored by JSON and bring the text to exactly the requested
  // length.
  text.insert(text.size() - 1, std::string(bytes - text.size(), ' '));
  return text;
}

// As many keys as fit the size limit all reach the selector (the dictionary's
// own test shows that they cost linear time); a longer message is dropped.
TEST_F(ReceiveTest, AMessageUpToTheSizeLimitIsTakenAndALongerOneDropped) {
  ProbeLayer* probe = addProbe();
  registerProbe(probe, "onCloseReturn");
  int keys = 0;
  const std::string text = manyKeys(game::kMaxMessageBytes, &keys);
  receiveMessage(text);
  frames(1);
  ASSERT_EQ(probe->calls.size(), 1u);
  const auto* data = valueAs<RefDictionary>(probe->calls[0].data.get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->size(), std::size_t(keys));
  // Keys count from 0, so this is the last one written; finding it shows that the end was not cut
  // off.
  EXPECT_EQ(textOf(data->get(std::string("k").append(std::to_string(keys - 1)))), "v");

  // A trailing space keeps the JSON valid, so length alone decides: 262144 + 1 bytes.
  receiveMessage(text + " ");
  frames(1);
  EXPECT_EQ(probe->calls.size(), 1u);
  // The single bridge.in belongs to the first message; the long one is dropped before it is
  // traced.
  EXPECT_EQ(tracedKinds(), (std::vector<std::string>{"bridge.in", "log"}));
  EXPECT_EQ(tracedTexts("log"), std::vector<std::string>{"dropped a message of 262145 bytes, over the limit of 262144"});
}

TEST_F(ReceiveTest, EnvelopesWithoutAMatchingNameAreIgnored) {
  ProbeLayer* probe = addProbe();
  registerProbe(probe, "onCloseReturn");
  // All of these parse, so unlike malformed text they print nothing. Names match by exact case,
  // and a name that is not a string matches nothing.
  for (const char* text : {"[]", "{}", R"({"calling_method_name":5})", R"({"calling_method_name":null})",
                           R"({"calling_method_name":"onclosereturn"})", R"(["onCloseReturn"])"}) {
    ::testing::internal::CaptureStderr();
    receiveMessage(text);
    frames(1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << text;
  }
  EXPECT_TRUE(probe->calls.empty());
}

}  // namespace
