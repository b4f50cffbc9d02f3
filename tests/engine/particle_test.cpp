/*
 * Writes small particle plists into a test folder, loads them through ParticleSystem::create and
 * steps the scene frame by frame to check emission, motion, ageing, stopping and broken files. A
 * test names just the keys it cares about; plist() fills in the rest, and Particles::system()
 * writes the file, loads it and adds the result to the scene so that runFrames() advances it. The
 * expected counts rest on 30 frames per second: at the default rate of 30, one frame emits one
 * particle. Flights and broken files run as parameterised cases on the same fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "asset_fixture.hpp"
#include "engine/base/random.hpp"
#include "engine/base/trace.hpp"
#include "engine/nodes/particle_system.hpp"

using namespace engine;

namespace {

using Keys = std::map<std::string, double>;

// A plist with the given numbers on top of a still, long-lived, steady emitter.
std::string plist(const Keys& overrides, const std::string& texture = "") {
  Keys keys{{"maxParticles", 50},   {"duration", -1},      {"emitterType", 0},        {"emissionRate", 30},
            {"particleLifespan", 1}, {"angle", 0},         {"speed", 0},              {"startParticleSize", 8},
            {"finishParticleSize", -1}, {"blendFuncSource", 770}, {"blendFuncDestination", 771}};
  // An override replaces the default of the same name, and a new name is added. The map holds a
  // key once, so the plist never has duplicates.
  for (const auto& [k, v] : overrides) keys[k] = v;
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [k, v] : keys) {
    // Whole numbers become integer elements and others real ones, so the reader meets both kinds.
    const bool whole = v == std::floor(v);
    text += "  <key>" + k + "</key>" + (whole ? "<integer>" : "<real>") + std::to_string(whole ? double(long(v)) : v);
    // std::to_string gives six decimals, so 50 arrives as "50.000000". Cutting the trailing zeros
    // leaves "50.", and the next line drops the point. The point stops the cut, which is why 50
    // does not shrink to 5.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    text += whole ? "</integer>\n" : "</real>\n";
  }
  if (!texture.empty()) text += "  <key>textureFileName</key><string>" + texture + "</string>\n";
  return text + "</dict>\n</plist>\n";
}

class Particles : public AssetTest {
 protected:
  Ptr<ParticleSystem> system(const Keys& keys, const std::string& texture = "") {
    // The name is the same for every call, so a second call in a test overwrites the first file.
    writeText("fx.plist", plist(keys, texture));
    auto s = ParticleSystem::create("fx.plist");
    scene->addChild(s);
    return s;
  }
  // "particle" log lines in the trace while fn runs.
  template <class Fn>
  int particleLogLines(Fn fn) {
    const auto path = root / "trace.jsonl";
    EXPECT_TRUE(trace::open(path.string()));
    fn();
    // Closed before reading, so that the lines written by fn are in the file. A line counts once
    // however often the word occurs in it.
    trace::close();
    std::ifstream in(path);
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find("\"particle\"") != std::string::npos;
    return count;
  }
};

// Compares exactly, without tolerance, because equal runs must give equal bits. The size check
// returns early, which keeps the loop from indexing past the end of b.
void expectSame(const std::vector<Particle>& a, const std::vector<Particle>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].size, b[i].size);
    EXPECT_EQ(a[i].rotation, b[i].rotation);
    EXPECT_EQ(a[i].a, b[i].a);
  }
}

}  // namespace

// Two pictures share the name spark.png, 16 and 4 pixels wide. The width of 16 at the end proves
// that the one in the plist's own folder was taken, not the one in the root.
TEST_F(Particles, ReadTheFileAndFindTheirPictureBesideIt) {
  writePng("fx/spark.png", 16, 16);
  writePng("spark.png", 4, 4);
  writeText("fx/burst.plist", plist({{"blendFuncDestination", 1}, {"maxParticles", 12}}, "spark.png"));
  auto s = ParticleSystem::create("fx/burst.plist");
  EXPECT_TRUE(s->isLoaded());
  EXPECT_TRUE(s->isActive());
  EXPECT_EQ(s->config().maxParticles, 12);
  EXPECT_EQ(s->blendMode(), BlendMode::Additive);
  ASSERT_NE(s->texture(), nullptr);
  EXPECT_EQ(s->texture()->width(), 16);
}

// Ten frames at 30 per second give 10 particles. Forty frames would give 40, but the maximum holds
// them at 20. The life of 5 seconds is 150 frames, so no death disturbs the count.
TEST_F(Particles, EmitAtTheirRateUpToTheirMaximum) {
  auto s = system({{"emissionRate", 30}, {"maxParticles", 20}, {"particleLifespan", 5}});
  runFrames(10);
  EXPECT_EQ(s->particles().size(), 10u);
  runFrames(30);
  EXPECT_EQ(s->particles().size(), 20u);
}

TEST_F(Particles, AreTheSameEveryRunAndLeaveTheSharedGeneratorAlone) {
  const Keys keys{{"angleVariance", 180}, {"speed", 80}, {"speedVariance", 40}, {"sourcePositionVariancex", 30},
                  {"startParticleSizeVariance", 4}, {"rotationEndVariance", 90}, {"startColorVarianceAlpha", 0.5}};
  // A copy, taken before the systems exist. If they drew from the shared generator it would run
  // ahead of this copy, and the two next() values below would differ.
  Random48 shared = Random48::shared();
  auto one = system(keys);
  auto two = system(keys);
  runFrames(20);
  ASSERT_FALSE(one->particles().empty());
  expectSame(one->particles(), two->particles());
  EXPECT_EQ(Random48::shared().next(), shared.next());
  // Guards against a hollow pass: particles that all sat in one place would make the comparison
  // above prove little.
  EXPECT_NE(one->particles()[0].position, one->particles()[1].position);
}

// A life of 0.5 seconds is 15 frames. After 11 frames the oldest particle is still alive, so the
// count must not change. The youngest was born in frame 10 and is gone by frame 25, which is 10 +
// 1 + 14.
TEST_F(Particles, StopEmittingButLetTheLiveOnesFinish) {
  auto s = system({{"particleLifespan", 0.5}});
  runFrames(10);
  const std::size_t live = s->particles().size();
  s->stopSystem();
  EXPECT_FALSE(s->isActive());
  runFrames(1);
  EXPECT_EQ(s->particles().size(), live);
  runFrames(14);
  EXPECT_TRUE(s->particles().empty());
}

// Half a second is 15 frames: still active after 14, stopped after the next. The particles live
// for 1 second, so all 15 are there to be counted.
TEST_F(Particles, StopByThemselvesAtTheEndOfTheirDuration) {
  auto s = system({{"duration", 0.5}});
  runFrames(14);
  EXPECT_TRUE(s->isActive());
  runFrames(1);
  EXPECT_FALSE(s->isActive());
  EXPECT_EQ(s->particles().size(), 15u);
}

// The duration of 0.2 seconds ends after 6 frames, but those particles live for 30. The list is
// therefore empty because of the reset and not because they expired.
TEST_F(Particles, ResetStartsAgainFromNothing) {
  auto s = system({{"duration", 0.2}});
  runFrames(10);
  ASSERT_FALSE(s->isActive());
  s->resetSystem();
  EXPECT_TRUE(s->isActive());
  EXPECT_TRUE(s->particles().empty());
  runFrames(3);
  EXPECT_EQ(s->particles().size(), 3u);
}

TEST_F(Particles, StayWhereTheyWereBornWhenTheEmitterMoves) {
  auto holder = Node::create();
  holder->setPosition(100, 50);
  scene->addChild(holder);
  auto s = system({});
  s->setContentSize({40, 40});
  s->setAnchorPoint({0.5, 0.5});  // the emitter is the anchor, wherever the box lies
  // system() has already put it under the scene, so it is taken out before it gets its new parent.
  s->removeFromParent(false);
  holder->addChild(s);
  for (int i = 0; i < 5; ++i) {
    s->setPosition(10.0 * i, 0);
    runFrames(1);
  }
  ASSERT_EQ(s->particles().size(), 5u);
  // Positions are in the scene's space: the holder's (100, 50) plus where the emitter stood in the
  // frame of birth. Particle 3 is at x = 100 + 30, although the emitter has moved on to 40.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s->particles()[i].position, (Vec2{100 + 10.0 * i, 50})) << i;
}

// One launch: settings on top of the defaults, and where the first particle must be one second
// after its birth.
struct Flight {
  const char* what;
  Keys keys;
  Vec2 after1s;  // offset of the first particle from the emitter
};

class ParticleFlight : public Particles, public ::testing::WithParamInterface<Flight> {};

TEST_P(ParticleFlight, FollowsTheDirectionAndForces) {
  Keys keys = GetParam().keys;
  // A life of 2 seconds keeps the first particle alive at the moment of measuring, and puts the
  // radial case halfway from radius 100 to 20, at 60.
  keys["particleLifespan"] = 2;
  auto s = system(keys);
  s->setPosition(480, 320);
  // This frame gives birth to the particle; the next 30 age it by one second.
  runFrames(1);
  runFrames(30);
  const Vec2 offset = s->particles().front().position - Vec2{480, 320};
  // The tolerance leaves room for stepwise integration. Gravity of -100 gives -50 exactly, but 30
  // steps may add up to about -48.3 or -51.7, depending on whether position or velocity moves
  // first.
  EXPECT_NEAR(offset.x, GetParam().after1s.x, 2) << GetParam().what;
  EXPECT_NEAR(offset.y, GetParam().after1s.y, 2) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleFlight,
    ::testing::Values(Flight{"angle 0 is right", {{"angle", 0}, {"speed", 60}}, {60, 0}},
                      Flight{"angle 90 is up", {{"angle", 90}, {"speed", 60}}, {0, 60}},
                      Flight{"gravity pulls", {{"gravityy", -100}}, {0, -50}},
                      // Radial: starts at maxRadius along the angle, ends its life at minRadius.
                      Flight{"radial closes in", {{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", 20}},
                             {60, 0}}));

TEST_F(Particles, ChangeSizeAndColourOverTheirLife) {
  auto s = system({{"startParticleSize", 10}, {"finishParticleSize", 30}, {"startColorAlpha", 1},
                   {"finishColorAlpha", 0}, {"rotationStart", 0}, {"rotationEnd", 90}});
  // One frame for the birth, then 15 of the 30 frames of life, so each value is halfway: size 20
  // between 10 and 30, alpha 0.5, rotation 45.
  runFrames(1);
  runFrames(15);
  const Particle& p = s->particles().front();
  EXPECT_NEAR(p.size, 20, 1e-6);
  EXPECT_NEAR(p.a, 0.5, 1e-6);
  EXPECT_NEAR(p.rotation, 45, 1e-6);
}

struct Broken {
  const char* what;
  std::string text;  // empty: no file at all
};

class BrokenParticleFile : public Particles, public ::testing::WithParamInterface<Broken> {};

// Even a broken file gives a usable object: it can join the scene, be reset and be stepped, and
// stays inactive without particles. Exactly one log line is expected, so neither silence nor
// repeated reports pass.
TEST_P(BrokenParticleFile, GivesOneLogLineAndAnEmptyInactiveSystem) {
  if (!GetParam().text.empty()) writeText("bad.plist", GetParam().text);
  Ptr<ParticleSystem> s;
  EXPECT_EQ(particleLogLines([&] { s = ParticleSystem::create("bad.plist"); }), 1);
  scene->addChild(s);
  s->resetSystem();
  runFrames(10);
  EXPECT_FALSE(s->isLoaded());
  EXPECT_FALSE(s->isActive());
  EXPECT_TRUE(s->particles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenParticleFile,
    ::testing::Values(Broken{"missing", ""}, Broken{"not XML", "<plist><dict><key>maxParticles</key>"},
                      Broken{"no dict", "<plist version=\"1.0\"><array/></plist>"},
                      Broken{"no maxParticles", "<plist><dict><key>angle</key><real>3</real></dict></plist>"},
                      Broken{"a number that is not", "<plist><dict><key>maxParticles</key><integer>many</integer>"
                                                     "</dict></plist>"},
                      Broken{"a key without value", "<plist><dict><key>maxParticles</key></dict></plist>"}));
