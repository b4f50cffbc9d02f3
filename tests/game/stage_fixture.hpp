#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/trace.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/jni/jni_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/settings.hpp"
#include "game/bridge/NDKHelper.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "game/foundation/loadAd.hpp"
#include "support/scenario.hpp"

// A scene layer of the game that does nothing by itself, for the foundation's services.
class Stage : public game::loadAd {
 public:
  std::string_view className() const override { return "Stage"; }
};

// The Director stepped frame by frame with a Stage running: settings in a real
// store, the pictures the foundation loads as real PNGs, a trace stamped with
// the director's clock, and a host side that records what the bridge sends.
// Everything is undone after each test.
class StageTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  void SetUp() override {
    engine::Director::instance().reset();
    game::NDKHelper::selectorList.clear();
    const auto assets = dir_.path() / "assets";
    for (const char* picture : {"promotion/Adloading/bg.png", "promotion/Adloading/strip.png",
                                "promotion/Adloading/bar.png", "soundOn.png", "soundOff.png"}) {
      writePicture(assets / picture);
    }
    auto& files = engine::FileUtils::instance();
    files.setAssetRoot(assets.string());
    files.setWritablePath((dir_.path() / "data").string());
    ASSERT_TRUE(engine::Settings::instance().open((dir_.path() / "data").string()));
    ASSERT_TRUE(engine::trace::open(tracePath().string()));
    engine::trace::setClock([] { return engine::Director::instance().time(); });
    engine::jni::provideStaticMethod(game::kHostClass, game::kHostReceiveMethod,
                                     engine::jni::kStringArgumentSignature,
                                     [this](const std::string& text) { sent.push_back(text); });
    scene_ = engine::Scene::create();
    stage = engine::make<Stage>();
    scene_->addChild(stage);
    engine::Director::instance().runWithScene(scene_);
  }

  void TearDown() override {
    engine::Director::instance().reset();
    stage = nullptr;
    scene_ = nullptr;
    engine::jni::provideStaticMethod(game::kHostClass, game::kHostReceiveMethod,
                                     engine::jni::kStringArgumentSignature, nullptr);
    engine::trace::setClock(nullptr);
    engine::trace::close();
    engine::Settings::instance().close();
    game::NDKHelper::selectorList.clear();
    engine::TextureCache::instance().removeAllTextures();
    engine::FileUtils::instance().reset();
  }

  static double now() { return engine::Director::instance().time(); }

  // Steps frames until the director's clock has reached t.
  static void runUntil(double t) {
    while (now() < t - kFrame / 2) engine::Director::instance().mainLoop();
  }

  // Steps frames up to limit; the clock of the first frame after which done()
  // holds, or -1 when it never does.
  static double timeWhen(const std::function<bool()>& done, double limit) {
    while (now() < limit - kFrame / 2) {
      engine::Director::instance().mainLoop();
      if (done()) return now();
    }
    return -1;
  }

  scenario::Trace trace() const { return scenario::Trace::read(tracePath()); }

  // Clock times of the bool writes of key with value, in order.
  std::vector<double> writes(const std::string& key, bool value) const {
    std::vector<double> times;
    const scenario::Trace lines = trace();
    for (const scenario::Event* e : lines.all("set")) {
      if (e->str("key") == key && e->boolean("value") == value) times.push_back(e->t());
    }
    return times;
  }

  engine::Ptr<Stage> stage;
  std::vector<std::string> sent;

 private:
  std::filesystem::path tracePath() const { return dir_.path() / "trace.jsonl"; }

  static void writePicture(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    const engine::Image image{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200)};
    ASSERT_TRUE(engine::savePng(image, path.string()));
  }

  scenario::TempDir dir_;
  engine::Ptr<engine::Scene> scene_;
};
