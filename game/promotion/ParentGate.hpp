#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/event/events.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "game/foundation/Music.hpp"

namespace game {

// Asks a grown-up before anything leaves the game. Runs then once the right
// answer has been tapped on the parent gate put over layer (which owns it), or
// at once when the gate is off (asksParentGate()). A wrong answer or the close
// button closes the gate, and then never runs.
void askParentGate(engine::Node& layer, std::function<void()> then);

// askParentGate, then opens url for the player (engine::openURL).
void openLinkAfterGate(engine::Node& layer, std::string url);

// The question: a sum with its two numbers written as words ("What is seven
// plus five?"), which a reader of six or more answers and a small child does
// not, and three answers in random places, drawn from the game's shared
// generator so that a run repeats. The question's label is "gateQuestion",
// the answer buttons "gateRight", "gateWrong1" and "gateWrong2", the close
// button "gateClose". The question is logged (debug, tag "parentGate"). While it is up
// it takes every touch, so nothing under it answers; once answered it leaves
// its layer.
class parentGate : public engine::Layer, public Music {
 public:
  // Traces "popup" {name: "parentGate"}; null when the gate cannot be built.
  static engine::Ptr<parentGate> create(std::function<void()> then);
  std::string_view className() const override { return "parentGate"; }

 private:
  enum class Answer { None, Right, Wrong, Close };
  bool init(std::function<void()> then);
  bool onTouchBegan(const engine::Touch& touch);
  Answer answerAt(const engine::Touch& touch) const;
  engine::Sprite* addPicture(const char* image, std::string name, engine::Vec2 position);

  std::function<void()> then_;
  std::array<engine::Weak<engine::Sprite>, 3> answers_;  // right first
  engine::Weak<engine::Sprite> closeButton_;
  bool answered_ = false;
};

}  // namespace game
