/*
 * Holds back an action until a sum has been answered, or runs it at once when the gate is off.
 * askParentGate hands the action to a new gate, whose init draws the numbers and builds the
 * pictures. The first hit on an answer or the close button settles it: the gate leaves its layer
 * and runs the action only for the right answer. That answer has index 0 in names, values and
 * answers_; only its place on screen is shuffled.
 */
#include "game/promotion/ParentGate.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/base/trace.hpp"
#include "engine/nodes/label.hpp"
#include "engine/web/open_url.hpp"
#include "game/foundation/Hits.hpp"
#include "game/foundation/HostFlow.hpp"
#include "game/promotion/PopupParts.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kClick = "sounds/selection.mp3";
// Over every popup and the exit panel.
constexpr double kGlobalZ = 50;
constexpr int kLocalZ = 100;
constexpr Color kInk{74, 53, 82};
constexpr const char* kNames[] = {"gateRight", "gateWrong1", "gateWrong2"};
constexpr Vec2 kSlots[] = {{310, 215}, {480, 215}, {650, 215}};
constexpr const char* kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
// Wrong answers lie this close to the right one, so a guess at "a big number" does not do.
constexpr int kOffsets[] = {-3, -2, -1, 1, 2, 3};

// Each call takes one number from the shared generator; init makes five, so adding or reordering
// calls changes what a repeated run shows.
int pick(int choices) { return Random48::shared().next() % choices; }

Label* addText(Node& parent, const std::string& text, double size, Vec2 position) {
  auto label = Label::create(text, size);
  label->setBold(true);
  label->setColor(kInk);
  label->setPosition(position);
  parent.addChild(label, 1);
  return label.get();
}

}  // namespace

void askParentGate(Node& layer, std::function<void()> then) {
  if (!asksParentGate()) {
    then();
    return;
  }
  if (Ptr<parentGate> gate = parentGate::create(std::move(then))) layer.addChild(gate, kLocalZ);
}

void openLinkAfterGate(Node& layer, std::string url) {
  // The closure holds the address itself, because the answer may come after the caller's string is
  // gone.
  askParentGate(layer, [url = std::move(url)] { openURL(url); });
}

Ptr<parentGate> parentGate::create(std::function<void()> then) {
  auto gate = make<parentGate>();
  trace::popup(gate->className());
  if (!gate->init(std::move(then))) return nullptr;
  return gate;
}

bool parentGate::init(std::function<void()> then) {
  then_ = std::move(then);
  setName("parentGate");
  setGlobalZOrder(kGlobalZ);
  // Every touch is claimed and swallowed: the scene and its popups hear none.
  listenToTouches(this, [this](const Touch& touch) {
    onTouchBegan(touch);
    return true;
  });

  addPicture("promotion/popups/dim.png", "gateDim", {480, 320});
  addPicture("promotion/gate/board.png", "gateBoard", {480, 320});
  closeButton_ = addPicture("promotion/popups/close.png", "gateClose", {772, 490});

  // Both numbers run from 2 to 9, within kWords. The sum is at least 4, so the largest step down,
  // 3, still leaves a wrong answer of 1 or more.
  const int a = 2 + pick(8);
  const int b = 2 + pick(8);
  const std::string asked = std::string("What is ") + kWords[a] + " plus " + kWords[b] + "?";
  logDebug("parentGate", asked);
  Label* question = addText(*this, asked, 40, {480, 345});
  question->setName("gateQuestion");
  question->setGlobalZOrder(kGlobalZ);

  // Two different offsets: second is drawn from the five left over and steps past first. For 7
  // plus 5, first 2 and second 2, raised to 3, give 11 and 13 beside 12.
  const int first = pick(6);
  int second = pick(5);
  if (second >= first) ++second;
  const int values[] = {a + b, a + b + kOffsets[first], a + b + kOffsets[second]};
  int slots[] = {0, 1, 2};
  // Zero to five steps reach all six orders; three steps give 1, 2, 0, which puts the right answer
  // in the middle.
  for (int i = 0, n = pick(6); i < n; ++i) std::next_permutation(std::begin(slots), std::end(slots));
  for (int i = 0; i < 3; ++i) {
    Sprite* button = addPicture("promotion/gate/answer.png", kNames[i], kSlots[slots[i]]);
    const Size size = button->contentSize();
    Label* value = addText(*button, std::to_string(values[i]), 52, {size.width / 2, size.height / 2 + 4});
    value->setName("answer");
    value->setGlobalZOrder(kGlobalZ);
    answers_[i] = button;
  }
  return true;
}

Sprite* parentGate::addPicture(const char* image, std::string name, Vec2 position) {
  auto sprite = Sprite::create(image);
  sprite->setName(std::move(name));
  sprite->setPosition(position);
  sprite->setGlobalZOrder(kGlobalZ);
  addChild(sprite, 0);
  return sprite.get();
}

parentGate::Answer parentGate::answerAt(const Touch& touch) const {
  if (isInside(answers_[0].get(), touch)) return Answer::Right;
  if (isInside(answers_[1].get(), touch) || isInside(answers_[2].get(), touch)) return Answer::Wrong;
  if (isInside(closeButton_.get(), touch)) return Answer::Close;
  return Answer::None;
}

bool parentGate::onTouchBegan(const Touch& touch) {
  // Once answered_ is set, a further touch counts as None and cannot call then_ after it has been
  // moved out.
  const Answer answer = answered_ ? Answer::None : answerAt(touch);
  if (answer == Answer::None) return false;
  playEffect(kClick);
  answered_ = true;
  // The gate leaves its layer here, in its own handler: it stays alive until the handler is done.
  const Ptr<parentGate> keep(this);
  // Moved to a local so that the action runs after the gate has left its layer, without using its
  // members.
  const std::function<void()> then = std::move(then_);
  removeFromParent(true);
  if (answer == Answer::Right) then();
  return true;
}

}  // namespace game
