#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/event/events.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/activity/IdleHint.hpp"
#include "game/scenes/grid/CategoryGrid.hpp"
#include "game/scenes/makeup/MakeUpCategories.hpp"
#include "game/scenes/stage/StageCast.hpp"

namespace game {

// The effects that the scene creates in code and the kit plays.
struct MakeUpEffects {
  engine::Weak<engine::ParticleSystem> star;       // over the face while a tool rubs
  engine::Weak<engine::ParticleSystem> dressStar;  // an item lands, a colour is done
  engine::Weak<engine::ParticleSystem> end;        // a colour is done
  engine::Weak<engine::ParticleSystem> tap;        // follows the finger
  engine::Weak<engine::ParticleSystem> move;       // flies with a picked item
  engine::Weak<engine::Sprite> handPointer;        // points at the face while a tool is held
};

// The play of the make-up scene, reading kCategories: the paged grid of item
// thumbnails, the flight of a picked item onto its face part, and the tools
// that are rubbed over the face until the colour is fully shown.
//
// One category is open at a time and at most one tool is ready: parking the
// tools (opening a category, a girl switch) clears every ready and held flag.
// Only the touch that picked a tool moves or releases it. Points are in the
// layer's space, which is the scene file's root space.
class MakeUpKit {
 public:
  // Looks up the grid, the face parts of both bodies, the tools and the zone
  // below root, sets the starting opacities, parks the tools and builds the
  // grid. layer runs the flights, sounds and pulses and outlives the kit.
  // False when a node is missing (each one is logged).
  bool build(loadAd& layer, engine::Node* root, const std::array<engine::Node*, kMakeUpGirls>& bodies);
  void setEffects(MakeUpEffects effects) { effects_ = std::move(effects); }
  // Called each time a tool is made ready (again).
  void onReady(std::function<void()> heard) { readied_ = std::move(heard); }

  // The item grid (CategoryGrid.hpp): its categories are kCategories'.
  CategoryGrid& grid() { return grid_; }
  const CategoryGrid& grid() const { return grid_; }
  // Shows the category's current page and parks the tools.
  void openCategory(int category);
  // Picks the shown thumbnail under the touch, if the grid is open.
  void pickItem(const engine::Touch& touch, engine::Vec2 point);
  // Takes up the ready tool under point for this touch.
  void pickUpTool(const engine::Touch& touch, engine::Vec2 point);
  // The held tool follows its touch; over the face each move rubs the colour in.
  void rub(const engine::Touch& touch, engine::Vec2 point);
  // The touch ends: its tool goes back to its ready place and pulses again.
  void release(const engine::Touch& touch);
  // Lets the held tool go, whichever touch holds it.
  void letGo();

  // Every tool and pair to its parking place; no tool is ready or held after.
  void parkTools();

  bool isHolding() const { return held_ >= 0; }
  // What the idle hint shows: the ready tool rubbed over the face, else the
  // open grid's first item to tap, else a category button of the girl on stage.
  HintTarget hintTarget() const;
  // The face part that category changes.
  engine::Node* targetPart(int category) const;
  engine::Node* gridNode() const { return grid_.gridNode(); }

 private:
  // The girl wears what the category last put on her, as it was left.
  void wearKept(int category);
  void prepare(int category);
  // Flies a copy of item's picture from touchPoint onto its face part, which takes it on arrival.
  void flyOntoFace(int category, int item, engine::Vec2 touchPoint);
  void arrive(int category, int item, engine::Sprite* flying);
  // The category's part (and upper lip) takes item's picture.
  void showItem(int category, int item);
  void complete(int category);
  engine::Node* tool(std::string_view name) const;
  // Stops a tool's moves and pulses and gives it back its rest scale.
  static void settle(engine::Node* node);
  void moveTool(std::string_view name, engine::Vec2 to, double seconds) const;
  void pulse(engine::Node* node);
  void playExpression();

  loadAd* layer_ = nullptr;
  MakeUpEffects effects_;
  CategoryGrid grid_;
  engine::Weak<engine::Node> zone_;
  std::array<engine::Weak<engine::Node>, kToolPlaces.size()> tools_;
  // The face parts and lip layers, under the roles the rub layers name.
  StageCast cast_;

  std::array<bool, kCategoryCount> toolReady_ = {};
  // The item last landed on each category's part; -1 for none.
  std::array<int, kCategoryCount> landed_ = {-1, -1, -1, -1, -1, -1, -1, -1};
  // The category whose tool is held, and the touch that holds it.
  int held_ = -1;
  int heldTouch_ = 0;
  bool rubSoundOn_ = false;
  std::function<void()> readied_;
};

// "MakeUp/3/5.png": the full picture of item 4 of category 2; small for its thumbnail.
std::string itemPicture(int category, int item, bool small = false);

}  // namespace game
