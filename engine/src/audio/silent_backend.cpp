#include "audio/audio_backend.hpp"

namespace engine {
namespace {

// Keeps the state a caller can observe and plays nothing; music "plays" until
// it is stopped, looped or not.
class SilentBackend : public AudioBackend {
 public:
  bool playMusic(const std::string&, bool) override {
    musicPlaying_ = true;
    return true;
  }
  void stopMusic() override { musicPlaying_ = false; }
  bool isMusicPlaying() const override { return musicPlaying_; }
  void setMusicVolume(double) override {}
  bool playEffect(const std::string&, const EffectParams&, EffectId) override { return true; }
  void stopEffect(EffectId) override {}
  void stopAllEffects(EffectId) override {}
  void pause() override {}
  void resume() override {}

 private:
  bool musicPlaying_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> createSilentBackend() { return std::make_unique<SilentBackend>(); }

}  // namespace engine
