#pragma once

#include <gtest/gtest.h>
#include <jansson.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/trace.hpp"
#include "engine/base/value.hpp"
#include "engine/jni/jni_helper.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"
#include "game/bridge/NDKHelper.hpp"
#include "game/bridge/SendMessageWithParams.hpp"

// A layer whose selector records every call it receives.
class ProbeLayer : public engine::Layer {
 public:
  struct Call {
    engine::Node* node;
    engine::Ptr<engine::Ref> data;
  };
  std::string_view className() const override { return "ProbeLayer"; }
  void onMessage(engine::Node* node, engine::Ref* data) { calls.push_back({node, engine::Ptr<engine::Ref>(data)}); }

  std::vector<Call> calls;
};

// A running scene, an empty selector list, a trace file and a host receiver
// that records what is sent; all undone at the end.
class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::instance().reset();
    game::NDKHelper::selectorList.clear();
    scene_ = engine::Scene::create();
    engine::Director::instance().runWithScene(scene_);
    static int serial = 0;
    tracePath_ = std::filesystem::temp_directory_path() /
                 ("glimmora_bridge_" + std::to_string(getpid()) + "_" + std::to_string(++serial) + ".jsonl");
    ASSERT_TRUE(engine::trace::open(tracePath_.string()));
    engine::jni::provideStaticMethod(game::kHostClass, game::kHostReceiveMethod,
                                     engine::jni::kStringArgumentSignature,
                                     [this](const std::string& text) { sent.push_back(text); });
  }

  void TearDown() override {
    engine::jni::provideStaticMethod(game::kHostClass, game::kHostReceiveMethod,
                                     engine::jni::kStringArgumentSignature, nullptr);
    engine::trace::close();
    std::filesystem::remove(tracePath_);
    game::NDKHelper::selectorList.clear();
    engine::Director::instance().reset();
  }

  // A probe layer added to the running scene.
  ProbeLayer* addProbe() {
    auto layer = engine::make<ProbeLayer>();
    scene_->addChild(layer);
    return layer.get();
  }

  void registerProbe(ProbeLayer* probe, const std::string& name, const std::string& group = "AdSelectors") {
    game::NDKHelper::AddSelector(group, name, &ProbeLayer::onMessage, probe);
  }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop();
  }

  // The "text" field of every trace line of the given kind, in order.
  std::vector<std::string> tracedTexts(std::string_view kind) const {
    std::vector<std::string> texts;
    for (const auto& [ev, text] : traceLines()) {
      if (ev == kind) texts.push_back(text);
    }
    return texts;
  }

  // The kind of every trace line, in order.
  std::vector<std::string> tracedKinds() const {
    std::vector<std::string> kinds;
    for (const auto& line : traceLines()) kinds.push_back(line.first);
    return kinds;
  }

  std::vector<std::string> sent;

 private:
  // (kind, text) of each trace line; text is empty for kinds without one.
  std::vector<std::pair<std::string, std::string>> traceLines() const {
    std::vector<std::pair<std::string, std::string>> lines;
    std::ifstream in(tracePath_);
    for (std::string line; std::getline(in, line);) {
      const game::JsonPtr json(json_loads(line.c_str(), 0, nullptr));
      const json_t* text = json_object_get(json.get(), "text");
      lines.emplace_back(json_string_value(json_object_get(json.get(), "ev")),
                         text ? std::string(json_string_value(text), json_string_length(text)) : "");
    }
    return lines;
  }

  engine::Ptr<engine::Scene> scene_;
  std::filesystem::path tracePath_;
};

// Value-object builders for test parameters.
inline engine::Ptr<engine::Ref> str(std::string text) { return engine::RefString::create(std::move(text)); }
inline engine::Ptr<engine::RefDictionary> dict(std::vector<std::pair<std::string, engine::Ptr<engine::Ref>>> members) {
  auto d = engine::RefDictionary::create();
  for (auto& [key, value] : members) d->set(key, std::move(value));
  return d;
}
inline engine::Ptr<engine::RefArray> array(std::vector<engine::Ptr<engine::Ref>> elements) {
  auto a = engine::RefArray::create(elements.size());
  for (auto& e : elements) a->append(std::move(e));
  return a;
}

// Compact text of a jansson value, non-ASCII kept; "none" for no value.
inline std::string dump(const json_t* value) {
  if (!value) return "none";
  char* text = json_dumps(value, JSON_COMPACT | JSON_ENCODE_ANY);
  std::string out = text;
  std::free(text);
  return out;
}
