/*
 * Connects the dress-up's nodes to the shared desk and grid and carries a picked item through to
 * the girl's rig. build registers the nodes under the role names that the stage rows use, so it
 * must finish before a row runs. A touch goes to the switch buttons and then to the grid; a pick
 * stores chosenItem and hands the touch to the desk, whose step lists come back through
 * performCue. The landing cue brings only the category, so apply joins it with chosenItem.
 */
#include "game/scenes/dressup/GamePlaySceneDressUp.hpp"

#include <string>
#include <vector>

#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/foundation/SceneParts.hpp"
#include "game/foundation/Hits.hpp"
#include "game/scenes/look/GirlLook.hpp"

namespace game {

using namespace engine;
using namespace dressup;

namespace {

constexpr const char* kClick = "sounds/selection.mp3";
// Marks the running switch wait, so that switchGirl can find and stop it.
constexpr int kSwitchTag = 0xD5E1;


// Item is 0-based and file names start at 1: folder "DressUp/item_0/" with item 0 gives
// "DressUp/item_0/small/1.png".
std::string thumbnail(std::string_view folder, int item) {
  return std::string(folder) + "small/" + std::to_string(item + 1) + ".png";
}

// Kept at namespace scope because the grid table only holds spans into this array and kSlots, and
// the grid keeps a pointer to the table.
constexpr auto kGridCategories = gridCategoriesOf(kDressUpCategories);
// One entry a slot. The grid derives its item count from this length, 3 slots * 4 pages = 12,
// which has to match the twelve pictures in each category's folder.
constexpr Vec2 kSlots[kItemsPerPage] = {{53, 333.61}, {53, 210.24}, {53, 84.87}};
// Only the buttons of the girl on stage are shown; a page shown leaves the sounds playing.
constexpr GridTable kGrid{.nextButton = "up",
                          .prevButton = "down",
                          .slots = kSlots,
                          .pages = kPageCount,
                          .thumbZ = 3,
                          .showOnlyHerButtons = true,
                          .categories = kGridCategories,
                          .thumbnail = [](int c, int n) { return thumbnail(kDressUpCategories[c].target.folder, n); }};

}  // namespace

const ActivityDef& dressup::activity() {
  static const ActivityDef row{
      .number = 4,
      .sceneFile = "DressUp.csb",
      .moreGamesButton = "apppromotionbtn",
      .buttons =
          {.home = {40, 38}, .next = {915, 38}, .sound = {184.42, 38}, .camera = {{108.61, 38}}, .nextHidden = true},
      .handPointerOnHome = 2,
      .trail = {.file = "particles/moveParticle.plist", .name = "moveParticle", .whileHolding = false},
      .table = &dressup::kDressUpTable,
      .introductionAt = IntroductionAt::BigBannerClosed,
  };
  return row;
}

Ptr<Scene> GamePlaySceneDressUp::createScene() { return createSceneWith<GamePlaySceneDressUp>(); }

bool GamePlaySceneDressUp::build(Node* root) {
  write(keys::handOnScene, 2);
  play(attachTimeline(findNode(root, "clouds"), "Level2Cloud.csb"), "cloud", true);

  Node* girls = findNode(root, "girlsCome");
  girlsTimeline = attachTimeline(girls, "DressUpGirlSelection.csb");
  for (int i = 0; i < 2; ++i) {
    const std::string number = std::to_string(i + 1);
    Node* girl = girls ? girls->getChildByName("girl" + number) : nullptr;
    if (!girl) return false;
    girlNodes[i] = girl;
    const std::string rig = "DressUpG1_" + number + ".csb";
    girlTimelines[i] = attachTimeline(girl, rig);
    // A second timeline on the same rig, so the breathing loop runs apart from the hop that apply
    // plays on the first.
    play(attachTimeline(girl, rig), "Breath", true);
  }

  // The hands start hidden; a row's pick list shows its own by the role name added here, and its
  // done and letGo lists hide it again.
  for (int c = 0; c < kCategoryCount; ++c) {
    Node* hand = findNode(root, "handP" + std::to_string(c));
    if (!hand) return false;
    hand->setVisible(false);
    shakeNode(hand, 2, -5, 0.2);
    desk.cast().add(dressup::kHintRoles[c], hand);
  }

  if (!grid.build(root, kGrid, *this)) return false;
  desk.cast().add("applyParticle", addParticles(*this, "particles/karaAndFluffy.plist", "applyParticle", 5));

  Sprite* item = nodeAs<Sprite>(findNode(root, "selecItem"));
  if (!item) return false;
  dragItem = item;
  item->setVisible(false);
  item->setLocalZOrder(5);  // over the grid, which stays open while an item is held
  desk.cast().add("dragItem", item);
  // The done list moves the item back to this same point after it has landed and been hidden.
  desk.cast().setHome("dragItem", dressup::kDragRest);

  for (int g = 0; g < 2; ++g) girlSelectButtons[g] = findNode(root, "select" + std::to_string(g + 1));
  desk.cast().add("dropZone", findNode(root, "rect"));
  buttonBar = findNode(root, "btnGrid");
  // Every part an item changes is there; a missing one is logged.
  for (const DressUpCategory& row : kDressUpCategories) {
    Node* girl = girlNodes[row.girl].get();
    part(girl, row.target.chain);
    for (const DressUpPart& extra : row.extras) part(girl, extra.chain);
  }
  // Runs once both rigs are known to exist, and brings back what apply stored with keepOutfit on
  // an earlier visit.
  for (int g = 0; g < 2; ++g) {
    look::wearMakeUp(g, girlNodes[g].get());
    look::wearOutfit(g, girlNodes[g].get());
  }
  return true;
}

void GamePlaySceneDressUp::entered() {
  grid.enable();
  // The grid starts with girl 0, and button 0 is the one that brings in girl 1, so it is the only
  // one that answers at first.
  girlSelectEnabled[0] = true;
}

bool GamePlaySceneDressUp::touchStage(const Touch& touch, Vec2 point) {
  for (int g = 0; g < 2; ++g) {
    // switchGirl clears both flags, so once button 0 has answered, the second pass cannot switch
    // again on the same touch.
    if (girlSelectEnabled[g] && buttonTouched(girlSelectButtons[g].get(), touch)) switchGirl(g);
  }
  return touchGrid(touch, point);
}

// Category buttons come before paging and paging before items, and one touch does at most one of
// them. The result is false when a button took the touch and true otherwise, even if no item was
// hit or the pick was refused.
bool GamePlaySceneDressUp::touchGrid(const Touch& touch, Vec2 point) {
  if (const int category = grid.categoryAt(touch); category >= 0) {
    playEffect(kClick);
    grid.open(category);
    // While an item is held the grid may open another category, but the desk keeps the row of the
    // held item.
    if (!desk.isHolding()) desk.offer(category);
    return false;
  }
  if (grid.page(touch)) return false;
  if (const int item = grid.itemAt(touch); item >= 0) pick(touch, item, point);
  return true;
}

void GamePlaySceneDressUp::pick(const Touch& touch, int item, Vec2 point) {
  // The item must belong to the row on offer, because the landing cue takes its category from that
  // row; an item from another open category would be put on the wrong part. The comparison comes
  // first so that a mismatch never starts a hold, and chosenItem changes only once the hold
  // succeeded.
  if (desk.offered() != grid.category() || !desk.hold(touch)) return;
  chosenItem = item;
  pickedAt = point;
  if (Sprite* held = dragItem.get()) {
    held->setImage(thumbnail(kDressUpCategories[grid.category()].target.folder, item));
    held->setPosition(point);
  }
}

void GamePlaySceneDressUp::endStage(const Touch& touch) {
  constexpr double kTapSlack = 24;  // points a finger may slide in a tap
  const Vec2 at = convertToNodeSpace(touch.location);
  const double dx = at.x - pickedAt.x, dy = at.y - pickedAt.y;
  // Compares squares to avoid a root: a slide of (15, 18) gives 549, within 576, and places the
  // item, while (20, 15) gives 625 and releases it. The holding test matters because pickedAt
  // keeps its value from earlier picks.
  if (desk.isHolding() && dx * dx + dy * dy <= kTapSlack * kTapSlack) {
    desk.place(touch);
  } else {
    desk.release(touch);
  }
}

void GamePlaySceneDressUp::performCue(const Cue& cue) {
  switch (cue.id) {
    case dressup::kApply:
      apply(cue.arg, chosenItem);
      break;
    case dressup::kShutGate:
      disableSceneTouch();
      break;
    case dressup::kOpenGate:
      reopenSceneTouch(*this);
      break;
    case dressup::kSwitchReady:
      girlSelectEnabled[cue.arg] = true;
      break;
    default:
      break;
  }
}

void GamePlaySceneDressUp::apply(int category, int item) {
  // The girl comes from the category, not from the grid, so an item that lands after a switch
  // still dresses the girl it was picked for.
  const int girl = kDressUpCategories[category].girl;
  look::dress(girlNodes[girl].get(), category, item);
  look::keepOutfit(category, item);
  play(girlTimelines[girl], "anim", false);
}

void GamePlaySceneDressUp::switchGirl(int button) {
  playEffect("sounds/DressUpselection.mp3");
  play(girlsTimeline, button == 0 ? "girl1" : "girl2", false);
  // setGirl leaves an open grid as it is, so without this the thumbnails of the girl who leaves
  // could still be picked.
  grid.close();
  grid.setGirl(button == 0 ? 1 : 0);
  // Neither button answers until the other girl's has waited its 3 s; a wait
  // left from an earlier switch is dropped.
  girlSelectEnabled[0] = girlSelectEnabled[1] = false;
  stopActionByTag(kSwitchTag);
  // Using button 0 brings in girl 1, then runs list 1, whose cue enables button 1 for the way
  // back.
  const int other = 1 - button;
  desk.run(kSwitchLists[other], kSwitchTag);
}

HintTarget GamePlaySceneDressUp::hintTarget() const {
  if (!desk.acceptsTouches() || desk.isHolding()) return {};
  // firstShown is null while the grid is shut, which leads on to the button hint.
  if (const Node* item = grid.firstShown()) return {item, HintTarget::Gesture::Drop, desk.cast().node("dropZone")};
  return {grid.firstButton(), HintTarget::Gesture::Tap};
}

std::vector<Node*> GamePlaySceneDressUp::photoHidden() {
  // Only the stage and the girls: no switch panel, held item, hint or sparkle.
  std::vector<Node*> hidden = {grid.gridNode(), buttonBar.get(), girlSelectButtons[0].get(),
                               girlSelectButtons[1].get(), dragItem.get(), desk.cast().node("applyParticle")};
  for (int c = 0; c < kCategoryCount; ++c) hidden.push_back(grid.button(c));
  for (std::string_view hint : dressup::kHintRoles) hidden.push_back(desk.cast().node(hint));
  return hidden;
}

}  // namespace game
