/*
 * Runs one scripted session on the engine's process-wide singletons and hands back its exit status
 * and trace. The script is parsed first; then files, settings, trace and host handlers are set up,
 * the application is stepped frame by frame, and the globals are put back so that another run can
 * follow in the same process. Events travel through a trace file in the result's own temporary
 * folder.
 */
#include "scenarios/stage_runner.hpp"

#include <gtest/gtest.h>

#include "engine/automation/frame_runner.hpp"
#include "engine/automation/host_messages.hpp"
#include "engine/base/trace.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/jni/jni_helper.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/scene/director.hpp"
#include "engine/storage/settings.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "engine/web/web_host.hpp"
#include "game/bridge/ReceiveMessage.hpp"
#include "game/bridge/SendMessageWithParams.hpp"

namespace stage {

namespace fs = std::filesystem;

bool haveAssets() { return fs::exists(fs::path(GLIMMORA_ASSET_DIR) / "manifest.txt"); }

Result play(const Run& run) {
  Result result;
  std::string text;
  for (const std::string& line : run.script) text += line + "\n";
  std::string error;
  std::optional<engine::Script> script = engine::parseScript(text, &error);
  // A bad script returns before any global is touched, with status still -1, so there is nothing
  // to undo.
  if (!script) {
    ADD_FAILURE() << "script: " << error;
    return result;
  }

  auto& director = engine::Director::instance();
  auto& files = engine::FileUtils::instance();
  director.reset();
  files.reset();
  engine::SceneLoader::clearCache();
  files.setAssetRoot(GLIMMORA_ASSET_DIR);
  files.setWritablePath(result.dataDir().string());
  engine::Settings::instance().open(result.dataDir().string());
  engine::trace::open((result.dir.path() / "trace.jsonl").string());
  engine::web::setDesktop(run.desktopWeb);
  engine::setHostMessageHandler([](const std::string& message) { game::receiveMessage(message); });
  engine::jni::provideStaticMethod(game::kHostClass, game::kHostReceiveMethod, engine::jni::kStringArgumentSignature,
                                   [](const std::string&) {});
  {
    // This scope ends the application, runner and renderer before the settings and the trace are
    // closed.
    StageApp app(run.kind);
    engine::FrameRunner runner(app, std::move(*script), run.seconds);
    const auto renderer = engine::FrameRenderer::createSoftware(960, 640);
    app.applicationDidFinishLaunching();
    while (runner.frame()) {
      if (renderer->wantsFrame()) renderer->drawFrame();
    }
    result.status = runner.exitStatus();
    engine::trace::exit(result.status);
    // The scenes go while the application still exists, after the exit event has been written.
    director.reset();
  }
  engine::jni::provideStaticMethod(game::kHostClass, game::kHostReceiveMethod, engine::jni::kStringArgumentSignature,
                                   nullptr);
  engine::setHostMessageHandler(nullptr);
  engine::web::setDesktop(false);
  engine::trace::close();
  engine::Settings::instance().close();
  files.reset();
  engine::SceneLoader::clearCache();
  // Read only after the trace is closed, when the file is complete.
  result.trace = scenario::Trace::read(result.dir.path() / "trace.jsonl");
  return result;
}

}  // namespace stage
