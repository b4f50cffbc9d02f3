/*
 * Runs the make-up stage: it looks up the girls, tools and face parts, registers them by role name
 * in the desk's cast, and turns touches into grid actions and step lists. A tapped item becomes an
 * entry in flights, and the list it starts reports back through performCue, which shows the item,
 * keeps the look and drops the flight. The cues act on the front of that queue, so flights have to
 * land in the order they were picked. A girl switch sets switching, which refuses touches until
 * the kSwitched cue clears it.
 */
#include "game/scenes/makeup/GamePlaySceneMakeUp.hpp"

#include <string>

#include "engine/nodes/particle_system.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/LayerFactory.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/foundation/SceneParts.hpp"
#include "game/foundation/Hits.hpp"
#include "game/scenes/look/GirlLook.hpp"

namespace game {

using namespace engine;
using namespace makeup;

namespace {

constexpr const char* kClick = "sounds/selection.mp3";
// The panel frame from which "ButtonOut" takes a panel away.
constexpr int kPanelOutFrame = 180;

constexpr auto kGridCategories = gridCategoriesOf(kCategories);
// The length is tied to the page size: 3 slots on 4 pages give a category's 12 items. kGrid holds
// only a span of this array, so it needs static storage.
constexpr Vec2 kSlots[kItemsPerPage] = {{50, 321}, {50, 213}, {50, 97}};
// Each girl brings her own panel of buttons in; a page shown stops the sounds.
constexpr GridTable kGrid{.nextButton = "girdbtn1",
                          .prevButton = "girdbtn2",
                          .slots = kSlots,
                          .pages = kPageCount,
                          .thumbScale = 0.9,
                          .gridZ = 3,
                          .quietPages = true,
                          .categories = kGridCategories,
                          .thumbnail = [](int c, int n) { return itemPicture(c, n, true); }};

}  // namespace

// Both numbers count from 0 in the code and from 1 in the paths: category 7, item 0, small gives
// "MakeUp/8/Small/1.png".
std::string itemPicture(int category, int item, bool small) {
  return "MakeUp/" + std::to_string(category + 1) + (small ? "/Small/" : "/") + std::to_string(item + 1) + ".png";
}

const ActivityDef& makeup::activity() {
  // Built on the first call and kept from then on, so the reference handed to the ActivityScene
  // constructor stays valid.
  static const ActivityDef row{
      .number = 3,
      .sceneFile = "MakeUp.csb",
      .moreGamesButton = "apppromotionbtn",
      .buttons = {.home = {46.16, 65}, .next = {192.74, 65}, .sound = {267.31, 65}, .camera = {{116.78, 65}}},
      .handPointerOnHome = 6,
      .trail = {.file = "particles/tinyExp.plist", .name = "tapParticle"},
      .table = &makeup::kMakeUpTable,
  };
  return row;
}

Ptr<Scene> GamePlaySceneMakeUp::createScene() { return createPhysicsSceneWith<GamePlaySceneMakeUp>(); }

// A missing girl button ends the build at once. The nodes passed to need are all looked up before
// complete decides, while particles, timelines and panels do not count towards the result.
bool GamePlaySceneMakeUp::build(Node* root) {
  StageCast& cast = desk.cast();
  for (const char* name : {"dressstar", "star"}) {
    auto* particles = nodeAs<ParticleSystem>(findNode(root, name));
    if (particles) particles->stopSystem();
    cast.add(name, particles);
  }
  std::array<Node*, kMakeUpGirls> bodies = {};
  for (int g = 0; g < kMakeUpGirls; ++g) {
    const std::string number = std::to_string(g + 1);
    Node* girl = findNode(root, "Girl" + number);
    cast.add(indexedRole("girlTimelines", g), attachTimeline(girl, "MakeUpGirl" + number + ".csb"));
    // Both bodies are named "Girl1", which is also the name of the first girl's own node, so the
    // search has to start below girl and not at root.
    bodies[g] = girl ? findNode(girl, "Girl1") : nullptr;
    cast.add(indexedRole("girlCharTimelines", g), attachTimeline(bodies[g], "MakeUpCh" + number + ".csb"));
    Node* button = findNode(root, "GirlBtn" + number);
    if (!button) return false;
    button->setLocalZOrder(3);
    girlButtons[g] = button;
    toolPanels[g] = findNode(root, "button" + number);
    cast.add(indexedRole("panelTimelines", g), attachTimeline(toolPanels[g].get(), "MakeUp" + number + ".csb"));
  }
  play(attachTimeline(findNode(root, "clouds"), "Level2Cloud.csb"), "cloud", true);

  bool complete = true;
  auto need = [&](std::string_view name, Node* node) {
    complete = complete && node;
    cast.add(name, node);
    return node;
  };
  // Children of the root: some face parts of the girls bear the same names.
  for (const ToolPlace& tool : kToolPlaces) need(tool.node, root->getChildByName(tool.node));
  need(kZone, findNode(root, "dummy"));
  // For "lipsBone/lips" the full path is "centerBone/bodyBone/faceBone/lipsBone/lips", below the
  // given girl's body.
  auto facePart = [&](int girl, std::string_view path) {
    return part(bodies[girl], std::string(kFaceChain) + "/" + std::string(path));
  };
  for (int c = 0; c < kCategoryCount; ++c) {
    const MakeUpCategory& row = kCategories[c];
    Node* target = need(kTargetParts[c], facePart(row.girl, row.part));
    if (target && row.startsHidden) target->setOpacity(0);
    // Categories 2 and 4 share the lipstick, and 0 and 7 the lashes. Their rows give the same
    // ready place, so the repeated calls agree; rows that share a tool have to keep matching.
    if (!row.tool.empty()) cast.setHome(row.tool, row.toolReady);
  }
  // Runs before the kept looks are put on; afterwards it would hide a kept upper lip again.
  for (int g = 0; g < kMakeUpGirls; ++g) {
    if (Node* upper = need(indexedRole("upperLips", g), facePart(g, kUpperLip))) upper->setOpacity(0);
    need(indexedRole("bareLips", g), facePart(g, kBareLip));
    need(indexedRole("bareUpperLips", g), facePart(g, kBareUpperLip));
  }
  // The girl wears what each category last put on her, as a finished rub leaves it.
  for (int c = 0; c < kCategoryCount; ++c) {
    const int item = look::keptItem(c);
    if (item < 0) continue;
    showItem(c, item);
    // For category 2 this leaves "targetParts[2]" and "upperLips[0]" at 255 and both bare lip
    // layers of girl 0 at 0.
    for (const LayerStep& layer : kCategories[c].rub.layers) {
      if (Node* node = cast.node(layer.node)) node->setOpacity(layer.step > 0 ? 255 : 0);
    }
    // A category without a tool has no rub layers, so the loop above does not touch its part.
    if (Node* target = targetPart(c); target && kCategories[c].tool.empty()) target->setOpacity(255);
    look::traceWorn(c, item);
  }
  // The grid comes first in the condition, so it is built even when a node was missing.
  if (!grid.build(root, kGrid, *this) || !complete) return false;
  addEffects();
  return true;
}

// fly and photoHidden look these nodes up by the names registered here, so a renamed role has to
// change there too.
void GamePlaySceneMakeUp::addEffects() {
  Sprite* hand = addSprite(*this, {"hand-XS.png", "handPointer", {500, 400}, 5});
  shakeNodeEase(hand, 40, 0, 0.6);
  hand->setVisible(false);
  desk.cast().add("handPointer", hand);
  desk.cast().add("endParticle", addParticles(*this, "particles/DressUpEnd.plist", "endParticle", 5));
  desk.cast().add("moveParticle", addFingerTrail(*this));
}

// The category buttons stay deaf until the kCategoriesOpen cue enables the grid.
void GamePlaySceneMakeUp::bigBannerClosed() { desk.run(kLists[kButtonsIn]); }

// For kShowItem and kKeepLook, cue.arg is a category index.
void GamePlaySceneMakeUp::performCue(const Cue& cue) {
  switch (cue.id) {
    case kSwitched:
      switching = false;
      break;
    case kCategoriesOpen:
      grid.enable();
      // Girl 0 is on stage at the start, so only the other girl's button begins to answer.
      girlButtonEnabled[1] = true;
      break;
    case kShowItem:
      // The item comes from the oldest flight and not from the grid, which may show another
      // category by now.
      if (!flights.empty()) showItem(cue.arg, flights.front().item);
      break;
    case kKeepLook:
      // -1 means that no item has been shown on this part, so there is nothing to keep.
      if (landed[cue.arg] >= 0) look::keep(cue.arg, landed[cue.arg]);
      break;
    case kLanded:
      if (flights.empty()) break;
      if (Sprite* picture = flights.front().picture.get()) picture->removeFromParent();
      flights.pop_front();
      break;
    default:
      break;
  }
}

// The first match takes the touch: girl button, category button, paging button. Only a touch that
// hits none of them can pick an item, and it is then offered to the desk as well.
bool GamePlaySceneMakeUp::touchStage(const Touch& touch, Vec2 point) {
  for (int g = 0; g < kMakeUpGirls; ++g) {
    if (girlButtonEnabled[g] && buttonTouched(girlButtons[g].get(), touch)) {
      switchGirl(g);
      return false;
    }
  }
  if (const int category = grid.categoryAt(touch); category >= 0) {
    grid.open(category);
    // Played after open, because showing a page stops every sound and would cut the click off.
    playEffect(kClick);
    desk.run(kLists[kParkTools]);
    return false;
  }
  if (grid.page(touch)) return false;
  if (const int item = grid.itemAt(touch); item >= 0) fly(item, point);
  desk.pick(touch, point);
  return true;
}

// The grid stays open, so that the next item is one tap away.
void GamePlaySceneMakeUp::fly(int item, Vec2 point) {
  // Read at the pick, so opening another category during the flight does not change which list
  // runs for this item.
  const int category = grid.category();
  Ptr<Sprite> picture = Sprite::create(itemPicture(category, item));
  picture->setName("flyingItem");
  picture->setPosition(point);
  picture->setScale(0.5);
  addChild(picture, 5);
  // Queued before the list runs, so that a cue performed straight away finds this flight.
  flights.push_back({item, picture.get()});
  if (Node* trail = desk.cast().node("moveParticle")) trail->setPosition(point);
  desk.run(kLists[listOf(category, kFlight)], *picture);
}

// Changes pictures and visibility but not opacity, which the rub raises. Item 4 of category 2 puts
// "MakeUp/3/5.png" on the lips and "MakeUp/lipgirl1/5.png" on the upper lip.
void GamePlaySceneMakeUp::showItem(int category, int item) {
  const MakeUpCategory& row = kCategories[category];
  landed[category] = item;
  if (auto* target = nodeAs<Sprite>(targetPart(category))) {
    target->setImage(itemPicture(category, item));
    target->setVisible(true);
  }
  if (row.upperLipFolder.empty()) return;
  if (auto* upper = nodeAs<Sprite>(desk.cast().node(indexedRole("upperLips", row.girl)))) {
    upper->setImage(std::string(row.upperLipFolder) + std::to_string(item + 1) + ".png");
  }
}

HintTarget GamePlaySceneMakeUp::hintTarget() const {
  if (desk.isHolding()) return {};
  if (const int row = desk.offered(); row >= 0) {
    return {desk.cast().node(desk.rows()[static_cast<std::size_t>(row)].tool), HintTarget::Gesture::Rub,
            desk.cast().node(kZone)};
  }
  if (const Node* item = grid.firstShown()) return {item, HintTarget::Gesture::Tap};
  return {grid.firstButton(), HintTarget::Gesture::Tap};
}

// A disabled girl button marks the girl on stage. From {false, true}, switching to girl 1 sends
// girl 0 out and enables her button, then disables button 1, giving {true, false}.
void GamePlaySceneMakeUp::switchGirl(int girl) {
  playEffect(kClick);
  grid.setGirl(girl);
  switching = true;
  grid.close();
  for (int h = 0; h < kMakeUpGirls; ++h) {
    if (girlButtonEnabled[h]) continue;
    Timeline* panel = desk.cast().timeline(indexedRole("panelTimelines", h));
    if (panel) panel->gotoFrameAndPause(kPanelOutFrame);
    play(panel, "ButtonOut", false);
    play(desk.cast().timeline(indexedRole("girlTimelines", h)), "GirlOut", false);
    girlButtonEnabled[h] = true;
  }
  // Has to follow the loop, which would otherwise send the incoming girl out too.
  girlButtonEnabled[girl] = false;
  play(desk.cast().timeline(indexedRole("panelTimelines", girl)), "BUttonComing", false);
  play(desk.cast().timeline(indexedRole("girlTimelines", girl)), "GirlComing", false);
  desk.run(kLists[girl == 0 ? kSwitchedTo0 : kSwitchedTo1]);
}

void GamePlaySceneMakeUp::beforePhoto() {
  playEffect("sounds/completion.mp3");
  grid.close();
}

// The grid is not listed because beforePhoto closes it. Panels are not checked in build, so an
// entry can be null.
std::vector<Node*> GamePlaySceneMakeUp::photoHidden() {
  std::vector<Node*> hidden;
  for (int g = 0; g < kMakeUpGirls; ++g) {
    hidden.push_back(toolPanels[g].get());
    hidden.push_back(girlButtons[g].get());
  }
  // Only the stage and the girls: no tool, pointing hand or sparkle.
  for (std::string_view name : {"handPointer", "endParticle", "moveParticle"}) hidden.push_back(desk.cast().node(name));
  for (const ToolPlace& tool : kToolPlaces) hidden.push_back(desk.cast().node(tool.node));
  for (std::string_view name : {"star", "dressstar"}) hidden.push_back(desk.cast().node(name));
  return hidden;
}

}  // namespace game
