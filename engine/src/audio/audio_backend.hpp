#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_engine.hpp"

namespace engine {

struct EffectParams {
  bool loop = false;
  double pitch = 1;
  double pan = 0;
  double gain = 1;
};

// What plays the sounds. Paths are resolved files; a false result means the
// file could not be decoded.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual bool playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  // 0..1.
  virtual void setMusicVolume(double volume) = 0;
  virtual bool playEffect(const std::string& path, const EffectParams& params, EffectId id) = 0;
  virtual void stopEffect(EffectId id) = 0;
  // Every effect but spared (0 spares none).
  virtual void stopAllEffects(EffectId spared) = 0;
  // Music and effects hold where they are, and go on.
  virtual void pause() = 0;
  virtual void resume() = 0;
};

std::unique_ptr<AudioBackend> createSilentBackend();
// The default device through SDL_mixer; null with *error set when none opens.
std::unique_ptr<AudioBackend> createMixerBackend(std::string* error);

}  // namespace engine
