/*
 * Fills the desk's cast with the nodes, particles and timelines that the stage table addresses by
 * role string, so the table's steps can run without knowing the picture. build first adds the
 * particles, pointer and girl timelines, then hides the close-up, and last lets lookUpStageNodes
 * match the remaining roles to picture nodes and give the tools their resting places. A missing
 * close-up or stage node makes build return false. The last stage reaches back into the scene
 * through performCue.
 */
#include "game/scenes/handspa/GamePlaySceneHandSpa.hpp"

#include <string>

#include "engine/action/actions.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/foundation/SceneParts.hpp"
#include "game/scenes/handspa/HandSpaStages.hpp"

namespace game {

using namespace engine;

namespace {

// The nodes the stage table names, by member name, and where the picture has them.
enum class In { Salon, CloseUp };
// The role is the key that steps and rows use, the name is what findNode searches for. They can
// differ: the role towelHeld is found as towel1.
struct CastNode {
  std::string_view role;
  std::string_view name;
  In in = In::Salon;
};
constexpr CastNode kCastNodes[] = {
    {"waxBox", "waxBox"},
    {"waxBrush", "waxBrush"},
    {"waxLayers[0]", "wax1"},
    {"waxLayers[1]", "wax2"},
    {"waxLayers[2]", "wax3"},
    {"waxLayers[3]", "wax4"},
    {"waxLayers[4]", "wax5"},
    {"strips[0]", "strip1"},
    {"strips[1]", "strip2"},
    {"strips[2]", "strip3"},
    {"strips[3]", "strip4"},
    {"stripHints[0]", "handP1"},
    {"stripHints[1]", "handP2"},
    {"stripHints[2]", "handP3"},
    {"stripHints[3]", "handP4"},
    {"maskLayer", "mask"},
    {"waterDrops", "drops"},
    {"maskBrush", "maskBrush"},
    {"shower", "shower"},
    {"showerParticle", "showerParticles"},
    {"towel", "towel"},
    {"towelHeld", "towel1"},
    {"progressBar", "bar"},
    {"progressFill", "inner"},
    {"applyZone", "dummy"},
    {"stripZone", "dummyStrip"},
    {"workingNode", "working"},
    {"jug", "jug", In::CloseUp},
    {"doneButton", "done", In::CloseUp},
    {"lotionLayer", "lotion", In::CloseUp},
    {"lotionBottle", "lotionBottle", In::CloseUp},
    {"handRubTool", "handRub", In::CloseUp},
    {"nailCutter", "nailCutter", In::CloseUp},
    {"filer", "filler", In::CloseUp},
    {"polishLayer", "polish", In::CloseUp},
    {"nailEdges", "roughEdges", In::CloseUp},
    {"polisher", "polisher", In::CloseUp},
    {"nailPolishBottle", "nailPolish", In::CloseUp},
    {"nailStick", "nailStick", In::CloseUp},
    {"nailZone", "fillerDummy", In::CloseUp},
    {"starParticle", "starPart", In::CloseUp},
};

}  // namespace

const ActivityDef& handspa::activity() {
  // Built on the first call and kept until the program ends, so the reference passed to the
  // ActivityScene constructor stays valid.
  static const ActivityDef row{
      .number = 2,
      .sceneFile = "Level2.csb",
      .moreGamesButton = "apppromotionbtn",
      .buttons = {.home = {40, 222}, .next = {40, 63}, .sound = {40, 145}},
      .handPointerOnHome = 1,
      .trail = {.file = "particles/moveParticle.plist", .name = "moveParticle", .whileHolding = false},
      .table = &handspa::table(),
      .introductionAt = IntroductionAt::BigBannerClosed,
  };
  return row;
}

Ptr<Scene> GamePlaySceneHandSpa::createScene() { return createPhysicsSceneWith<GamePlaySceneHandSpa>(); }

bool GamePlaySceneHandSpa::build(Node* root) {
  desk.cast().add("burstParticle", addParticles(*this, "particles/karaAndFluffy.plist", "burstParticle", 5));
  desk.cast().add("handPointer", addSprite(*this, {"hand-XS.png", "handPointer", {0, 0}, 7}));
  // The picture counts from 1 and the roles from 0, so Girl1 fills girlTimelines[0].
  for (int i = 0; i < 2; ++i) {
    const std::string number = std::to_string(i + 1);
    Node* girl = findNode(root, "Girl" + number);
    Timeline* body = attachTimeline(girl, "Level2_Girl" + number + ".csb");
    // A second timeline on the same girl lets her eyes blink in a loop on one while she waves on
    // the other.
    Timeline* face = attachTimeline(girl, "Level2_Girl" + number + ".csb");
    desk.cast().add("girlTimelines[" + std::to_string(i) + "]", body);
    desk.cast().add("girlFaceTimelines[" + std::to_string(i) + "]", face);
    play(body, "Breathing", true);
    play(face, "Breathing", true);
  }
  play(attachTimeline(findNode(root, "clouds"), "Level2Cloud.csb"), "cloud", true);
  Node* working = findNode(root, "working");
  if (!working) return false;
  desk.cast().add("workingTimeline", attachTimeline(working, "Level2_Working.csb"));
  // Stays hidden until the towel's done steps show it under the role workingNode.
  working->setVisible(false);
  return lookUpStageNodes(*root, *working);
}

bool GamePlaySceneHandSpa::lookUpStageNodes(Node& root, Node& working) {
  StageCast& cast = desk.cast();
  for (const CastNode& entry : kCastNodes) {
    // Close-up names are searched from the working node down, salon names from the root of the
    // whole picture.
    Node* node = findNode(entry.in == In::Salon ? &root : &working, entry.name);
    if (!node) return false;
    cast.add(entry.role, node);
  }
  // Homes are set after the loop, when every role in the rest list is already in the cast.
  for (const handspa::ToolRest& rest : handspa::restPositions()) cast.setHome(rest.role, rest.at);
  return true;
}

void GamePlaySceneHandSpa::performCue(const Cue& cue) {
  // Sent by the polish stage's done steps; a cue with another id is ignored.
  if (cue.id == handspa::kLevelComplete) showLevelComplete();
}

}  // namespace game
