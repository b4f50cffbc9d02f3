/*
 * Checks the exact JSON that SendMessageWithParams hands to the host, and the trace line that goes
 * with it. A table of envelopes drives one parameterised test; the plain tests cover sends that
 * must not happen and the order of trace and delivery. The fixture's receiver stores the text in
 * sent during the call itself, so no frame has to run before the checks.
 */
#include <functional>

#include "bridge_fixture.hpp"
#include "engine/scene/node.hpp"

using game::SendMessageWithParams;

namespace {

struct EnvelopeCase {
  const char* label;
  const char* name;
  // A function, so that the engine objects are created inside the running test and not while the
  // table is initialised.
  std::function<engine::Ptr<engine::Ref>()> parameters;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the struct's
// raw bytes.
void PrintTo(const EnvelopeCase& c, std::ostream* out) { *out << c.label; }

const EnvelopeCase kEnvelopes[] = {
    {"NoParameters", "hideAd", [] { return engine::Ptr<engine::Ref>(); },
     R"({"calling_method_name":"hideAd"})"},
    {"BundleId", "requestAdMobInterstitial", [] { return dict({{"bundleid", str("loadADMob")}}); },
     R"({"calling_method_name":"requestAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})"},
    {"NonAsciiEscaped", "savePhoto", [] { return dict({{"caption", str("caf\u00e9 \u2728 \U0001F600")}}); },
     R"({"calling_method_name":"savePhoto","calling_method_params":{"caption":"caf\u00E9 \u2728 \uD83D\uDE00"}})"},
    {"StringParameter", "showAd", [] { return str("top"); },
     R"({"calling_method_name":"showAd","calling_method_params":"top"})"},
    // Keys keep their order; values that do not convert (a node, null, text
    // that is not UTF-8) are left out of their object or array.
    {"NestedKeepsOrderAndDropsNonValues", "m",
     [] {
       // Of the four elements of z only "1" and the empty dictionary remain, as ["1",{}]: an empty
       // container is a value, a null is not. The receiving side differs, since it keeps a null
       // member's key.
       return dict({{"z", array({str("1"), engine::Node::create(), nullptr, dict({})})},
                    {"a", dict({{"k", str("v")}, {"gone", nullptr}})},
                    {"node", engine::Node::create()},
                    {"bad", str("\xff")}});
     },
     R"({"calling_method_name":"m","calling_method_params":{"z":["1",{}],"a":{"k":"v"}}})"},
    {"ParametersWithoutValueLeftOut", "loadAdMobBanner", [] { return engine::Node::create(); },
     R"({"calling_method_name":"loadAdMobBanner"})"},
};

class EnvelopeTest : public BridgeTest, public ::testing::WithParamInterface<EnvelopeCase> {};

TEST_P(EnvelopeTest, SendsExactTextAndTracesIt) {
  const EnvelopeCase& c = GetParam();
  // Holds the reference for the whole send, which is given only a raw pointer.
  const auto parameters = c.parameters();
  SendMessageWithParams(c.name, parameters.get());
  EXPECT_EQ(sent, std::vector<std::string>{c.text});
  EXPECT_EQ(tracedTexts("bridge.out"), std::vector<std::string>{c.text});
}

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Bridge, EnvelopeTest, ::testing::ValuesIn(kEnvelopes),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(BridgeTest, NothingIsSentWithoutAUsableName) {
  SendMessageWithParams("", dict({{"bundleid", str("loadADMob")}}).get());
  // 0xC3 opens a two-byte UTF-8 sequence that never ends, so this name cannot be written as JSON.
  SendMessageWithParams("\xc3", nullptr);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(tracedTexts("bridge.out").empty());
}

TEST_F(BridgeTest, NothingIsSentWhenTheHostHasNoReceiver) {
  // A null function takes away the receiver that SetUp installed. The message then goes nowhere,
  // and the trace must not claim it was sent.
  engine::jni::provideStaticMethod(game::kHostClass, game::kHostReceiveMethod,
                                   engine::jni::kStringArgumentSignature, nullptr);
  SendMessageWithParams("hideAd", nullptr);
  EXPECT_TRUE(tracedTexts("bridge.out").empty());
}

TEST_F(BridgeTest, TraceLineComesBeforeAnAnswerGivenDuringTheSend) {
  // A host that answers at once: its reply is traced after the message it answers.
  engine::jni::provideStaticMethod(game::kHostClass, game::kHostReceiveMethod,
                                   engine::jni::kStringArgumentSignature,
                                   [](const std::string&) { engine::trace::bridgeIn("reply"); });
  SendMessageWithParams("hideAd", nullptr);
  // The reply is traced from within the send, so a bridge.out line written after delivery would
  // come second here.
  EXPECT_EQ(tracedKinds(), (std::vector<std::string>{"bridge.out", "bridge.in"}));
}

}  // namespace
