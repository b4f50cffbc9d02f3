/*
 * Plays a script of timed lines against the running application: each update takes the frame's
 * time, performs the lines that are due and sends at most one touch step. Key, lifecycle, host,
 * screenshot and quit lines act at once; gestures queue in waiting_ and become touch steps one
 * gesture at a time. A line's due time can depend on when the line before it started, so
 * startedAt_ keeps the start times, and a queued gesture has none until its touch goes down. Lines
 * that wait for an event get their signal from the trace observer, which runs inside the call that
 * writes the trace line.
 */
#include "engine/automation/script_player.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/automation/host_messages.hpp"
#include "engine/automation/node_path.hpp"
#include "engine/base/log.hpp"
#include "engine/base/overloaded.hpp"
#include "engine/base/trace.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"
#include "gesture.hpp"
#include "seconds_text.hpp"
#include "trace_fields.hpp"

namespace engine {
namespace {

// Gestures run one after another, so a single touch id serves them all.
constexpr int kScriptTouch = 0;
// "at" values are written in decimals that the frame clock only approximates.
constexpr double kDueSlack = 1e-6;

EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }

// Messages about a line start with its number.
std::string lineTag(const ScriptLine& line) { return "line " + std::to_string(line.number) + ": "; }

const char* gestureName(const ScriptAction& action) {
  if (std::holds_alternative<DragAction>(action)) return "drag";
  if (std::holds_alternative<RubAction>(action)) return "rub";
  return "tap";
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script, Application& app)
    : script_(std::move(script)), app_(app), startedAt_(script_.size()) {
  // Observing makes every trace call build its line; only a script that waits for events needs that.
  if (std::any_of(script_.begin(), script_.end(), [](const ScriptLine& line) { return !line.after.empty(); })) {
    // The observer captures this, so the player must stay at its address for as long as it is
    // installed.
    trace::setObserver([this](std::string_view line) { observe(line); });
  }
}

ScriptPlayer::~ScriptPlayer() { trace::setObserver(nullptr); }

void ScriptPlayer::update(double now) {
  now_ = now;
  playDueLines();
  // Once the last gesture has sent all its steps the next may start. Its start can make the
  // following line due in this same frame, for example one with a wait of 0, so the due lines are
  // tried again.
  if (step_ == steps_.size() && startGesture()) playDueLines();
  // After a quit or a failure no further step goes out, even in the middle of a gesture.
  if (quit_ || failure_ != Failure::None) return;
  if (step_ < steps_.size()) send(steps_[step_++]);
}

void ScriptPlayer::playDueLines() {
  // Lines are taken strictly in script order: one that is not due holds back all later ones, even
  // those with an earlier "at". nextIsDue() can itself set failure_, which also ends the loop.
  while (!quit_ && failure_ == Failure::None && next_ < script_.size() && nextIsDue()) {
    const ScriptLine& line = script_[next_++];
    awaitedAt_.reset();
    if (isGesture(line.action)) {
      // The queue holds pointers into script_, so script_ must not change while the player runs.
      waiting_.push_back(&line);
    } else {
      // The start is noted before the action runs, because trace lines written by the action reach
      // observe() at once and may be what the next line waits for. Without a start time observe()
      // would ignore them.
      started(line);
      run(line);
    }
  }
}

// The first line counts from time 0. The result is empty while the previous line is a gesture
// still waiting for its turn.
std::optional<double> ScriptPlayer::previousStart() const {
  return next_ == 0 ? std::optional(0.0) : startedAt_[next_ - 1];
}

bool ScriptPlayer::nextIsDue() {
  const ScriptLine& line = script_[next_];
  // A fixed time does not look at the line before, so such a line can run while an earlier gesture
  // is still queued.
  if (line.at) return *line.at <= now_ + kDueSlack;
  const std::optional<double> since = previousStart();
  if (!since) return false;
  // With a previous start at 2.0 and a wait of 0.5 the line is due at 2.5, and a clock reading of
  // 2.4999995 already counts.
  if (line.after.empty()) return *since + line.wait <= now_ + kDueSlack;
  // Once the event has come, only the wait after it matters; "within" no longer applies.
  if (awaitedAt_) return *awaitedAt_ + line.wait <= now_ + kDueSlack;
  if (now_ > *since + line.within + kDueSlack) {
    const std::string previous = next_ == 0 ? "the start" : "line " + std::to_string(script_[next_ - 1].number) + " started";
    fail(Failure::Timeout, line,
         "no trace event with " + line.after + " came within " + formatSeconds(line.within) + " s after " + previous);
  }
  return false;
}

// The index comes from the address, so line must be the element of script_ itself, not a copy.
void ScriptPlayer::started(const ScriptLine& line) { startedAt_[std::size_t(&line - script_.data())] = now_; }

void ScriptPlayer::observe(std::string_view traceLine) {
  // Only the first match counts, and events that come before the previous line has started are
  // ignored. The time noted is that of the latest update().
  if (next_ == script_.size() || script_[next_].after.empty() || awaitedAt_ || !previousStart()) return;
  if (hasTraceFields(traceLine, script_[next_].after)) awaitedAt_ = now_;
}

void ScriptPlayer::run(const ScriptLine& line) {
  std::visit(Overloaded{
                 [](const KeyAction& key) {
                   // Press and release go out in the same frame.
                   dispatcher().keyPressed(key.key);
                   dispatcher().keyReleased(key.key);
                 },
                 [this](const LifecycleAction& lifecycle) {
                   if (lifecycle.change == LifecycleChange::Background) enterBackground(app_);
                   else enterForeground(app_);
                 },
                 [](const HostAction& host) { deliverHostMessage(host.text); },
                 [&line](const ScreenshotAction& shot) {
                   // The callback owns its tag, so it needs neither the line nor the player when
                   // it runs.
                   captureScreen(
                       [tag = lineTag(line)](bool ok, const std::string& path) {
                         if (!ok) logError("automation", tag + "screenshot " + path + " could not be written");
                       },
                       shot.file);
                 },
                 [this](const QuitAction&) { quit_ = true; },
                 // Gestures wait in their own queue.
                 [](const auto&) {},
             },
             line.action);
}

// Coordinates pass through unchanged; a path is looked up in the scene that is active now. Since
// this happens when the gesture starts, a node that moves later is not followed.
std::optional<Vec2> ScriptPlayer::resolve(const ScriptLine& line, const ScriptPoint& point) {
  if (const auto* p = std::get_if<Vec2>(&point)) return *p;
  const std::string& path = std::get<std::string>(point);
  Scene* scene = Director::instance().activeScene();
  if (Node* node = scene ? findNodeByPath(*scene, path) : nullptr) return worldCentre(*node);
  fail(Failure::Unplayable, line,
       std::string(gestureName(line.action)) + " \"" + path + "\" matches no node in " +
           (scene ? "the running scene " + scene->traceName() : "an empty director"));
  return std::nullopt;
}

std::optional<std::vector<TouchStep>> ScriptPlayer::gestureSteps(const ScriptLine& line) {
  using Steps = std::optional<std::vector<TouchStep>>;
  return std::visit(Overloaded{
                        [&](const TapAction& tap) -> Steps {
                          const auto point = resolve(line, tap.target);
                          if (!point) return std::nullopt;
                          return tapSteps(*point);
                        },
                        [&](const DragAction& drag) -> Steps {
                          std::vector<Vec2> path;
                          for (const ScriptPoint& p : drag.path) {
                            const auto point = resolve(line, p);
                            // resolve() has already recorded the failure, so the empty result only
                            // has to be passed on.
                            if (!point) return std::nullopt;
                            path.push_back(*point);
                          }
                          return dragSteps(path, drag.moves, drag.release);
                        },
                        [&](const RubAction& rub) -> Steps {
                          const auto from = resolve(line, rub.from);
                          // The second point is looked up only if the first was found, so one
                          // gesture reports one failure.
                          const auto on = from ? resolve(line, rub.on) : std::nullopt;
                          if (!on) return std::nullopt;
                          return rubSteps(*from, *on, rub.moves);
                        },
                        [](const auto&) -> Steps { return std::nullopt; },
                    },
                    line.action);
}

bool ScriptPlayer::startGesture() {
  // With both reset, step_ equals steps_.size() again, which is how update() knows that no gesture
  // is under way.
  steps_.clear();
  step_ = 0;
  if (waiting_.empty()) return false;
  const ScriptLine& line = *waiting_.front();
  waiting_.pop_front();
  auto steps = gestureSteps(line);
  if (!steps) return false;
  steps_ = std::move(*steps);
  // Its touch goes down in this frame.
  started(line);
  return true;
}

void ScriptPlayer::send(const TouchStep& step) {
  switch (step.phase) {
    case TouchStep::Phase::Down: dispatcher().touchBegan(kScriptTouch, step.point); break;
    case TouchStep::Phase::Move: dispatcher().touchMoved(kScriptTouch, step.point); break;
    case TouchStep::Phase::Up: dispatcher().touchEnded(kScriptTouch, step.point); break;
  }
}

void ScriptPlayer::fail(Failure failure, const ScriptLine& line, const std::string& why) {
  logError("automation", lineTag(line) + why);
  failure_ = failure;
}

}  // namespace engine
