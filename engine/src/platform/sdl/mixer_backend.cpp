/*
 * Plays one music track and up to 32 overlapping effects through SDL_mixer. createMixerBackend
 * hands out a backend only after open has succeeded, so the playing methods can count on a device.
 * Effects come from load, which decodes a file once, derives other pitches from that copy and
 * keeps the results in a map. Each channel remembers the id it last started, and stopping an
 * effect looks that id up.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "audio/audio_backend.hpp"
#include "platform/audio_messages.hpp"

namespace engine {
namespace {

constexpr int kChannels = 32;

// Whether we hold SDL's audio subsystem: from the first open until a device that
// opened is closed again.
bool audioSubsystemUp = false;

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;

// A copy of a 16-bit chunk played faster (pitch > 1) or slower, by linear
// interpolation; SDL_mixer has no rate control of its own.
Chunk resampled(const Mix_Chunk& source, double pitch, int channels) {
  const auto* in = reinterpret_cast<const Sint16*>(source.abuf);
  const std::size_t frames = source.alen / (sizeof(Sint16) * channels);
  // At pitch 2, 1000 frames become 500; at pitch 0.5 they become 2000. The pitch must be above
  // zero.
  const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
  if (frames < 2 || outFrames == 0) return nullptr;
  const Uint32 bytes = static_cast<Uint32>(outFrames * channels * sizeof(Sint16));
  // Mix_FreeChunk releases both blocks with SDL's allocator, so they have to come from SDL_malloc.
  // The 1 that starts the chunk below tells it to free the samples too.
  auto* out = static_cast<Sint16*>(SDL_malloc(bytes));
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!out || !chunk) {
    SDL_free(out);
    SDL_free(chunk);
    return nullptr;
  }
  for (std::size_t f = 0; f < outFrames; ++f) {
    // At pitch 1.5, output frame 3 reads at 4.5, halfway between source frames 4 and 5. The last
    // source frame is its own right neighbour, so nothing is read past the end.
    const double at = std::min(static_cast<double>(f) * pitch, static_cast<double>(frames - 1));
    const auto i = static_cast<std::size_t>(at);
    const std::size_t j = std::min(i + 1, frames - 1);
    const double t = at - static_cast<double>(i);
    for (int c = 0; c < channels; ++c) {
      const double v = in[i * channels + c] * (1 - t) + in[j * channels + c] * t;
      out[f * channels + c] = static_cast<Sint16>(std::lround(v));
    }
  }
  *chunk = Mix_Chunk{1, reinterpret_cast<Uint8*>(out), bytes, MIX_MAX_VOLUME};
  return Chunk(chunk);
}

class MixerBackend : public AudioBackend {
 public:
  ~MixerBackend() override {
    if (!opened_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Emptied by hand, since the member destructors would free the sounds only after the mixer has
    // shut down.
    chunks_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioSubsystemUp = false;
  }

  bool open(std::string* error) {
    platform::routeAudioMessagesToLog();
    if (!audioSubsystemUp && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      *error = SDL_GetError();
      return false;
    }
    audioSubsystemUp = true;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
      *error = Mix_GetError();
      Mix_Quit();
      // The audio subsystem stays up: quitting it waits for SDL's device-watch
      // thread, which sleeps in steps of 100 ms, and that would hold up the
      // first frame of a machine without sound. The next open reuses it.
      return false;
    }
    int frequency = 0, channels = 0;
    // The device may run with another channel count than the one asked for; load and resampled
    // need the real values to read the samples.
    Mix_QuerySpec(&frequency, &format_, &channels);
    deviceChannels_ = channels;
    Mix_AllocateChannels(kChannels);
    effectOn_.assign(kChannels, 0);
    opened_ = true;
    return true;
  }

  bool playMusic(const std::string& path, bool loop) override {
    // The old track stops even when the new one cannot be loaded, so a false result leaves
    // silence.
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(path.c_str()));
    if (!music_) return false;
    return Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0;
  }
  void stopMusic() override { Mix_HaltMusic(); }
  bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0; }
  void setMusicVolume(double volume) override {
    Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }

  // False means only that the sound could not be loaded. A dropped effect, or one that fails to
  // start, still returns true.
  bool playEffect(const std::string& path, const EffectParams& p, EffectId id) override {
    Mix_Chunk* chunk = load(path, p.pitch);
    if (!chunk) return false;
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return true;  // every channel busy: this one is dropped
    Mix_Volume(channel, static_cast<int>(std::lround(p.gain * MIX_MAX_VOLUME)));
    // Panning turns down the far side and leaves the near one full: pan 0.5 gives left 128 and
    // right 255, pan 0 gives 255 for both. Pan is expected between -1 and 1.
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - p.pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + p.pan)));
    Mix_SetPanning(channel, left, right);
    // Here 0 means no repeats, while Mix_PlayMusic takes 1 to play once; -1 loops without end in
    // both.
    if (Mix_PlayChannel(channel, chunk, p.loop ? -1 : 0) < 0) return true;
    effectOn_[channel] = id;
    return true;
  }

  void stopEffect(EffectId id) override {
    for (int c = 0; c < kChannels; ++c) {
      // The id stays noted after its sound has ended, hence the check that the channel still
      // plays.
      if (effectOn_[c] == id && Mix_Playing(c)) Mix_HaltChannel(c);
    }
  }
  void stopAllEffects(EffectId spared) override {
    for (int c = 0; c < kChannels; ++c) {
      // Id 0 spares nothing; it is also what a channel holds before its first effect.
      if (spared == 0 || effectOn_[c] != spared) Mix_HaltChannel(c);
    }
  }
  void pause() override {
    Mix_PauseMusic();
    Mix_Pause(-1);
  }
  void resume() override {
    Mix_ResumeMusic();
    Mix_Resume(-1);
  }

 private:
  struct MusicFree {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
  };

  // Decoded once per file and pitch, kept until the device closes.
  Mix_Chunk* load(const std::string& path, double pitch) {
    const std::pair key{path, pitch};
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    Chunk chunk;
    if (pitch == 1) {
      chunk.reset(Mix_LoadWAV(path.c_str()));
    } else if (Mix_Chunk* plain = load(path, 1); plain && format_ == AUDIO_S16SYS) {
      chunk = resampled(*plain, pitch, deviceChannels_);
    } else {
      // Either the file did not load and this is null, or the device's samples are not 16-bit and
      // the effect plays at its own pitch.
      return plain;
    }
    // A failure is not remembered, so the next request tries the file again.
    if (!chunk) return nullptr;
    return chunks_.emplace(key, std::move(chunk)).first->second.get();
  }

  bool opened_ = false;
  Uint16 format_ = 0;
  int deviceChannels_ = 2;
  std::vector<EffectId> effectOn_;  // what each channel last started
  std::map<std::pair<std::string, double>, Chunk> chunks_;
  std::unique_ptr<Mix_Music, MusicFree> music_;
};

}  // namespace

// error must point to a string, as open writes to it without a check.
std::unique_ptr<AudioBackend> createMixerBackend(std::string* error) {
  auto backend = std::make_unique<MixerBackend>();
  if (!backend->open(error)) return nullptr;
  return backend;
}

}  // namespace engine
