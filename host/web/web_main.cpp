// The browser host. The page (web/pre.js) has filled /data from the browser's
// storage and fetched the script that its address names before main() runs;
// its arguments are pairs of a name and a value. The game then runs from the
// page's animation frames, one director step per 1/30 s.
#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/app/launch_options.hpp"
#include "engine/app/window.hpp"
#include "engine/audio/audio_engine.hpp"
#include "engine/automation/frame_runner.hpp"
#include "engine/automation/host_messages.hpp"
#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/scene/director.hpp"
#include "engine/storage/settings.hpp"
#include "engine/web/web_host.hpp"
#include "game/app/NativeInit.hpp"
#include "game/bridge/ReceiveMessage.hpp"
#include "host_peer.hpp"
#include "web/page.hpp"

namespace {

constexpr int kBadInput = 2;
constexpr int kFailure = 1;
constexpr const char* kAssets = "/assets";
constexpr const char* kDataDir = "/data";
constexpr const char* kPhotoFolder = "/data/photos";

using PageArguments = std::map<std::string, std::string>;

PageArguments readArguments(int argc, char** argv) {
  PageArguments arguments;
  for (int i = 1; i + 1 < argc; i += 2) arguments[argv[i]] = argv[i + 1];
  return arguments;
}

std::string argument(const PageArguments& arguments, const std::string& name) {
  const auto it = arguments.find(name);
  return it != arguments.end() ? it->second : std::string();
}

// Everything the frames need, alive from the first frame to the last.
struct Session {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::FrameRenderer> renderer;
  engine::Application* app = nullptr;
  std::unique_ptr<host::HostPeer> peer;
  std::unique_ptr<engine::FrameRunner> runner;
  double nextDue = -1;  // page milliseconds; negative before the first frame
};

// The scenes go while the application, the runner's clock and the renderer still exist.
void end(Session* session, int status) {
  emscripten_cancel_main_loop();
  engine::trace::exit(status);
  engine::Director::instance().reset();
  engine::AudioEngine::instance().closeDevice();
  session->runner.reset();
  session->peer.reset();
  engine::trace::close();
  engine::Settings::instance().close();
  host::page::ended(status);
}

// Animation frames come at the display's rate; a director step is due every
// 1/30 s. A frame up to a quarter step early counts as on time, so a 60 Hz
// display steps on every other frame; a page that fell far behind (a hidden
// tab) counts afresh instead of racing to catch up.
bool stepDue(Session& session) {
  constexpr double kMaxStepsBehind = 3;
  const double step = engine::Director::instance().animationInterval() * 1000;
  const double now = emscripten_get_now();
  if (session.nextDue >= 0 && now < session.nextDue - step / 4) return false;
  if (session.nextDue < 0 || now > session.nextDue + kMaxStepsBehind * step) session.nextDue = now;
  session.nextDue += step;
  return true;
}

void frame(void* data) {
  auto* session = static_cast<Session*>(data);
  if (!stepDue(*session)) return;
  if (session->window->pollEvents(*session->app) && session->runner->frame()) {
    // The page's step and drawing share one animation frame: a part of it that
    // leaves room for drawing goes to copying pictures ahead.
    constexpr double kUploadAheadSeconds = 0.004;
    session->renderer->prepareAhead(kUploadAheadSeconds);
    session->renderer->drawFrame();
    return;
  }
  end(session, session->runner->exitStatus());
}

// A photo kept in the browser's storage is offered as a download too.
void photoSaved(const std::filesystem::path& saved) {
  engine::FileUtils::instance().writableFilesChanged();
  host::page::offerDownload(saved.string(), saved.filename().string());
}

std::optional<engine::Script> loadScript(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto script = engine::parseScript(text.str(), &error);
  if (!script) error = "script " + path + ", " + error;
  return script;
}

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "glimmora: %s\n", message.c_str());
  host::page::ended(status);
  return status;
}

int run(const PageArguments& arguments) {
  // Named by the page: what went wrong fetching the script.
  if (const std::string problem = argument(arguments, "script-error"); !problem.empty()) return fail(kBadInput, problem);
  engine::Script script;
  const std::string scriptFile = argument(arguments, "script");
  if (!scriptFile.empty()) {
    std::string error;
    auto parsed = loadScript(scriptFile, error);
    if (!parsed) return fail(kBadInput, error);
    script = std::move(*parsed);
  }
  auto& files = engine::FileUtils::instance();
  files.setAssetRoot(kAssets);
  files.setWritablePath(kDataDir);
  engine::setLaunchOptions({.promoUrl = argument(arguments, "promo-url"), .privacyUrl = argument(arguments, "privacy-url")});
  engine::Settings::instance().open(kDataDir);
  if (const std::string trace = argument(arguments, "trace"); !trace.empty() && !engine::trace::open(trace)) {
    return fail(kBadInput, "cannot write the trace to " + trace);
  }
  engine::setHostMessageHandler([](const std::string& text) { game::receiveMessage(text); });

  auto* session = new Session;  // lives as long as the page
  session->app = game::nativeInit();
  // No advertisements here: the child's path, as on the desktop.
  session->peer = std::make_unique<host::HostPeer>(host::HostPeer::Mode::Window, false, kPhotoFolder, photoSaved);
  session->runner = std::make_unique<engine::FrameRunner>(*session->app, std::move(script), 0);
  std::string error;
  session->window = engine::Window::create({}, &error);
  if (!session->window) return fail(kFailure, "cannot show the game in the page: " + error);
  session->renderer = engine::FrameRenderer::createForWindow(*session->window);
  if (!session->renderer) return fail(kFailure, "cannot draw in the page's canvas");
  // The browser holds the sound until the first touch, then SDL resumes it.
  engine::AudioEngine::instance().openDevice();
  engine::web::setDesktop(true);
  if (!session->app->applicationDidFinishLaunching()) return fail(kFailure, "the game failed to launch");
  host::page::started();
  emscripten_set_main_loop_arg(frame, session, 0, false);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return run(readArguments(argc, argv)); }
