/*
 * Checks the audio engine in two ways: with no device open, by reading the trace lines its
 * requests leave, and with a device that writes its mix to a file, by measuring how loud that
 * output is. The engine and the file lookup are shared singletons, so the fixtures point the asset
 * root at a scratch directory of generated tones and undo their settings in teardown. The device
 * fixture builds on the plain one and opens the device last, once the environment that selects the
 * driver is set.
 */
#include "engine/audio/audio_engine.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/files/file_utils.hpp"
#include "scratch_dir.hpp"
#include "trace_capture.hpp"

using engine::AudioEngine;
using engine::FileUtils;

namespace {

// A mono 16-bit WAV file of a sine tone at half of full scale.
std::string sineWav(double seconds, int rate = 22050) {
  // Half a second at the default rate gives 11025 frames, hence 22050 bytes of data at two bytes
  // per frame.
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::string data;
  for (std::uint32_t i = 0; i < frames; ++i) {
    const auto v = static_cast<std::int16_t>(16000 * std::sin(2 * 3.14159265 * 440 * i / rate));
    // WAV samples are little-endian, so the low byte goes first: 1000 (0x03e8) is stored as e8 03.
    data += static_cast<char>(v & 0xff);
    data += static_cast<char>((v >> 8) & 0xff);
  }
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // The RIFF size leaves out its own 8-byte chunk header, so 36 covers "WAVE" (4), the fmt chunk
  // (8 + 16) and the data chunk's header (8).
  return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
         u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
}

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    FileUtils::instance().setAssetRoot(assets.path().string());
    assets.write("tone.wav", sineWav(0.5));
    assets.write("music.wav", sineWav(1.0));
  }
  // The engine outlives each test, so sounds, device and volume are put back here; otherwise a
  // volume of 0 would leak into the next test.
  void TearDown() override {
    AudioEngine::instance().stopAllEffects();
    AudioEngine::instance().stopBackgroundMusic();
    AudioEngine::instance().closeDevice();
    AudioEngine::instance().setBackgroundMusicVolume(1);
    FileUtils::instance().reset();
  }
  ScratchDir assets;
};

TEST_F(AudioTest, SilentBackendTracesEveryRequestAndKeepsState) {
  // Captures only while in scope: it is gone before TearDown runs, so the stops made there don't
  // count.
  TraceCapture trace;
  AudioEngine& audio = AudioEngine::instance();
  ASSERT_FALSE(audio.hasDevice());
  audio.playBackgroundMusic("music.wav", true);
  audio.setBackgroundMusicVolume(0.0);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "music keeps playing at volume 0";
  // Out of range on purpose: 3.0 is clamped to 1.0, and the trace below shows the clamped value
  // too.
  audio.setBackgroundMusicVolume(3.0);
  EXPECT_EQ(audio.backgroundMusicVolume(), 1.0);
  const auto a = audio.playEffect("tone.wav", true);
  const auto b = audio.playEffect("tone.wav");
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  audio.stopAllEffects();
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());

  const auto sounds = trace.lines("sound");
  // Later checks index into the list, so a wrong count has to end the test here.
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_TRUE(sounds[0].ends_with(R"("ev":"sound","kind":"music","file":"music.wav","loop":true})")) << sounds[0];
  EXPECT_TRUE(sounds[1].ends_with(R"("ev":"sound","kind":"effect","file":"tone.wav","loop":true})")) << sounds[1];
  EXPECT_TRUE(sounds[2].ends_with(R"("kind":"effect","file":"tone.wav","loop":false})")) << sounds[2];
  const auto volumes = trace.lines("volume");
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_TRUE(volumes[0].ends_with(R"("ev":"volume","value":0})")) << volumes[0];
  EXPECT_TRUE(volumes[1].ends_with(R"("ev":"volume","value":1})")) << volumes[1];
  // Two stop calls were made above, yet a single "sound.stop" line is expected.
  EXPECT_EQ(trace.lines("sound.stop").size(), 1u);
  EXPECT_TRUE(trace.lines("log").empty());
}

// Three rounds of two requests leave six "sound" lines but only two log lines, one per missing
// file. Playing a missing effect still returns a nonzero id.
TEST_F(AudioTest, MissingSoundIsLoggedOnceAndNotFatal) {
  TraceCapture trace;
  AudioEngine& audio = AudioEngine::instance();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(audio.playEffect("absent-effect.mp3"), 0u);
    audio.playBackgroundMusic("absent-music.mp3");
  }
  const auto logs = trace.lines("log");
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_NE(logs[0].find("absent-effect.mp3"), std::string::npos) << logs[0];
  EXPECT_NE(logs[1].find("absent-music.mp3"), std::string::npos) << logs[1];
  EXPECT_EQ(trace.lines("sound").size(), 6u);
}

// The SDL_mixer backend on SDL's "disk" audio driver, which writes what would
// reach the speakers (16-bit stereo) into a file at the pace of a real device.
class DeviceAudioTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // SDL reads these variables when its audio starts, so both must be set before openDevice().
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    ASSERT_TRUE(AudioEngine::instance().openDevice());
  }
  void TearDown() override {
    // The base teardown closes the device first, while the output file still exists; the driver
    // choice is then dropped so that later tests don't inherit it.
    AudioTest::TearDown();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  struct Peak {
    int left = 0, right = 0;
    int loudest() const { return std::max(left, right); }
  };

  // Loudest samples per side that the device receives over the next 0.25 s,
  // once what was mixed before has drained.
  Peak peaksFromNow() {
    usleep(150000);
    const auto from = std::filesystem::file_size(output);
    usleep(250000);
    const std::string bytes = outputDir.read("out.raw");
    Peak peak;
    // A stereo frame is 4 bytes, and the file may have been measured in the middle of one.
    // Clearing the low two bits steps back to a frame start, so 1002 becomes 1000 and left and
    // right can't swap. An incomplete frame at the end is skipped.
    for (std::size_t i = from & ~std::size_t{3}; i + 3 < bytes.size(); i += 4) {
      auto sample = [&](std::size_t at) {
        // The bytes go through uint8_t because a negative char would sign-extend and overwrite the
        // other half. Widening to int before abs() keeps -32768 in range.
        return std::abs(int{static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                                      (static_cast<std::uint8_t>(bytes[at + 1]) << 8))});
      };
      peak.left = std::max(peak.left, sample(i));
      peak.right = std::max(peak.right, sample(i + 2));
    }
    return peak;
  }
  int peakFromNow() { return peaksFromNow().loudest(); }

  ScratchDir outputDir;
  // Built from outputDir, so it must stay declared after it.
  std::string output = outputDir.file("out.raw");
};

TEST_F(DeviceAudioTest, MusicAtVolumeZeroKeepsPlayingSilently) {
  AudioEngine& audio = AudioEngine::instance();
  audio.setBackgroundMusicVolume(0);
  audio.playBackgroundMusic("music.wav", true);
  // The tone peaks at 16000: below 50 counts as silence, above 8000 as clearly audible.
  EXPECT_LT(peakFromNow(), 50);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.setBackgroundMusicVolume(1);
  EXPECT_GT(peakFromNow(), 8000);
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(DeviceAudioTest, EffectsPlayUntilStopped) {
  AudioEngine& audio = AudioEngine::instance();
  // Looped because one measurement takes 0.4 s and the tone lasts only 0.5 s; without the loop,
  // silence could just mean that the tone had ended.
  const auto looped = audio.playEffect("tone.wav", true, 1.0, 0.0, 1.0);
  EXPECT_GT(peakFromNow(), 8000);
  audio.stopEffect(looped);
  EXPECT_LT(peakFromNow(), 50);
  audio.playEffect("tone.wav", true, 1.5, -1.0, 0.5);
  const Peak panned = peaksFromNow();  // half gain, all to the left
  // Half of 16000 is 8000, so the upper bound of 9000 also catches a gain that was not applied.
  EXPECT_GT(panned.left, 3000);
  EXPECT_LT(panned.left, 9000);
  EXPECT_LT(panned.right, 50);
  audio.stopAllEffects();
  EXPECT_LT(peakFromNow(), 50);
}

// A stop that spares one effect (a success jingle) halts every other: the
// spared one, all to the left, plays on; the other, all to the right, ends.
TEST_F(DeviceAudioTest, AStopSparesTheEffectItNames) {
  AudioEngine& audio = AudioEngine::instance();
  const auto jingle = audio.playEffect("tone.wav", true, 1.0, -1.0, 1.0);
  audio.playEffect("tone.wav", true, 1.0, 1.0, 1.0);
  const Peak both = peaksFromNow();
  // Both sides must be heard first, or the silence on the right after the stop would prove
  // nothing.
  ASSERT_GT(both.left, 8000);
  ASSERT_GT(both.right, 8000);
  audio.stopAllEffects(jingle);
  const Peak spared = peaksFromNow();
  EXPECT_GT(spared.left, 8000);
  EXPECT_LT(spared.right, 50);
  audio.stopAllEffects();
  EXPECT_LT(peakFromNow(), 50);
}

TEST_F(DeviceAudioTest, UndecodableSoundIsLoggedOnce) {
  // The file exists and starts with the right four letters, so it is found but can't be decoded,
  // unlike the missing files above.
  assets.write("broken.wav", "RIFF but nothing else");
  TraceCapture trace;
  AudioEngine::instance().playEffect("broken.wav");
  AudioEngine::instance().playEffect("broken.wav");
  const auto logs = trace.lines("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("broken.wav"), std::string::npos) << logs[0];
}

}  // namespace
