#pragma once

#include <string>

#include "engine/audio/audio_engine.hpp"
#include "engine/base/math.hpp"
#include "engine/base/ref.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/storage/settings.hpp"

namespace game {

// Background music gated by the sound setting, one-shot effects, and the sound
// on/off button. Muting is by volume: the track keeps playing at 0 and comes back
// without restarting. Every scene and popup carries one as a base.
class Music {
 public:
  Music();
  virtual ~Music();

  void playbackGroundMusic(const std::string& file);
  void setbackGroundMusicVolume(double volume);
  // Effects play whatever the sound setting says. The id lets a later stop
  // spare this effect.
  engine::EffectId playEffect(const std::string& file, bool loop = false);
  // Stops every effect but spared (0 spares none).
  void stopAllEffect(engine::EffectId spared = 0);

  // Adds a one-item menu holding the sound button to layer (z order 1); the
  // position is in the layer's space.
  void addSoundButton(engine::Vec2 position, engine::Node* layer);
  void addSoundButton(double x, double y, engine::Node* layer);
  void menuSoundCallback(engine::MenuItemImage* sender);
  // The press animation always runs; the sound only changes while scene touches
  // are enabled.
  void toggleSound();
  void showSoundBtn();
  void hideSoundBtn();

 protected:
  bool soundOn;
  // Owned by the node tree of the layer they were added to.
  engine::Weak<engine::MenuItemImage> soundMenuItem;
  engine::Weak<engine::Menu> soundMenu;
  engine::Settings* settingsStore;
};

}  // namespace game
