/*
 * Carries a make-up item from the grid to a finished look. Opening a category parks the tools; a
 * picked item flies to its face part, and its arrival resets the part's layers and readies the
 * tool. Rubbing that tool over the zone changes the layers until rubOnce reports Done, which keeps
 * the look and sends the tool away, while letting go early returns it to its ready place.
 * toolReady_ marks the categories waiting for a rub, held_ the one in hand, and landed_ the item
 * to keep. build comes first, since it sets the layer, tools and cast that the rest relies on.
 */
#include "game/scenes/makeup/MakeUpKit.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/action/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/scenes/look/GirlLook.hpp"
#include "game/scenes/stage/RubProgress.hpp"
#include "game/foundation/Hits.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kClick = "sounds/selection.mp3";
// Shared by the flying picture and its trail, so that they arrive together.
constexpr double kFlightSeconds = 0.7;

// The node at a path of child names ("a/b/c") below root; null, logged, when a link is missing.
Node* childAt(Node* root, std::string_view path) {
  // A null root returns without a log line, so chained lookups report only the first missing link.
  if (!root) return nullptr;
  std::string_view missing;
  Node* node = root->childAtPath(path, &missing);
  if (!node) logInfo("makeup", "node not found: " + std::string(missing));
  return node;
}

Sprite* facePart(Node* body, std::string_view part) {
  return nodeAs<Sprite>(childAt(childAt(body, kFaceChain), part));
}

void setOpacity(Node* node, int opacity) {
  // Clamped before narrowing: 256 cast straight to eight bits would wrap to 0 and hide the node.
  if (node) node->setOpacity(std::uint8_t(std::clamp(opacity, 0, 255)));
}

Vec2 parkingPlace(std::string_view tool) {
  for (const ToolPlace& place : kToolPlaces) {
    if (place.node == tool) return place.park;
  }
  return {};
}

// The remainder stays below choices, so draw(4) gives at most 3; choices must not be 0.
int draw(int choices) { return int(Random48::shared().next() % choices); }

// role("upperLips", 1) gives "upperLips[1]", the spelling the rub layers in kCategories use, so
// both sides find the same node.
std::string role(std::string_view member, int index) {
  return std::string(member) + "[" + std::to_string(index) + "]";
}

}  // namespace

std::string itemPicture(int category, int item, bool small) {
  return "MakeUp/" + std::to_string(category + 1) + (small ? "/Small/" : "/") + std::to_string(item + 1) + ".png";
}

namespace {

// Derived from kCategories, so a category has the same index in the grid, the cast roles and
// toolReady_.
constexpr auto kGridCategories = gridCategoriesOf(kCategories);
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

// Keeps going after a missing node and reports it at the end. The layer is kept by pointer and
// used by later calls and action callbacks, so it has to outlive them.
bool MakeUpKit::build(loadAd& layer, Node* root, const std::array<Node*, kMakeUpGirls>& bodies) {
  layer_ = &layer;
  bool complete = true;
  auto need = [&complete](Node* node) {
    complete = complete && node;
    return node;
  };

  // Children of the root: some face parts of the girls bear the same names.
  for (std::size_t i = 0; i < kToolPlaces.size(); ++i) tools_[i] = need(root->getChildByName(kToolPlaces[i].node));
  zone_ = need(findNode(root, "dummy"));
  // Needs tools_ filled, because moveTool looks the nodes up there.
  parkTools();

  for (int c = 0; c < kCategoryCount; ++c) {
    const MakeUpCategory& row = kCategories[c];
    Sprite* part = facePart(bodies[row.girl], row.part);
    cast_.add(role("targetParts", c), need(part));
    if (part && row.startsHidden) part->setOpacity(0);
  }
  for (int g = 0; g < kMakeUpGirls; ++g) {
    cast_.add(role("upperLips", g), need(facePart(bodies[g], kUpperLip)));
    cast_.add(role("bareLips", g), need(facePart(bodies[g], kBareLip)));
    cast_.add(role("bareUpperLips", g), need(facePart(bodies[g], kBareUpperLip)));
    setOpacity(cast_.node(role("upperLips", g)), 0);
  }

  // Follows the registrations, because showItem finds the parts by role, and follows the hiding
  // above, which would undo a kept look.
  for (int c = 0; c < kCategoryCount; ++c) wearKept(c);

  // The build stands left of && so that an earlier missing node does not skip it.
  complete = grid_.build(root, kGrid, layer) && complete;
  return complete;
}

HintTarget MakeUpKit::hintTarget() const {
  if (isHolding()) return {};
  for (int c = 0; c < kCategoryCount; ++c) {
    // Overlapping flights can leave several categories ready; the lowest index is the one hinted.
    if (toolReady_[c]) return {tool(kCategories[c].tool), HintTarget::Gesture::Rub, zone_.get()};
  }
  if (const Node* item = grid_.firstShown()) return {item, HintTarget::Gesture::Tap};
  return {grid_.firstButton(), HintTarget::Gesture::Tap};
}

void MakeUpKit::openCategory(int category) {
  grid_.open(category);
  // Comes after open, since a shown page stops every sound, this click included.
  layer_->playEffect(kClick);
  parkTools();
}

void MakeUpKit::pickItem(const Touch& touch, Vec2 point) {
  const int item = grid_.itemAt(touch);
  if (item < 0) return;
  const int category = grid_.category();
  layer_->playEffect("sounds/MakeUp/" + std::to_string(draw(4)) + ".mp3");
  flyOntoFace(category, item, point);
}

// Without a tool there is nothing to rub, so the part's opacity is left alone.
void MakeUpKit::prepare(int category) {
  const MakeUpCategory& row = kCategories[category];
  if (row.tool.empty()) return;
  // For category 2 the coloured lip layers start at 0 and the bare ones at 255, so the rub fades
  // one pair in and the other out.
  for (const LayerStep& layer : row.rub.layers) setOpacity(cast_.node(layer.node), layer.step > 0 ? 0 : 255);
  moveTool(row.tool, row.toolReady, 0.5);
  if (!row.pair.empty()) moveTool(row.pair, row.pairReady, 0.5);
  pulse(tool(row.tool));
  toolReady_[category] = true;
  if (readied_) readied_();
}

void MakeUpKit::flyOntoFace(int category, int item, Vec2 touchPoint) {
  Node* target = targetPart(category);
  if (!target || !target->parent()) return;
  // The part's position is in its parent's space and the picture is a child of the layer, so it
  // goes through world space. It is worked out once, at the pick.
  const Vec2 destination = layer_->convertToNodeSpace(target->parent()->convertToWorldSpace(target->position()));
  grid_.close();

  if (ParticleSystem* trail = effects_.move.get()) {
    trail->resetSystem();
    trail->setPosition(touchPoint);
    // Drops the move and the pending stop of an earlier flight, which would otherwise end this
    // trail too soon.
    trail->stopAllActions();
    trail->runAction(sequence({moveTo(kFlightSeconds, destination), call([trail] { trail->stopSystem(); })}));
  }
  Ptr<Sprite> flying = Sprite::create(itemPicture(category, item));
  flying->setName("flyingItem");
  flying->setPosition(touchPoint);
  flying->setScale(0.5);
  layer_->addChild(flying, 5);
  Sprite* picture = flying.get();
  picture->runAction(sequence(
      {easeCubicInOut(spawn({moveTo(kFlightSeconds, destination), scaleTo(kFlightSeconds, 0.5)})),
       call([this, category, item, picture] { arrive(category, item, picture); })}));
}

// category and item are the pick's, whatever has been opened or picked since.
void MakeUpKit::arrive(int category, int item, Sprite* flying) {
  const MakeUpCategory& row = kCategories[category];
  // Only now does the part give up what was on it: until the new item lands
  // the finished one stays.
  prepare(category);
  // Follows prepare, so that a colour to be rubbed in does not flash up at the old opacity.
  showItem(category, item);
  // No rub will complete such an item, so it is kept on landing; the others wait for complete.
  if (row.tool.empty()) look::keep(category, item);
  layer_->playEffect("sounds/DressUpselection.mp3");
  // The picture may be destroyed here, so nothing below uses it.
  flying->removeFromParent();
  playExpression();
  if (ParticleSystem* stars = effects_.dressStar.get()) stars->resetSystem();
}

void MakeUpKit::showItem(int category, int item) {
  const MakeUpCategory& row = kCategories[category];
  // Remembered for complete, which keeps this item once the rub is done.
  landed_[category] = item;
  if (auto* target = nodeAs<Sprite>(targetPart(category))) {
    target->setImage(itemPicture(category, item));
    target->setVisible(true);
  }
  if (row.upperLipFolder.empty()) return;
  if (auto* upper = nodeAs<Sprite>(cast_.node(role("upperLips", row.girl)))) {
    upper->setImage(std::string(row.upperLipFolder) + std::to_string(item + 1) + ".png");
  }
}

void MakeUpKit::wearKept(int category) {
  const int item = look::keptItem(category);
  if (item < 0) return;
  showItem(category, item);
  // As a finished rub leaves them.
  for (const LayerStep& layer : kCategories[category].rub.layers) {
    setOpacity(cast_.node(layer.node), layer.step > 0 ? 255 : 0);
  }
  // A category without a tool has no layers for the loop to raise.
  if (kCategories[category].tool.empty()) setOpacity(targetPart(category), 255);
  look::traceWorn(category, item);
}

void MakeUpKit::pickUpTool(const Touch& touch, Vec2 point) {
  if (isHolding()) return;
  for (int c = 0; c < kCategoryCount; ++c) {
    Node* held = tool(kCategories[c].tool);
    // A tool is taken by its picture or by the one beside it (the mascara's
    // bottle as well as its wand).
    const bool touched = gripContains(held, point) ||
                         (!kCategories[c].pair.empty() && gripContains(tool(kCategories[c].pair), point));
    // Categories 0 and 7 share the lashes, and 2 and 4 the lipstick, so the ready flag decides
    // which of them the grip is for.
    if (!toolReady_[c] || !held || !touched) continue;
    layer_->playEffect(kClick);
    settle(held);
    held_ = c;
    // Ties the tool to this finger; rub and release ignore other touches for it.
    heldTouch_ = touch.id;
    if (Sprite* hand = effects_.handPointer.get()) hand->setVisible(true);
    return;
  }
}

void MakeUpKit::rub(const Touch& touch, Vec2 point) {
  if (ParticleSystem* trail = effects_.tap.get()) trail->setPosition(point);
  if (!isHolding() || touch.id != heldTouch_) return;
  const int c = held_;
  Node* held = tool(kCategories[c].tool);
  if (!held) return;
  held->setPosition(point);
  // Off the zone the tool still follows the finger, but no layer changes.
  if (!boxesMeet(held, zone_.get())) return;
  if (Sprite* hand = effects_.handPointer.get()) hand->setVisible(false);
  if (ParticleSystem* stars = effects_.star.get(); stars && !stars->isActive()) stars->resetSystem();
  // The flag starts the sound once per hold and not on every move.
  if (!rubSoundOn_) {
    rubSoundOn_ = true;
    layer_->playEffect("sounds/MakeUp/rub.mp3", true);
  }
  if (rubOnce(kCategories[c].rub, cast_) == RubOutcome::Done) complete(c);
}

// Runs inside the last rub move, with the finger still down.
void MakeUpKit::complete(int category) {
  const MakeUpCategory& row = kCategories[category];
  // Comes before the expression and the completion sound, which it would otherwise silence.
  layer_->stopAllEffect();
  if (landed_[category] >= 0) look::keep(category, landed_[category]);
  rubSoundOn_ = false;
  if (ParticleSystem* stars = effects_.star.get()) stars->stopSystem();
  toolReady_[category] = false;
  // With nothing held, further moves of the finger are ignored and lifting it does not call letGo.
  held_ = -1;
  playExpression();
  layer_->playEffect(std::string(row.completionSound));
  for (const auto& burst : {effects_.end, effects_.dressStar}) {
    if (ParticleSystem* particles = burst.get()) particles->resetSystem();
  }

  Node* held = tool(row.tool);
  if (!held) return;
  // Only the tool itself is moved here: the rows that use Park (2, 4 and 5) have no pair.
  if (row.sendAway == SendAway::Park) {
    moveTool(row.tool, parkingPlace(row.tool), 0.25);
    return;
  }
  settle(held);
  // Half a second back, half a second of waiting, then a quarter to park. If parkTools or prepare
  // moves the same tool meanwhile, settle stops this sequence, so it cannot carry off a tool that
  // was readied again.
  held->runAction(sequence({moveTo(0.5, row.toolReady), delay(0.5), call([this, category] {
                              const MakeUpCategory& done = kCategories[category];
                              moveTool(done.tool, parkingPlace(done.tool), 0.25);
                              if (!done.pair.empty()) moveTool(done.pair, parkingPlace(done.pair), 0.25);
                            })}));
}

void MakeUpKit::release(const Touch& touch) {
  if (ParticleSystem* trail = effects_.tap.get()) trail->stopSystem();
  if (isHolding() && touch.id == heldTouch_) letGo();
}

// toolReady_ stays set and the layers keep their opacity, so the rub goes on from there when the
// tool is picked up again.
void MakeUpKit::letGo() {
  if (!isHolding()) return;
  const MakeUpCategory& row = kCategories[held_];
  held_ = -1;
  rubSoundOn_ = false;
  if (ParticleSystem* stars = effects_.star.get()) stars->stopSystem();
  layer_->stopAllEffect();
  Node* held = tool(row.tool);
  if (!held) return;
  moveTool(row.tool, row.toolReady, 0.5);
  // Started after moveTool, whose settle would stop it. The pulse begins halfway through the
  // half-second return.
  held->runAction(sequence({delay(0.25), call([this, held] {
                              pulse(held);
                              if (readied_) readied_();
                            })}));
}

// Also withdraws a tool whose rub is unfinished; its item has to land again before the tool is
// offered.
void MakeUpKit::parkTools() {
  for (const ToolPlace& place : kToolPlaces) moveTool(place.node, place.park, 0.25);
  toolReady_.fill(false);
  held_ = -1;
}

Node* MakeUpKit::targetPart(int category) const { return cast_.node(role("targetParts", category)); }

Node* MakeUpKit::tool(std::string_view name) const {
  for (std::size_t i = 0; i < kToolPlaces.size(); ++i) {
    if (kToolPlaces[i].node == name) return tools_[i].get();
  }
  return nullptr;
}

void MakeUpKit::settle(Node* node) {
  if (!node) return;
  node->stopAllActions();
  // A pulse stopped midway can leave the node at another size.
  node->setScale(1);
}

// Settling first keeps two moves from pulling at one node; the latest call wins.
void MakeUpKit::moveTool(std::string_view name, Vec2 to, double seconds) const {
  Node* node = tool(name);
  if (!node) return;
  settle(node);
  node->runAction(moveTo(seconds, to));
}

void MakeUpKit::pulse(Node* node) {
  if (node) layer_->scaleUpDown(node, 0.3, 1.1, 1.0);
}

void MakeUpKit::playExpression() { layer_->playEffect("sounds/expressions/" + std::to_string(draw(9)) + ".mp3"); }

}  // namespace game
