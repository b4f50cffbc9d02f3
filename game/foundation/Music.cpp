/*
 * Keeps the music volume, the stored sound setting and the button's picture in step with soundOn.
 * The constructor loads the flag and applies it as a volume; a press goes through
 * menuSoundCallback to toggleSound, which flips, stores and applies it again. Effects go to the
 * audio engine without a look at the flag.
 */
#include "game/foundation/Music.hpp"

#include "engine/action/actions.hpp"
#include "engine/audio/audio_engine.hpp"
#include "game/foundation/SettingsKeys.hpp"

namespace game {
namespace {
const char* soundPicture(bool on) { return on ? "soundOn.png" : "soundOff.png"; }
}  // namespace

Music::Music() : settingsStore(&engine::Settings::instance()) {
  soundOn = read(keys::soundState);
  // The volume belongs to the shared audio engine, so each new Music object sets it again for the
  // whole game.
  engine::AudioEngine::instance().setBackgroundMusicVolume(soundOn ? 1.0 : 0.0);
}

Music::~Music() = default;

void Music::playbackGroundMusic(const std::string& file) {
  // A request made while the sound is off is dropped, not kept for later; toggleSound changes only
  // the volume.
  if (soundOn) engine::AudioEngine::instance().playBackgroundMusic(file, true);
}

void Music::setbackGroundMusicVolume(double volume) {
  engine::AudioEngine::instance().setBackgroundMusicVolume(volume);
}

engine::EffectId Music::playEffect(const std::string& file, bool loop) {
  return engine::AudioEngine::instance().playEffect(file, loop, 1.0, 0.0, 1.0);
}

void Music::stopAllEffect(engine::EffectId spared) { engine::AudioEngine::instance().stopAllEffects(spared); }

void Music::addSoundButton(engine::Vec2 position, engine::Node* layer) {
  // Both states get the same picture, so the press shows only in the animation. The callback
  // captures this, which must therefore outlive the button.
  auto item = engine::MenuItemImage::create(soundPicture(soundOn), soundPicture(soundOn),
                                            [this](engine::MenuItemImage* sender) { menuSoundCallback(sender); });
  item->setName("soundMenuItem");
  item->setPosition(position);
  soundMenuItem = item.get();
  auto menu = engine::Menu::create({item});
  menu->setName("soundMenu");
  menu->setPosition(0, 0);
  soundMenu = menu.get();
  layer->addChild(menu, 1);
}

void Music::addSoundButton(double x, double y, engine::Node* layer) { addSoundButton({x, y}, layer); }

void Music::menuSoundCallback(engine::MenuItemImage* sender) {
  // Only the button added last counts, as each addSoundButton call replaces soundMenuItem.
  if (sender && sender == soundMenuItem.get()) toggleSound();
}

void Music::toggleSound() {
  engine::MenuItemImage* item = soundMenuItem.get();
  if (!item) return;
  const bool touchEnabled = read(keys::touchState);
  item->runAction(engine::sequence({engine::easeCubicInOut(engine::scaleTo(0.2, 0.8)),
                                    engine::easeCubicInOut(engine::scaleTo(0.2, 1.0))}));
  if (!touchEnabled) return;
  soundOn = !soundOn;
  write(keys::soundState, soundOn);
  setbackGroundMusicVolume(soundOn ? 1.0 : 0.0);
  item->setNormalImage(soundPicture(soundOn));
  item->setSelectedImage(soundPicture(soundOn));
}

void Music::showSoundBtn() {
  if (engine::Menu* menu = soundMenu.get()) {
    menu->setVisible(true);
    menu->setEnabled(true);
  }
}

void Music::hideSoundBtn() {
  if (engine::Menu* menu = soundMenu.get()) {
    menu->setVisible(false);
    menu->setEnabled(false);
  }
}

}  // namespace game
