/*
 * Plays the running game with random input, at most one step a frame: touches, the back key, trips
 * to the background, screenshots and host messages. Each frame first carries on what is already
 * under way and makes a new choice only when nothing is queued and the pause is over. Gestures are
 * planned whole into a queue that later frames send step by step, while the other actions happen
 * at once. The seed, the event count and the last input are kept so that a failure can be tied to
 * what caused it.
 */
#include "monkey.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/automation/host_messages.hpp"
#include "engine/automation/node_path.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"

namespace {

using engine::Vec2;

// All touches share this one number, so gestures must follow each other through the queue and
// cannot overlap.
constexpr int kTouch = 0;
constexpr engine::Size kScreen{960, 640};

// Names of what a child reaches for first.
constexpr std::array<std::string_view, 14> kInviting = {"button", "btn",  "tool", "item", "thumb", "select", "play",
                                                        "yes",    "close", "cross", "ok",  "next",  "home",  "cam"};

// Every envelope the bridge knows, and some it does not.
constexpr std::array<std::string_view, 7> kMessageNames = {"returnFromAD", "onCloseReturn", "loadAdMobBanner", "showAd",
                                                           "hideAd",       "savePhoto",     "noSuchSelector"};
// These are pasted into the envelope as raw JSON, so a string value carries its own quotes. The
// last bundleid does not fit into 64 bits.
constexpr std::array<std::string_view, 10> kParameters = {
    "{}", R"({"bundleid":"50"})", R"({"bundleid":"abc"})", R"({"bundleid":123})", R"({"bundleid":null})",
    "[1,2,3]", R"("text")", "true", R"({"a":{"b":[1.5,-2,"\u00e9"]},"c":false})", R"({"bundleid":"99999999999999999999"})"};
// Sent as the whole message: some are not valid JSON, others parse but have the wrong shape, such
// as an array for the name.
constexpr std::array<std::string_view, 7> kBrokenTexts = {
    "", "null", "[]", R"({"calling_method_name":)", R"({"calling_method_name":"returnFromAD","calling_method_params":{})",
    "\xff\xfe{\"x\":1}", R"({"calling_method_name":["onCloseReturn"]})"};

// Matches parts of words in any case, so "cookiesNotice" counts too, through the "ok" in
// "cookies".
bool inviting(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::any_of(kInviting.begin(), kInviting.end(),
                     [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

struct Candidate {
  Vec2 centre;
  int weight;
};

// A hidden node ends the descent and takes its children with it. One that is off screen or tiny is
// only left out itself, because its children may still be within reach.
void collectVisible(const engine::Node& node, std::vector<Candidate>& out) {
  if (!node.isVisible()) return;
  const engine::Rect box = node.nodeToWorldTransform().applyToRect({{}, node.contentSize()});
  const Vec2 centre = box.centre();
  const bool onScreen = centre.x >= 0 && centre.x <= kScreen.width && centre.y >= 0 && centre.y <= kScreen.height;
  if (onScreen && box.size.width * box.size.height > 4) {
    out.push_back({centre, inviting(node.name()) ? 4 : 1});
  }
  for (const auto& child : node.children()) collectVisible(*child, out);
}

engine::EventDispatcher& dispatcher() { return engine::Director::instance().eventDispatcher(); }

}  // namespace

Monkey::Monkey(std::uint64_t seed, std::vector<std::string> errands)
    : seed_(seed), errands_(std::move(errands)), rng_(seed) {}

std::string Monkey::where() const {
  return "seed " + std::to_string(seed_) + ", event " + std::to_string(events_) + ": " + last_;
}

// Called before the input is delivered, so where() names the right one even if the game fails
// while handling it.
void Monkey::sent(std::string what) {
  ++events_;
  last_ = std::move(what);
}

void Monkey::frame() {
  // A countdown of 2 lets two frames pass and returns to the foreground on the third, leaving -1,
  // which means no trip is under way. Until then the frame goes on below, so input also arrives in
  // the background.
  if (backgroundFrames_ >= 0 && backgroundFrames_-- == 0) {
    sent("foreground");
    engine::enterForeground(*engine::Application::instance());
    return;
  }
  if (!touches_.empty()) {
    // Copied, because pop_front destroys the element.
    const TouchStep step = touches_.front();
    touches_.pop_front();
    const std::string at = " at " + std::to_string(int(step.point.x)) + "," + std::to_string(int(step.point.y));
    switch (step.phase) {
      case TouchStep::Phase::Down: sent("touch down" + at); dispatcher().touchBegan(kTouch, step.point); break;
      case TouchStep::Phase::Move: sent("touch move" + at); dispatcher().touchMoved(kTouch, step.point); break;
      case TouchStep::Phase::Up: sent("touch up" + at); dispatcher().touchEnded(kTouch, step.point); break;
    }
    return;
  }
  // Reached only with an empty queue, so the pause starts after the last step of a gesture.
  if (idleFrames_ > 0) {
    --idleFrames_;
    return;
  }
  choose();
  // Mostly a short breath between actions, sometimes long enough for a scene's
  // timed steps to play out.
  idleFrames_ = chance(0.1) ? between(30, 150) : between(0, 6);
}

// Takes the errands in turn, skipping those not visible now. With three errands, nextErrand_ at 2
// and only errand 0 visible, it tries 2, taps 0 and goes on from 1 next time. False means nothing
// was planned, and choose() picks something else.
bool Monkey::runErrand() {
  engine::Scene* scene = engine::Director::instance().activeScene();
  for (std::size_t i = 0; scene && i < errands_.size(); ++i) {
    const std::size_t errand = (nextErrand_ + i) % errands_.size();
    engine::Node* node = engine::findNodeByPath(*scene, errands_[errand]);
    if (!node || !node->isVisibleInTree()) continue;
    nextErrand_ = (errand + 1) % errands_.size();
    planTap(engine::worldCentre(*node));
    return true;
  }
  return false;
}

void Monkey::choose() {
  if (!errands_.empty() && chance(0.3) && runErrand()) return;
  // In percent: 40 taps on nodes, 10 taps anywhere, 18 strokes, 12 rubs, 4 back keys, 3 trips to
  // the background, 1 screenshot and 12 host messages.
  const int roll = between(0, 99);
  if (roll < 40) {
    planTap(visibleNodeCentre());
  } else if (roll < 50) {
    planTap(randomPoint());
  } else if (roll < 68) {
    planStroke(visibleNodeCentre(), visibleNodeCentre(), between(2, 40), false);
  } else if (roll < 80) {
    planStroke(visibleNodeCentre(), visibleNodeCentre(), between(10, 260), true);
  } else if (roll < 84) {
    sent("back key");
    dispatcher().keyPressed(engine::KeyCode::Back);
    dispatcher().keyReleased(engine::KeyCode::Back);
  } else if (roll < 87) {
    // A second trip would restart the countdown of the first, so this turn does nothing.
    if (backgroundFrames_ >= 0) return;
    sent("background");
    engine::enterBackground(*engine::Application::instance());
    backgroundFrames_ = between(0, 60);
  } else if (roll < 88) {
    // Three names in rotation keep a long run from filling the disk with pictures.
    const std::string file = "monkey-" + std::to_string(screenshots_++ % 3) + ".png";
    sent("screenshot " + file);
    engine::captureScreen([](bool, const std::string&) {}, file);
  } else {
    sendHostMessage();
  }
}

void Monkey::planTap(Vec2 point) {
  touches_.push_back({TouchStep::Phase::Down, point});
  // A press held a little, as small fingers do.
  for (int i = between(0, 2); i > 0; --i) touches_.push_back({TouchStep::Phase::Move, point});
  touches_.push_back({TouchStep::Phase::Up, point});
}

void Monkey::planStroke(Vec2 from, Vec2 to, int moves, bool rub) {
  touches_.push_back({TouchStep::Phase::Down, from});
  for (int i = 1; i <= moves; ++i) {
    // A plain stroke spreads its way evenly over all moves. A rub arrives at the tenth move and
    // spends the rest there, 8 to the right on odd moves and 8 to the left on even ones.
    const double t = rub ? std::min(1.0, i / 10.0) : double(i) / moves;
    Vec2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    if (rub && i > 10) p.x += (i % 2 ? 8 : -8);
    touches_.push_back({TouchStep::Phase::Move, p});
  }
  // Now and then the finger leaves the screen some other way.
  if (!chance(0.05)) touches_.push_back({TouchStep::Phase::Up, touches_.back().point});
}

void Monkey::sendHostMessage() {
  std::string text;
  if (chance(0.2)) {
    text = kBrokenTexts[between(0, int(kBrokenTexts.size()) - 1)];
  } else {
    text = R"({"calling_method_name":")" + std::string(kMessageNames[between(0, int(kMessageNames.size()) - 1)]) + '"';
    // A fifth of the well-formed envelopes go without parameters.
    if (!chance(0.2)) text += R"(,"calling_method_params":)" + std::string(kParameters[between(0, int(kParameters.size()) - 1)]);
    text += '}';
  }
  sent("host message " + text);
  engine::deliverHostMessage(text);
}

Vec2 Monkey::randomPoint() {
  return {double(between(0, int(kScreen.width))), double(between(0, int(kScreen.height)))};
}

// Picks a node at random by weight. With weights 1, 4 and 1 a pick of 3 becomes 2, then -2, and so
// takes the second. The centre is read while planning, so a moving node may have left it when the
// touch arrives.
Vec2 Monkey::visibleNodeCentre() {
  std::vector<Candidate> candidates;
  if (engine::Scene* scene = engine::Director::instance().activeScene()) collectVisible(*scene, candidates);
  int total = 0;
  for (const Candidate& c : candidates) total += c.weight;
  // With no candidates the range below would be empty.
  if (total == 0) return randomPoint();
  int pick = between(0, total - 1);
  for (const Candidate& c : candidates) {
    if ((pick -= c.weight) < 0) return c.centre;
  }
  return candidates.back().centre;
}
