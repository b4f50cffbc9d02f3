/*
 * Resolves sound names to files and passes playback to a replaceable backend. The engine starts on
 * the silent backend; openDevice swaps in the mixer and closeDevice goes back to silence. Volume
 * and the paused flag are kept here, outside the backend. Missing or undecodable files are logged,
 * not returned as errors.
 */
#include "engine/audio/audio_engine.hpp"

#include <algorithm>

#include "audio/audio_backend.hpp"
#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "engine/files/file_utils.hpp"

namespace engine {
namespace {
constexpr const char* kLogTag = "Audio";
}

AudioEngine& AudioEngine::instance() {
  static AudioEngine engine;
  return engine;
}

AudioEngine::AudioEngine() : backend_(createSilentBackend()) {}
AudioEngine::~AudioEngine() = default;

bool AudioEngine::openDevice() {
  std::string error;
  auto mixer = createMixerBackend(&error);
  if (!mixer) {
    logError(kLogTag, "no audio device, staying silent: " + error);
    return false;
  }
  // The swap happens only after the mixer has opened, so a failure leaves the present backend in
  // use. The new one has not seen earlier calls, hence the volume is passed on and the paused flag
  // cleared.
  backend_ = std::move(mixer);
  backend_->setMusicVolume(musicVolume_);
  device_ = true;
  paused_ = false;
  return true;
}

void AudioEngine::closeDevice() {
  backend_ = createSilentBackend();
  device_ = false;
  paused_ = false;
}

void AudioEngine::pauseAll() {
  // Repeated calls reach the backend once, so its pause and resume stay paired.
  if (paused_) return;
  paused_ = true;
  backend_->pause();
}

void AudioEngine::resumeAll() {
  if (!paused_) return;
  paused_ = false;
  backend_->resume();
}

void AudioEngine::reportUnplayable(std::string_view file, std::string_view why) {
  // The insert fails for a name already in the set, so a sound played over and over is logged
  // once, whichever reason came first.
  if (!reported_.emplace(file).second) return;
  logError(kLogTag, std::string(why) + ": " + std::string(file));
}

std::string AudioEngine::resolve(std::string_view file) {
  std::string path = FileUtils::instance().fullPathFor(file);
  if (path.empty()) reportUnplayable(file, "sound file not found");
  return path;
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
  trace::sound("music", file, loop);
  // The old music stops even when the new file turns out to be missing.
  backend_->stopMusic();
  const std::string path = resolve(file);
  if (!path.empty() && !backend_->playMusic(path, loop)) reportUnplayable(file, "cannot decode music");
}

void AudioEngine::stopBackgroundMusic() { backend_->stopMusic(); }
bool AudioEngine::isBackgroundMusicPlaying() const { return backend_->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(double volume) {
  musicVolume_ = std::clamp(volume, 0.0, 1.0);
  trace::volume(musicVolume_);
  backend_->setMusicVolume(musicVolume_);
}

EffectId AudioEngine::playEffect(std::string_view file, bool loop, double pitch, double pan, double gain) {
  trace::sound("effect", file, loop);
  // The id is taken before the lookup, so an effect that cannot play still returns a fresh one.
  const EffectId id = ++lastId_;
  const std::string path = resolve(file);
  // A pitch of zero or less becomes 1; pan and gain are clamped, so a pan of 3 plays as 1.
  const EffectParams params{loop, pitch > 0 ? pitch : 1, std::clamp(pan, -1.0, 1.0), std::clamp(gain, 0.0, 1.0)};
  if (!path.empty() && !backend_->playEffect(path, params, id)) reportUnplayable(file, "cannot decode effect");
  return id;
}

void AudioEngine::stopEffect(EffectId id) { backend_->stopEffect(id); }

void AudioEngine::stopAllEffects(EffectId spared) {
  trace::soundStop();
  backend_->stopAllEffects(spared);
}

}  // namespace engine
