#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class AudioBackend;

// Identifies one playing effect; 0 is never handed out.
using EffectId = unsigned;

// Background music and sound effects. Names are resolved through FileUtils; a
// name that leads to no file, or to one that cannot be decoded, plays nothing
// and is logged once per name. Until openDevice() succeeds a silent backend
// stands in (headless runs keep it): it plays nothing, and callers see the same
// ids, volume and playing state. The trace records every request: "sound"
// {kind music|effect, file, loop} for each play, found or not; "sound.stop"
// for stopAllEffects(), sparing or not; "volume" {value} whenever the music
// volume is set.
// Main thread only.
class AudioEngine {
 public:
  static AudioEngine& instance();
  ~AudioEngine();

  // Plays through the default audio device (SDL_mixer). On failure logs why and
  // stays silent. What is playing does not carry over.
  bool openDevice();
  // Back to the silent backend; releases the device and every loaded sound.
  void closeDevice();
  bool hasDevice() const { return device_; }

  // Replaces the current music. Looped music plays until stopped.
  void playBackgroundMusic(std::string_view file, bool loop = true);
  void stopBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  // Clamped to 0..1; 1 until set. Music keeps playing at 0.
  void setBackgroundMusicVolume(double volume);
  double backgroundMusicVolume() const { return musicVolume_; }

  // pitch: playback-rate factor (1 plays as recorded); pan: -1 left to 1 right;
  // gain: 0..1. Returns the effect's id, also when it plays nothing.
  EffectId playEffect(std::string_view file, bool loop = false, double pitch = 1, double pan = 0,
                      double gain = 1);
  // Stops one effect; an id that has finished or was stopped is ignored.
  void stopEffect(EffectId id);
  // Stops every effect but spared, which plays on to its end (0 spares none).
  void stopAllEffects(EffectId spared = 0);

  // Holds the device's sound where it is, for a game the player has left (its
  // window lost focus), and lets it go on from there.
  void pauseAll();
  void resumeAll();
  bool isPaused() const { return paused_; }

 private:
  AudioEngine();
  // Full path of a sound name, or empty (logged once) when there is none.
  std::string resolve(std::string_view file);
  void reportUnplayable(std::string_view file, std::string_view why);

  std::unique_ptr<AudioBackend> backend_;
  bool device_ = false;
  bool paused_ = false;
  double musicVolume_ = 1;
  EffectId lastId_ = 0;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
