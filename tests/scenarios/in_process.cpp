/*
 * Runs one scene inside the test process, frame by frame under a script, and returns the trace it
 * left. SetUp points the engine's process-wide singletons at the assets and a private data
 * directory; play parses the script, launches one of two application wrappers and drives the frame
 * runner until it stops; TearDown puts the singletons back. As that state is shared by every test
 * in the process, whatever SetUp or play changes there needs its counterpart in TearDown.
 */
#include "in_process.hpp"

#include <memory>
#include <optional>

#include "engine/app/application.hpp"
#include "engine/app/launch_options.hpp"
#include "engine/automation/frame_runner.hpp"
#include "engine/automation/host_messages.hpp"
#include "engine/automation/script.hpp"
#include "engine/base/random.hpp"
#include "engine/base/trace.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/jni/jni_helper.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/storage/settings.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "engine/web/web_host.hpp"
#include "game/app/GameApp.hpp"
#include "game/app/OwnFiles.hpp"
#include "game/app/SearchPaths.hpp"
#include "game/bridge/NDKHelper.hpp"
#include "game/bridge/ReceiveMessage.hpp"
#include "game/bridge/SendMessageWithParams.hpp"

namespace {

using FirstScene = std::function<engine::Ptr<engine::Scene>()>;

// The first scene alone, with the search paths the game's start-up would set.
class LaunchScene : public engine::Application {
 public:
  explicit LaunchScene(FirstScene first) : first_(std::move(first)) {}
  bool applicationDidFinishLaunching() override {
    // The paths go in before first_() builds the scene, which may look up its files while it is
    // made.
    game::addAssetSearchPaths();
    engine::Director::instance().runWithScene(first_());
    return true;
  }

 private:
  FirstScene first_;
};

// Lets the whole start-up run, then swaps its scene for the one under test. An empty first_ leaves
// the start-up's own scene running.
class LaunchAfterStartUp : public game::GameApp {
 public:
  explicit LaunchAfterStartUp(FirstScene first) : first_(std::move(first)) {}
  bool applicationDidFinishLaunching() override {
    GameApp::applicationDidFinishLaunching();
    if (first_) engine::Director::instance().replaceScene(first_());
    return true;
  }

 private:
  FirstScene first_;
};

// Counts the node itself, then its descendants by recursion: a matching node with two matching
// children gives 3.
int countClass(const engine::Node& node, std::string_view className) {
  int count = node.className() == className;
  for (const auto& child : node.children()) count += countClass(*child, className);
  return count;
}

void provideHost(std::function<void(const std::string&)> receive) {
  engine::jni::provideStaticMethod(game::kHostClass, game::kHostReceiveMethod, engine::jni::kStringArgumentSignature,
                                   std::move(receive));
}

}  // namespace

bool InProcessGame::haveAssets() {
  return std::filesystem::exists(std::filesystem::path(GLIMMORA_ASSET_DIR) / "manifest.txt");
}

void InProcessGame::SetUp() {
  engine::Director::instance().reset();
  // Each game draws the sequence that a fresh process draws, whatever ran before it.
  engine::Random48::shared() = engine::Random48{};
  game::NDKHelper::selectorList.clear();
  auto& files = engine::FileUtils::instance();
  files.setAssetRoot(GLIMMORA_ASSET_DIR);
  // The directory has to exist before the settings are opened in it below.
  std::filesystem::create_directories(dataDir());
  files.setWritablePath(dataDir().string());
  // As the headless game does: pictures decode when a screenshot draws them.
  engine::TextureCache::instance().setDecoding(engine::TextureCache::Decoding::WhenRead);
  // A failure here returns at once: the test body is then skipped, but TearDown still runs.
  ASSERT_TRUE(engine::Settings::instance().open(dataDir().string()));
  // The lambda holds this fixture, so TearDown replaces it with an empty function before the
  // fixture is destroyed.
  provideHost([this](const std::string& text) { sent.push_back(text); });
  engine::setHostMessageHandler([](const std::string& text) { game::receiveMessage(text); });
}

void InProcessGame::TearDown() {
  // Scenes go first, while the settings, files and textures they may still use are in place.
  engine::Director::instance().reset();
  game::useActivities({});
  engine::cancelScreenCaptures();
  engine::setHostMessageHandler(nullptr);
  engine::web::setDesktop(false);
  engine::setLaunchOptions({});
  provideHost(nullptr);
  game::NDKHelper::selectorList.clear();
  engine::Settings::instance().close();
  engine::SceneLoader::clearCache();
  engine::TextureCache::instance().removeAllTextures();
  engine::TextureCache::instance().setDecoding(engine::TextureCache::Decoding::Ahead);
  engine::FileUtils::instance().reset();
}

scenario::Trace InProcessGame::play(const Run& run) {
  std::string text;
  for (const std::string& line : run.script) text += line + "\n";
  std::string error;
  std::optional<engine::Script> script = engine::parseScript(text, &error, game::ownDataFiles());
  // ASSERT needs a void function, so a bad script is reported here and then ends the play with an
  // empty trace; exitStatus_ stays -1.
  EXPECT_TRUE(script) << error;
  if (!script) return {};

  const std::filesystem::path traceFile = dir_.path() / "trace.jsonl";
  EXPECT_TRUE(engine::trace::open(traceFile.string()));
  // Both options are set before the application exists, so its start-up already sees them.
  engine::web::setDesktop(run.desktopWeb);
  engine::setLaunchOptions({.phoneFlow = run.phoneFlow});
  {
    std::unique_ptr<engine::Application> app;
    if (run.afterStartUp) {
      app = std::make_unique<LaunchAfterStartUp>(run.firstScene);
    } else {
      app = std::make_unique<LaunchScene>(run.firstScene);
    }
    // The runner is given the app by reference; locals are destroyed in reverse order, so the app
    // outlives it.
    engine::FrameRunner runner(*app, std::move(*script), run.seconds);
    const auto renderer = engine::FrameRenderer::createSoftware(960, 640);
    app->applicationDidFinishLaunching();
    while (runner.frame()) {
      if (run.everyFrame) run.everyFrame(runner.clock());
      // everyFrame has run by now, so it also sees the frames that are not drawn.
      if (!renderer->wantsFrame()) continue;
      renderer->drawFrame();
      renderer->finishCaptures();
    }
    exitStatus_ = runner.exitStatus();
    EXPECT_EQ(exitStatus_, 0) << "a script line could not be played";
    engine::trace::exit(exitStatus_);
  }
  engine::trace::close();
  // Read only after the close, when the whole trace is in the file.
  return scenario::Trace::read(traceFile);
}

int InProcessGame::nodesOfClass(std::string_view className) {
  const engine::Scene* scene = engine::Director::instance().runningScene();
  return scene ? countClass(*scene, className) : 0;
}
