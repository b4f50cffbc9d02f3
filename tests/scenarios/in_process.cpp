#include "in_process.hpp"

#include <optional>

#include "engine/app/application.hpp"
#include "engine/automation/frame_runner.hpp"
#include "engine/automation/script.hpp"
#include "engine/base/trace.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/jni/jni_helper.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/storage/settings.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/bridge/NDKHelper.hpp"
#include "game/bridge/SendMessageWithParams.hpp"

namespace {

const char* const kSearchPaths[] = {"Armatures", "misc", "scenes", "sounds", "promotion"};

class LaunchScene : public engine::Application {
 public:
  explicit LaunchScene(std::function<engine::Ptr<engine::Scene>()> first) : first_(std::move(first)) {}
  bool applicationDidFinishLaunching() override {
    engine::Director::instance().runWithScene(first_());
    return true;
  }

 private:
  std::function<engine::Ptr<engine::Scene>()> first_;
};

void provideHost(std::function<void(const std::string&)> receive) {
  engine::jni::provideStaticMethod(game::kHostClass, game::kHostReceiveMethod, engine::jni::kStringArgumentSignature,
                                   std::move(receive));
}

}  // namespace

void InProcessGame::SetUp() {
  engine::Director::instance().reset();
  game::NDKHelper::selectorList.clear();
  auto& files = engine::FileUtils::instance();
  files.setAssetRoot(GLIMMORA_ASSET_DIR);
  for (const char* path : kSearchPaths) files.addSearchPath(path);
  std::filesystem::create_directories(dataDir());
  files.setWritablePath(dataDir().string());
  ASSERT_TRUE(engine::Settings::instance().open(dataDir().string()));
  provideHost([this](const std::string& text) { sent.push_back(text); });
}

void InProcessGame::TearDown() {
  engine::Director::instance().reset();
  game::useActivities({});
  engine::cancelScreenCaptures();
  provideHost(nullptr);
  game::NDKHelper::selectorList.clear();
  engine::Settings::instance().close();
  engine::SceneLoader::clearCache();
  engine::TextureCache::instance().removeAllTextures();
  engine::FileUtils::instance().reset();
}

scenario::Trace InProcessGame::play(const Run& run) {
  std::string text;
  for (const std::string& line : run.script) text += line + "\n";
  std::string error;
  std::optional<engine::Script> script = engine::parseScript(text, &error);
  EXPECT_TRUE(script) << error;
  if (!script) return {};

  const std::filesystem::path traceFile = dir_.path() / "trace.jsonl";
  EXPECT_TRUE(engine::trace::open(traceFile.string()));
  {
    LaunchScene app(run.firstScene);
    engine::FrameRunner runner(app, std::move(*script), run.seconds);
    const auto renderer = engine::FrameRenderer::createSoftware(960, 640);
    app.applicationDidFinishLaunching();
    while (runner.frame()) {
      if (run.everyFrame) run.everyFrame(runner.clock());
      if (renderer->wantsFrame()) renderer->drawFrame();
    }
    EXPECT_EQ(runner.exitStatus(), 0) << "a script line could not be played";
  }
  engine::trace::close();
  return scenario::Trace::read(traceFile);
}
