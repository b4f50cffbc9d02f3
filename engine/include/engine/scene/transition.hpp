#pragma once

#include "engine/scene/scene.hpp"

namespace engine {

// Replaces one scene by another inside a fade through a colour: the old scene
// fades to the colour over the first half, the new one appears from it over the
// second. Order of call-backs: old exit-transition-started and new enter when the
// fade begins; old exit and new enter-transition-finished when it ends. Touches
// are not dispatched during the fade.
class TransitionFade : public Scene {
 public:
  static Ptr<TransitionFade> create(double seconds, Ptr<Scene> scene, Color colour = {0, 0, 0, 255});
  TransitionFade(double seconds, Ptr<Scene> scene, Color colour);
  std::string_view className() const override { return "TransitionFade"; }
  std::string traceName() const override;

  Scene* inScene() const { return in_.get(); }
  Scene* outScene() const { return out_.get(); }
  // What to draw now: the old scene, then the new one, under the fade colour.
  Scene* sceneToDraw() const;
  Color colour() const { return colour_; }
  // Opacity of the colour over the drawn scene, 0..1.
  double overlayOpacity() const;

  // Director only.
  void begin(Ptr<Scene> outgoing);
  void finish();
  void stepFrame(double dt) override;
  // When the director stops in the middle of a fade, both scenes leave the stage.
  void onExit() override;
  void cleanup() override;

 private:
  double duration_;
  double elapsed_ = 0;
  Ptr<Scene> in_;
  Ptr<Scene> out_;
  Color colour_;
  bool finished_ = false;
};

}  // namespace engine
