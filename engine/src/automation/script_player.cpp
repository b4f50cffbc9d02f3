#include "engine/automation/script_player.hpp"

#include "engine/app/application.hpp"
#include "engine/automation/host_messages.hpp"
#include "engine/automation/node_path.hpp"
#include "engine/base/log.hpp"
#include "engine/base/overloaded.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"
#include "gesture.hpp"

namespace engine {
namespace {

constexpr int kScriptTouch = 0;
// "at" values are written in decimals that the frame clock only approximates.
constexpr double kDueSlack = 1e-6;

EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }

// Messages about a line start with its number.
std::string lineTag(const ScriptLine& line) { return "line " + std::to_string(line.number) + ": "; }

}  // namespace

ScriptPlayer::ScriptPlayer(Script script, Application& app) : script_(std::move(script)), app_(app) {}
ScriptPlayer::~ScriptPlayer() = default;

void ScriptPlayer::update(double now) {
  while (!quit_ && !failed_ && next_ < script_.size() && script_[next_].at <= now + kDueSlack) {
    const ScriptLine& line = script_[next_++];
    if (isGesture(line.action)) waiting_.push_back(&line);
    else run(line);
  }
  if (quit_ || failed_) return;
  if (step_ == steps_.size()) startGesture();
  if (step_ < steps_.size()) send(steps_[step_++]);
}

void ScriptPlayer::run(const ScriptLine& line) {
  std::visit(Overloaded{
                 [](const KeyAction& key) {
                   dispatcher().keyPressed(key.key);
                   dispatcher().keyReleased(key.key);
                 },
                 [this](const LifecycleAction& lifecycle) {
                   if (lifecycle.change == LifecycleChange::Background) enterBackground(app_);
                   else enterForeground(app_);
                 },
                 [](const HostAction& host) { deliverHostMessage(host.text); },
                 [&line](const ScreenshotAction& shot) {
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

std::optional<Vec2> ScriptPlayer::tapPoint(const ScriptLine& line, const TapAction& tap) {
  if (const auto* point = std::get_if<Vec2>(&tap.target)) return *point;
  const std::string& path = std::get<std::string>(tap.target);
  Scene* scene = Director::instance().activeScene();
  if (Node* node = scene ? findNodeByPath(*scene, path) : nullptr) return worldCentre(*node);
  logError("automation", lineTag(line) + "tap \"" + path + "\" matches no node in " +
                             (scene ? "the running scene " + scene->traceName() : "an empty director"));
  failed_ = true;
  return std::nullopt;
}

void ScriptPlayer::startGesture() {
  steps_.clear();
  step_ = 0;
  if (waiting_.empty()) return;
  const ScriptLine& line = *waiting_.front();
  waiting_.pop_front();
  steps_ = std::visit(Overloaded{
                          [](const DragAction& drag) { return dragSteps(drag); },
                          [](const RubAction& rub) { return rubSteps(rub); },
                          [&](const TapAction& tap) {
                            const auto point = tapPoint(line, tap);
                            return point ? tapSteps(*point) : std::vector<TouchStep>{};
                          },
                          [](const auto&) { return std::vector<TouchStep>{}; },
                      },
                      line.action);
}

void ScriptPlayer::send(const TouchStep& step) {
  switch (step.phase) {
    case TouchStep::Phase::Down: dispatcher().touchBegan(kScriptTouch, step.point); break;
    case TouchStep::Phase::Move: dispatcher().touchMoved(kScriptTouch, step.point); break;
    case TouchStep::Phase::Up: dispatcher().touchEnded(kScriptTouch, step.point); break;
  }
}

}  // namespace engine
