/*
 * Sets up the face spa for the shared stage desk. A single activity row carries the layout and the
 * stage table to the base scene, and build finds the nodes of the loaded scene and registers them
 * in the desk's cast under role names. The table's steps reach nodes through those roles, so a
 * role renamed here must be renamed in the table too. Control comes back to the scene through a
 * cue, which ends the activity.
 */
#include "game/scenes/spa/GamePlaySceneSpa.hpp"

#include <string>

#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/SceneParts.hpp"
#include "game/scenes/spa/SpaStages.hpp"

namespace game {

using namespace engine;

const ActivityDef& spa::activity() {
  // Built on the first call and kept for the whole run, so the reference handed to each scene's
  // base class stays valid.
  static const ActivityDef row{
      .number = 1,
      .sceneFile = "Spa.csb",
      .moreGamesButton = "morefun",
      .buttons = {.home = {920, 290}, .next = {920, 130}, .sound = {920, 210}},
      .home = HomeTo::Selection,
      .trail = {"particles/tinyExp.plist", "fingerTrail"},
      .table = &spa::table(),
  };
  return row;
}

Ptr<Scene> GamePlaySceneSpa::createScene() { return createPhysicsSceneWith<GamePlaySceneSpa>(); }

bool GamePlaySceneSpa::build(Node* root) {
  StageCast& cast = desk.cast();
  cast.add("finishBurst", addParticle(*this, {"particles/DressUpEnd.plist", "finishBurst", {480, 320}, 5}));
  Node* girls[2] = {part(root, "Girl0"), part(root, "Girl1")};
  for (int i = 0; i < 2; ++i) {
    // Node names count from 0 but rig files from 1: Girl0 takes its timelines from SpaGirl1.csb.
    const std::string rig = "SpaGirl" + std::to_string(i + 1) + ".csb";
    cast.add(indexedRole("girlIdleTimelines", i), attachTimeline(girls[i], rig));
    cast.add(indexedRole("girlReactionTimelines", i), attachTimeline(girls[i], rig));
  }
  Node* face = part(girls[0], "centerBone/bodyBone/faceBone");
  for (int i = 0; i < 5; ++i) cast.add(indexedRole("firstGirlParts", i), part(face, "item" + std::to_string(i)));
  // Items 5 and 6 hang one bone deeper than 0 to 4, yet continue the same role numbering.
  cast.add(indexedRole("firstGirlParts", 5), part(face, "coseEyeBone/item5"));
  cast.add(indexedRole("firstGirlParts", 6), part(face, "coseEyeBone/item6"));
  Node* secondFace = part(girls[1], "centerBone/bodyBone/faceBone");
  cast.add(indexedRole("secondGirlParts", 0), part(secondFace, "hairBone/item0"));
  cast.add(indexedRole("secondGirlParts", 1), part(secondFace, "hairBone/item1"));
  cast.add(indexedRole("secondGirlParts", 2), part(secondFace, "eyeBroBone/item2"));

  Node* tray = part(root, "WorkingBg1");
  cast.add("trayTimeline", attachTimeline(tray, "SpaGirl1Working.csb"));
  for (int i = 0; i < 6; ++i) {
    const std::string role = indexedRole("toolButtons", i);
    Node* tool = part(tray, "btn" + std::to_string(i));
    cast.add(role, tool);
    // The home is read while the tool still stands at its loaded place; tool 5 takes a fixed one
    // instead. The check guards position() against a missing node.
    if (tool) cast.setHome(role, i == 5 ? spa::kCucumberHome : tool->position());
    // The shorter sets share this loop: i = 3 still adds a target and a second tool, but no second
    // target.
    if (i < 4) {
      cast.add(indexedRole("targets", i), part(root, "dummy" + std::to_string(i)));
      cast.add(indexedRole("secondTools", i), part(root, "item" + std::to_string(i)));
    }
    if (i < 2) cast.add(indexedRole("secondTargets", i), part(root, "itemdummy" + std::to_string(i)));
  }

  Node* ear = part(root, "earBg");
  cast.add("earPanel", ear);
  cast.add("earTimeline", attachTimeline(ear, "SpaEarCleaning.csb"));
  cast.add("earTool", part(ear, "item0"));
  cast.add("earDust", part(ear, "dust"));
  cast.add("earDustEffect", part(ear, "dustpar"));
  cast.setHome("earTool", spa::kBudHome);

  cast.add("sparkle", part(root, "shineStar"));
  // This shower is a child of btn1, so it moves with that tool, as hairShower does with item1.
  cast.add("faceShower", part(tray, "btn1/shower"));
  cast.add("faceBubble", part(tray, "facebubble"));
  cast.add("hairShower", part(root, "item1/shower"));
  return true;
}

void GamePlaySceneSpa::bigBannerClosed() { playEffect("sounds/kitchencleanstart.mp3"); }

void GamePlaySceneSpa::performCue(const Cue& cue) {
  // Cues with any other id are ignored.
  if (cue.id == spa::kEndCue) showLevelComplete();
}

}  // namespace game
