// The desktop host: reads the flags, prepares files, settings and the trace,
// launches the game and runs it in a window or headless.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/app/launch_options.hpp"
#include "engine/app/window.hpp"
#include "engine/audio/audio_engine.hpp"
#include "engine/automation/host_messages.hpp"
#include "engine/automation/frame_runner.hpp"
#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "engine/files/data_dir_lock.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/net/downloader.hpp"
#include "engine/net/transfers.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/storage/settings.hpp"
#include "engine/web/web_host.hpp"
#include "flags.hpp"
#include "frame_log.hpp"
#include "game/app/NativeInit.hpp"
#include "game/app/OwnFiles.hpp"
#include "game/bridge/ReceiveMessage.hpp"
#include "host_peer.hpp"

namespace {

constexpr int kBadInput = 2;
constexpr int kFailure = 1;
// The desktop entry that the installation puts in place, and the window's icon
// among the sizes it gives the desktop.
constexpr const char* kAppId = "com.zorvik.glimmora";
constexpr const char* kIcon = "icons/hicolor/256x256/apps/com.zorvik.glimmora.png";

// How long a window in the background sleeps at most between two looks at
// its script and its transfers.
constexpr double kBackgroundWakeSeconds = 0.25;
// How long copying one picture ahead may take at most once it has begun: a
// full-screen one under a software rasterizer.
constexpr double kUploadMarginSeconds = 0.003;

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "glimmora: %s\n", message.c_str());
  return status;
}

// Empty when there is no home to put it in.
std::string defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/glimmora";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.local/share/glimmora";
  return {};
}

// A script never writes into the player's own pictures: headless photos stay
// in the data directory unless the flag says otherwise. Empty: the desktop's.
std::filesystem::path picturesDir(const host::HostFlags& flags, const std::string& dataDir) {
  if (!flags.picturesDir.empty()) return std::filesystem::absolute(flags.picturesDir).lexically_normal();
  if (flags.headless) return std::filesystem::path(dataDir) / "pictures";
  return {};
}

// An installed binary finds the content next to itself, wherever the
// installation was put; one in the build tree uses the build's folder.
std::string defaultAssets() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path installed = (self.parent_path() / GLIMMORA_INSTALLED_ASSETS).lexically_normal();
    if (std::filesystem::is_regular_file(installed / "manifest.txt", ec)) return installed.string();
  }
  return GLIMMORA_DEFAULT_ASSETS;
}

std::optional<engine::Script> loadScript(const std::string& path, std::string& error) {
  if (path.empty()) return engine::Script{};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read script " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto script = engine::parseScript(text.str(), &error, game::ownDataFiles());
  if (!script) error = "script " + path + ", " + error;
  return script;
}

// The scenes go while the application, the runner's clock and the renderer still exist.
int finish(int status) {
  engine::trace::exit(status);
  engine::Director::instance().reset();
  return status;
}

void showPeer(engine::FrameRenderer& renderer, const host::HostPeer& peer) {
  renderer.setOverlay([&peer](engine::Renderer& r) { peer.drawOverlay(r); });
}

int runHeadless(engine::Application& app, engine::FrameRunner& runner, const host::HostPeer& peer) {
  const engine::Size size = engine::Director::instance().designSize();
  const auto renderer = engine::FrameRenderer::createSoftware(int(size.width), int(size.height));
  if (!renderer) return finish(fail(kFailure, "cannot create the software renderer"));
  showPeer(*renderer, peer);
  // Only screenshots draw: pictures are decoded when one needs them.
  engine::TextureCache::instance().setDecoding(engine::TextureCache::Decoding::WhenRead);
  if (!app.applicationDidFinishLaunching()) return finish(fail(kFailure, "the game failed to launch"));
  using Clock = std::chrono::steady_clock;
  const auto frameTime = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(engine::Director::instance().animationInterval()));
  for (auto frameStart = Clock::now(); runner.frame(); frameStart = Clock::now()) {
    // Nothing looks at a headless frame unless a capture waits for one.
    if (renderer->wantsFrame()) {
      renderer->drawFrame();
      renderer->finishCaptures();
    }
    // As fast as the machine allows, but never faster than a transfer in flight moves.
    engine::net::waitForTransfers(frameStart + frameTime);
  }
  return finish(runner.exitStatus());
}

int runWindow(engine::Application& app, engine::FrameRunner& runner, const host::HostPeer& peer,
              engine::WindowOptions options, const std::string& frameTimes) {
  host::FrameLog frameLog;
  if (!frameLog.open(frameTimes)) return finish(fail(kBadInput, "cannot write frame times to " + frameTimes));
  options.iconPath = engine::FileUtils::instance().assetRoot() + "/" + kIcon;
  options.appId = kAppId;
  std::string error;
  const auto window = engine::Window::create(options, &error);
  if (!window) return finish(fail(kFailure, "cannot open a window: " + error + "; use --headless to play without one"));
  const auto renderer = engine::FrameRenderer::createForWindow(*window);
  if (!renderer) return finish(fail(kFailure, "cannot create a renderer for the window"));
  showPeer(*renderer, peer);
  // A person is watching: sound through the speakers, pages and links to the desktop.
  engine::AudioEngine::instance().openDevice();
  engine::web::setDesktop(true);
  if (!app.applicationDidFinishLaunching()) return finish(fail(kFailure, "the game failed to launch"));
  engine::FramePacer pacer;
  for (frameLog.stepStarts(); window->pollEvents(app) && runner.frame(); frameLog.stepStarts()) {
    // In the background the scene stands still: the game sleeps until the desktop says something.
    if (window->inBackground()) {
      window->waitForEvents(kBackgroundWakeSeconds);
      continue;
    }
    frameLog.stepEnds();
    // What the step left of the frame copies pictures ahead, short of a margin
    // for the last copy; then the frame waits until it is due and is drawn.
    renderer->prepareAhead(pacer.secondsLeft() - kUploadMarginSeconds);
    pacer.wait(engine::Director::instance().animationInterval());
    frameLog.drawStarts();
    renderer->drawFrame();
    frameLog.presented(engine::Director::instance().time());
  }
  const int status = finish(runner.exitStatus());
  engine::AudioEngine::instance().closeDevice();
  return status;
}

int run(const host::HostFlags& flags) {
  std::string error;
  auto script = loadScript(flags.script, error);
  if (!script) return fail(kBadInput, error);

  std::error_code ec;
  if (!flags.assets.empty() && !std::filesystem::is_directory(flags.assets, ec)) {
    return fail(kBadInput, "--assets " + flags.assets + " is not a directory");
  }
  const std::string given = flags.dataDir.empty() ? defaultDataDir() : flags.dataDir;
  if (given.empty()) return fail(kBadInput, "no data directory: set XDG_DATA_HOME or HOME, or pass --data-dir");
  // Absolute, so that the paths the game hands on (traces, file addresses) stand on their own.
  const std::string dataDir = std::filesystem::absolute(given).lexically_normal().string();
  std::filesystem::create_directories(dataDir, ec);
  if (!std::filesystem::is_directory(dataDir, ec)) return fail(kFailure, "cannot create data directory " + dataDir);
  // One game per data directory, held until the process ends: a second copy would fight over the settings.
  engine::DataDirLock lock;
  const engine::DataDirLock::Outcome held = lock.acquire(dataDir);
  if (held == engine::DataDirLock::Outcome::HeldElsewhere) {
    return fail(kBadInput, "the game is already running with the data directory " + dataDir);
  }
  if (held == engine::DataDirLock::Outcome::Held) engine::Downloader::removeLeftovers(dataDir);

  auto& files = engine::FileUtils::instance();
  files.setAssetRoot(flags.assets.empty() ? defaultAssets()
                                          : std::filesystem::absolute(flags.assets).lexically_normal().string());
  files.setWritablePath(dataDir);
  engine::setLaunchOptions(flags.launch);
  engine::Settings::instance().open(dataDir);
  if (flags.verbose) engine::setLogTerminalLevel(engine::LogPriority::Debug);
  if (!flags.trace.empty() && !engine::trace::open(flags.trace)) {
    return fail(kBadInput, "cannot write trace file " + flags.trace);
  }
  engine::logDebug("host", "assets in " + files.assetRoot());

  // Messages from the host side, the script's "host" lines among them, enter the game's bridge here.
  engine::setHostMessageHandler([](const std::string& text) { game::receiveMessage(text); });
  int status;
  {
    engine::Application& app = *game::nativeInit();
    const host::HostPeer peer(flags.headless ? host::HostPeer::Mode::Headless : host::HostPeer::Mode::Window,
                              flags.adPlaceholders, picturesDir(flags, dataDir));
    engine::FrameRunner runner(app, std::move(*script), flags.seconds);
    status = flags.headless ? runHeadless(app, runner, peer) : runWindow(app, runner, peer, flags.window, flags.frameTimes);
  }
  engine::trace::close();
  engine::Settings::instance().close();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const host::ParsedFlags parsed = host::parseFlags(argc, argv);
  switch (parsed.outcome) {
    case host::ParsedFlags::Outcome::Help: std::fputs(host::usage(), stdout); return 0;
    case host::ParsedFlags::Outcome::Error:
      std::fprintf(stderr, "glimmora: %s\nTry 'glimmora --help'.\n", parsed.error.c_str());
      return kBadInput;
    case host::ParsedFlags::Outcome::Run: break;
  }
  return run(parsed.flags);
}
