#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/base/math.hpp"
#include "game/scenes/stage/StageTable.hpp"

// One activity as data, read by ActivityScene: what the scene is built from and
// what its shared buttons do. Positions are in the layer's space.
namespace game {

struct ActivityButtons {
  engine::Vec2 home;
  engine::Vec2 next;
  engine::Vec2 sound;
  // None: the activity has no camera.
  std::optional<engine::Vec2> camera = std::nullopt;
  // The next button starts scaled to nothing, so it never answers.
  bool nextHidden = false;
};

// The particle system that follows a finger on the scene while it touches.
struct FingerTrailDef {
  std::string_view file;
  std::string_view name;
  // It keeps following a finger that holds a tool; otherwise it stops as the tool moves.
  bool whileHolding = true;
};

// Where the home button leads.
enum class HomeTo { MainMenu, Selection };

// When the table's opening steps run.
enum class IntroductionAt { EnterTransitionFinished, BigBannerClosed };

struct ActivityDef {
  // Its number in the activity table (Activities.cpp), which also says what comes next.
  int number = 0;
  // The scene file on the layer, named rootNode; its timeline is the cast's "sceneTimeline".
  std::string_view sceneFile;
  // The more-apps button's node in the scene file.
  std::string_view moreGamesButton;
  ActivityButtons buttons;
  HomeTo home = HomeTo::MainMenu;
  // Written to "HandPointerPosition" on home; none writes nothing.
  std::optional<int> handPointerOnHome = std::nullopt;
  FingerTrailDef trail;
  // The table the scene's desk plays: its starting state once the scene is
  // built, its opening at introductionAt.
  const StageTable* table = nullptr;
  IntroductionAt introductionAt = IntroductionAt::EnterTransitionFinished;
};

}  // namespace game
