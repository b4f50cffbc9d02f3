// Frame time of a busy screen: a full-screen background, 300 rotated and scaled
// sprites and an additive particle system holding 500 particles, drawn through
// the engine (scene graph, draw order, FrameRenderer) and, in the same loop, the same quads
// drawn with bare SDL calls (SDL_RenderCopyExF per quad). The counters give both
// in milliseconds per frame and their ratio. The window case needs a display:
// run it under tests/support/with-xvfb.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/app/window.hpp"
#include "engine/base/random.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"

namespace {

using namespace engine;

constexpr double kDesignW = 960, kDesignH = 640;
// The order matters: these values index kPictureNames, Stage's images and BareSdl's textures
// alike. PictureCount stays last, as it gives the array sizes.
enum Picture { Background, Ball, Spark, PictureCount };
const char* const kPictureNames[PictureCount] = {"background.png", "ball.png", "spark.png"};

// One rectangle as both ways of drawing must show it. Positions have y going up from the bottom
// edge; BareSdl::drawFrame flips them for SDL.
struct Quad {
  Picture picture;
  Vec2 centre;  // design points
  Size size;    // after scaling
  double rotation;
  Color colour;
};

// A picture whose alpha falls off from the centre, in the given colour.
Image softDisc(int side, Color colour) {
  Image image{side, side, std::vector<std::uint8_t>(std::size_t(side) * side * 4)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Distance from the middle as a fraction of the half side, taken at the pixel's centre. With
      // side 64, pixel (32, 32) gives 0.022 and alpha 249; the corner (0, 0) gives 1.39, which the
      // clamp below turns into alpha 0.
      const double r = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) / (side / 2.0);
      std::uint8_t* p = image.pixel(x, y);
      p[0] = colour.r, p[1] = colour.g, p[2] = colour.b;
      p[3] = std::uint8_t(std::clamp(1.0 - r, 0.0, 1.0) * 255);
    }
  }
  return image;
}

Image gradient(int w, int h) {
  Image image{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      // Integer arithmetic keeps each channel within a byte: at 960 x 640 red runs from 200 to 254
      // and green from 180 to 219.
      p[0] = std::uint8_t(200 + 55 * x / w), p[1] = std::uint8_t(180 + 40 * y / h), p[2] = 230, p[3] = 255;
    }
  }
  return image;
}

std::vector<Quad> busyScreen() {
  Random48 random;
  // Dividing by 2^31 turns a draw below 2^31 into a fraction under 1. For the side, a draw of 2^30
  // gives a factor of 1.0 and a 64-point ball; the range is 32 to 96.
  const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * (random.next() / 2147483648.0); };
  // The background comes first because list order is drawing order, and it would cover the balls
  // anywhere later.
  std::vector<Quad> quads{{Background, {kDesignW / 2, kDesignH / 2}, {kDesignW, kDesignH}, 0, {255, 255, 255, 255}}};
  for (int i = 0; i < 300; ++i) {
    const double side = 64 * uniform(0.5, 1.5);
    quads.push_back({Ball, {uniform(0, kDesignW), uniform(0, kDesignH)}, {side, side}, uniform(0, 360),
                     {255, 255, 255, 255}});
  }
  return quads;
}

// 500 long-lived particles spread over the screen, 8 to 24 points, additive.
constexpr const char* kSparksPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>500</integer>
  <key>duration</key><integer>-1</integer>
  <key>emissionRate</key><integer>3000</integer>
  <key>particleLifespan</key><integer>1000</integer>
  <key>speed</key><integer>0</integer>
  <key>sourcePositionVariancex</key><integer>480</integer>
  <key>sourcePositionVariancey</key><integer>320</integer>
  <key>startParticleSize</key><integer>16</integer><key>startParticleSizeVariance</key><integer>8</integer>
  <key>rotationStart</key><integer>180</integer><key>rotationStartVariance</key><integer>180</integer>
  <key>startColorGreen</key><real>0.7</real><key>startColorVarianceGreen</key><real>0.3</real>
  <key>startColorBlue</key><real>0.7</real><key>startColorVarianceBlue</key><real>0.3</real>
  <key>startColorAlpha</key><real>0.8</real>
  <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
  <key>textureFileName</key><string>spark.png</string>
</dict></plist>
)";

// Clamped before scaling, since a value outside 0 to 1 would wrap in the byte: 0.8 gives 204, and
// 1.3 gives 255.
std::uint8_t channel(double unit) { return std::uint8_t(std::lround(std::clamp(unit, 0.0, 1.0) * 255)); }

// The busy screen as a running scene, with its pictures in a directory of its own.
class Stage {
 public:
  // The process id in the name keeps runs at the same time out of each other's files. The member
  // initialisers have already filled quads_ with the background and balls when this body starts.
  Stage() : dir_(std::filesystem::temp_directory_path() / ("glimmora-render-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    images_ = {gradient(int(kDesignW), int(kDesignH)), softDisc(64, {250, 140, 190, 255}),
               softDisc(16, {255, 240, 160, 255})};
    for (int i = 0; i < PictureCount; ++i) savePng(images_[i], (dir_ / kPictureNames[i]).string());
    std::ofstream(dir_ / "sparks.plist") << kSparksPlist;
    // The root must point at the new directory before any sprite or particle system is created, as
    // they name their files without a path.
    FileUtils::instance().setAssetRoot(dir_.string());
    Director::instance().reset();
    auto scene = Scene::create();
    for (const Quad& q : quads_) {
      auto sprite = Sprite::create(kPictureNames[q.picture]);
      sprite->setPosition(q.centre);
      sprite->setRotation(q.rotation);
      // One factor from the width serves both axes, which fits because each quad keeps its
      // picture's proportions. A 96-point ball from a 64-point picture gets 1.5.
      sprite->setScale(q.size.width / sprite->contentSize().width);
      scene->addChild(sprite);
    }
    auto sparks = ParticleSystem::create("sparks.plist");
    sparks->setPosition({kDesignW / 2, kDesignH / 2});
    scene->addChild(sparks);
    // The scene has to be running first, because the loop below fills the emitter by stepping the
    // director. It ends only once 500 particles are alive, so the plist's maximum and lifespan
    // must allow that many at once.
    Director::instance().runWithScene(scene);
    while (sparks->particles().size() < 500) Director::instance().mainLoop();
    // Copies the particles as they stand now. The copy matches the engine's picture only while
    // nobody steps the director again, and compareFrames only draws.
    for (const Particle& p : sparks->particles()) {
      quads_.push_back({Spark, p.position, {p.size, p.size}, p.rotation,
                        {channel(p.r), channel(p.g), channel(p.b), channel(p.a)}});
    }
  }
  ~Stage() {
    // The scene is dropped before the texture cache and the files. Both benchmarks use the same
    // directory and file names in one process, so cached pictures must not outlive their Stage.
    Director::instance().reset();
    TextureCache::instance().removeAllTextures();
    FileUtils::instance().reset();
    std::filesystem::remove_all(dir_);
  }
  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<Image>& images() const { return images_; }

 private:
  std::filesystem::path dir_;
  std::vector<Image> images_;
  std::vector<Quad> quads_ = busyScreen();
};

// The same quads, one SDL call each, with exact fit done by hand.
class BareSdl {
 public:
  // Keeps a reference to the stage's quads and borrows the renderer, so both must outlive this
  // object.
  BareSdl(SDL_Renderer* renderer, const Stage& stage) : renderer_(renderer), quads_(stage.quads()) {
    for (int i = 0; i < PictureCount; ++i) {
      const Image& image = stage.images()[i];
      textures_[i] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                       image.height);
      SDL_UpdateTexture(textures_[i], nullptr, image.rgba.data(), image.width * 4);
      SDL_SetTextureScaleMode(textures_[i], SDL_ScaleModeLinear);
      // Only the sparks add to what lies beneath, as the engine's particle system does.
      SDL_SetTextureBlendMode(textures_[i], i == Spark ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
  }
  ~BareSdl() {
    // Must run while the renderer still exists, because destroying an SDL renderer frees its
    // textures too.
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
  }

  void drawFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Each axis has its own scale, so the design area fills the output: 1920 x 1280 pixels give 2
    // and 2.
    const double sx = w / kDesignW, sy = h / kDesignH;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Quad& q : quads_) {
      SDL_Texture* t = textures_[q.picture];
      // Quads share textures and SDL keeps the last modulation, so colour and alpha are set again
      // for each one.
      SDL_SetTextureColorMod(t, q.colour.r, q.colour.g, q.colour.b);
      SDL_SetTextureAlphaMod(t, q.colour.a);
      // SDL wants the top left corner with y going down. At scale 1, a 64-point ball centred at
      // (100, 600) gets x 68 and y 640 - 600 - 32 = 8.
      const SDL_FRect dst{float((q.centre.x - q.size.width / 2) * sx),
                          float((kDesignH - q.centre.y - q.size.height / 2) * sy), float(q.size.width * sx),
                          float(q.size.height * sy)};
      SDL_RenderCopyExF(renderer_, t, nullptr, &dst, q.rotation, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Renderer* renderer_;
  const std::vector<Quad>& quads_;
  SDL_Texture* textures_[PictureCount] = {};
};

// Engine frame and bare frame in turn; the benchmark's time is the engine's.
void compareFrames(benchmark::State& state, FrameRenderer& engine, BareSdl& bare) {
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, bareSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    engine.drawFrame();
    const auto t1 = Clock::now();
    bare.drawFrame();
    const auto t2 = Clock::now();
    const double e = std::chrono::duration<double>(t1 - t0).count();
    engineSeconds += e;
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    // Takes effect because both benchmarks are registered with UseManualTime.
    state.SetIterationTime(e);
  }
  using benchmark::Counter;
  // kAvgIterations divides the total by the iteration count: 2 s over 400 frames shows as 5 ms.
  state.counters["engine_ms"] = Counter(engineSeconds * 1e3, Counter::kAvgIterations);
  state.counters["bare_sdl_ms"] = Counter(bareSeconds * 1e3, Counter::kAvgIterations);
  // Above 1 the engine is the slower one; 0 stands for no bare time measured.
  state.counters["ratio"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
  state.counters["batches"] = double(engine.lastFrameStats().batches);
}

void BM_SoftwareFrame(benchmark::State& state) {
  Stage stage;
  auto engine = FrameRenderer::createSoftware(int(kDesignW), int(kDesignH));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(kDesignW), int(kDesignH), 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner scope destroys the bare textures before their renderer goes; the surface goes
    // last, since the renderer draws into it.
    BareSdl bare(target, stage);
    compareFrames(state, *engine, bare);
  }
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowFrame(benchmark::State& state) {
  std::string error;
  const auto window = Window::create({.title = "render bench", .width = int(kDesignW), .height = int(kDesignH)}, &error);
  // Without a display this case is skipped with the window's error, and the others still run.
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto* sdlWindow = static_cast<SDL_Window*>(window->nativeHandle());
  Stage stage;
  auto engine = FrameRenderer::createForWindow(*window);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(SDL_GetRenderer(sdlWindow), &info);
  // The label names the SDL backend; info starts zeroed, so a failed query leaves the name null
  // and shows "?".
  state.SetLabel(info.name ? info.name : "?");
  // Declared last and so destroyed first, ahead of the engine's renderer, the stage and the
  // window.
  BareSdl bare(SDL_GetRenderer(sdlWindow), stage);
  compareFrames(state, *engine, bare);
}
BENCHMARK(BM_WindowFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
