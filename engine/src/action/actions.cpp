/*
 * Implements the actions that the factory functions at the end hand out. For a timed action the
 * base class turns step(dt) into progress, and the containers pass that on by calling update() on
 * their children, whose own elapsed time then plays no part. RepeatForever instead steps its child
 * with real time, since it has no end to measure progress against. start() has to run before
 * update(), because it resets state and reads the node's starting values. Call-backs may stop an
 * action from inside its own update, hence the repeated target() checks. Clones copy parameters,
 * not progress.
 */
#include "engine/action/actions.hpp"

#include <algorithm>
#include <cmath>

#include "engine/action/percentage_target.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

// Runs its body once per start, when progress first reaches the end.
class Instant : public FiniteTimeAction {
 public:
  Instant() : FiniteTimeAction(0) {}
  void start(Node* target) override {
    FiniteTimeAction::start(target);
    fired_ = false;
  }
  void update(double progress) override {
    // A Spawn sends progress 1 to a child without duration on every frame, so a call beside a
    // one-second move gets here many times and fires on the first. The flag is set before fire(),
    // so a nested update cannot fire it again.
    if (fired_ || progress < 1 || !target()) return;
    fired_ = true;
    fire(target());
  }

 protected:
  virtual void fire(Node* target) = 0;

 private:
  bool fired_ = false;
};

class CallNodeData final : public Instant {
 public:
  CallNodeData(std::function<void(Node*, Ref*)> fn, Ptr<Ref> data) : fn_(std::move(fn)), data_(std::move(data)) {}
  // The clone shares the data object with the original; only the reference is copied.
  Ptr<FiniteTimeAction> cloneFinite() const override { return make<CallNodeData>(fn_, data_); }

 protected:
  void fire(Node* target) override {
    // The call-back may stop this action; keep what it needs alive for the call.
    const auto fn = fn_;
    const Ptr<Ref> data = data_;
    fn(target, data.get());
  }

 private:
  std::function<void(Node*, Ref*)> fn_;
  Ptr<Ref> data_;
};

class Delay final : public FiniteTimeAction {
 public:
  using FiniteTimeAction::FiniteTimeAction;
  void update(double) override {}
  Ptr<FiniteTimeAction> cloneFinite() const override { return make<Delay>(duration()); }
};

std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& actions) {
  std::vector<ActionPtr> copies;
  copies.reserve(actions.size());
  // Each step holds its own running state, so the steps are cloned too; sharing them would let two
  // containers disturb each other.
  for (const auto& a : actions) copies.push_back(a->cloneFinite());
  return copies;
}

double totalDuration(const std::vector<ActionPtr>& steps) {
  double sum = 0;
  for (const auto& s : steps) sum += s->duration();
  return sum;
}

class Sequence final : public FiniteTimeAction {
 public:
  // The base is initialized first, so the total is summed before steps is moved from.
  explicit Sequence(std::vector<ActionPtr> steps)
      : FiniteTimeAction(totalDuration(steps)), steps_(std::move(steps)) {
    double t = 0;
    for (const auto& s : steps_) {
      // Steps of 0.5, 0 and 1 s start at 0, 0.5 and 0.5, in a total of 1.5.
      starts_.push_back(t);
      t += s->duration();
    }
  }

  void start(Node* target) override {
    FiniteTimeAction::start(target);
    current_ = 0;
    currentStarted_ = false;
  }

  void update(double progress) override {
    const double t = progress * duration();
    // One update may pass several steps, and none is skipped: with a 0.5 s move, a call and a 1 s
    // fade, a frame at t = 0.6 finishes the move, fires the call and sets the fade to 0.1. Each
    // step starts only when reached, so it reads the node as the step before left it.
    while (current_ < steps_.size() && target()) {
      FiniteTimeAction& step = *steps_[current_];
      if (!currentStarted_) {
        step.start(target());
        currentStarted_ = true;
      }
      const double begin = starts_[current_];
      const double end = begin + step.duration();
      // An ease may step back a little: return to the step that holds t.
      if (t + kTimeEpsilon < begin && current_ > 0) {
        // The step is put back to its beginning. currentStarted_ stays true, so the earlier step
        // goes on with the starting values it already holds instead of reading new ones.
        step.update(0);
        --current_;
        continue;
      }
      // The last step is never left, so it also receives the final update and stop() can still
      // reach it.
      const bool last = current_ + 1 == steps_.size();
      if (!last && t + kTimeEpsilon >= end) {
        step.update(1);
        ++current_;
        currentStarted_ = false;
        continue;
      }
      const double local = step.duration() > 0 ? (t - begin) / step.duration() : 1.0;
      // The end is given as exactly 1, because summed start times may round to just under it.
      // Values below 0 from an ease pass through.
      step.update(progress >= 1 ? 1.0 : std::min(local, 1.0));
      break;
    }
  }

  void stop() override {
    if (current_ < steps_.size() && currentStarted_) steps_[current_]->stop();
    FiniteTimeAction::stop();
  }

  Ptr<FiniteTimeAction> cloneFinite() const override { return make<Sequence>(cloneAll(steps_)); }

 private:
  std::vector<ActionPtr> steps_;
  std::vector<double> starts_;
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

double longestDuration(const std::vector<ActionPtr>& steps) {
  double longest = 0;
  for (const auto& s : steps) longest = std::max(longest, s->duration());
  return longest;
}

class Spawn final : public FiniteTimeAction {
 public:
  explicit Spawn(std::vector<ActionPtr> steps)
      : FiniteTimeAction(longestDuration(steps)), steps_(std::move(steps)) {}

  void start(Node* target) override {
    FiniteTimeAction::start(target);
    // Children all start before any of them updates, so each reads the node's state from before
    // the spawn moves it.
    for (auto& s : steps_) s->start(target);
  }
  void update(double progress) override {
    const double t = progress * duration();
    for (auto& s : steps_) {
      if (!target()) return;
      // In a 2 s spawn, a 1 s child gets 0.5 at t = 0.5, and 1 on every frame from t = 1 on. A
      // shorter move therefore keeps writing its end position until the longest child is done.
      s->update(s->duration() > 0 ? std::min(t / s->duration(), 1.0) : 1.0);
    }
  }
  void stop() override {
    for (auto& s : steps_) s->stop();
    FiniteTimeAction::stop();
  }
  Ptr<FiniteTimeAction> cloneFinite() const override { return make<Spawn>(cloneAll(steps_)); }

 private:
  std::vector<ActionPtr> steps_;
};

class Repeat final : public FiniteTimeAction {
 public:
  Repeat(ActionPtr inner, unsigned times)
      : FiniteTimeAction(inner->duration() * times), inner_(std::move(inner)), times_(times) {}

  void start(Node* target) override {
    FiniteTimeAction::start(target);
    round_ = 0;
    if (times_ > 0) inner_->start(target);
  }
  void update(double progress) override {
    if (times_ == 0) return;
    // Here t counts rounds, not seconds: with three rounds, progress 0.5 gives 1.5, so the first
    // round is finished and the second set to its middle.
    const double t = progress * times_;
    // Finish every round that t has passed, then sample the current one.
    while (round_ + 1 < times_ && t + kTimeEpsilon >= round_ + 1 && target()) {
      inner_->update(1);
      ++round_;
      inner_->start(target());
    }
    if (!target()) return;
    // A finished round is not reopened. If an ease slips back from 1.0 to 0.95 rounds, round_
    // stays 1 and the clamp holds the second round at 0.
    inner_->update(progress >= 1 ? 1.0 : std::clamp(t - round_, 0.0, 1.0));
  }
  void stop() override {
    inner_->stop();
    FiniteTimeAction::stop();
  }
  Ptr<FiniteTimeAction> cloneFinite() const override { return make<Repeat>(inner_->cloneFinite(), times_); }

 private:
  ActionPtr inner_;
  unsigned times_;
  unsigned round_ = 0;
};

class RepeatForever final : public Action {
 public:
  explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}

  void start(Node* target) override {
    Action::start(target);
    inner_->start(target);
  }
  void step(double dt) override {
    if (!target()) return;
    inner_->step(dt);
    // Hand the unused part of the frame to the next round; a round without
    // duration runs once per frame.
    while (inner_->isDone() && target()) {
      // Must be read before start(), which zeroes it. With a 0.05 s round and 1/30 s frames, the
      // second frame ends the round and passes about 0.017 s on.
      const double rest = inner_->leftover();
      inner_->start(target());
      if (rest <= kTimeEpsilon || inner_->duration() <= 0) break;
      inner_->step(rest);
    }
  }
  bool isDone() const override { return false; }
  void stop() override {
    inner_->stop();
    Action::stop();
  }
  Ptr<Action> clone() const override { return make<RepeatForever>(inner_->cloneFinite()); }

 private:
  ActionPtr inner_;
};

// std::lerp lands exactly on both ends, so a finished action leaves its target as given.
Vec2 lerp(Vec2 from, Vec2 to, double p) { return {std::lerp(from.x, to.x, p), std::lerp(from.y, to.y, p)}; }

// Writes an absolute position at each update, so anything else moving the node meanwhile is
// overwritten.
class MoveTo final : public FiniteTimeAction {
 public:
  MoveTo(double d, Vec2 to) : FiniteTimeAction(d), to_(to) {}
  void start(Node* target) override {
    FiniteTimeAction::start(target);
    from_ = target->position();
  }
  void update(double p) override {
    if (target()) target()->setPosition(lerp(from_, to_, p));
  }
  Ptr<FiniteTimeAction> cloneFinite() const override { return make<MoveTo>(duration(), to_); }

 private:
  Vec2 to_, from_;
};

// Adds its displacement to whatever else moves the node meanwhile (other moves,
// a spawn of moves, code), instead of overwriting it.
class MoveBy final : public FiniteTimeAction {
 public:
  MoveBy(double d, Vec2 delta) : FiniteTimeAction(d), delta_(delta) {}
  void start(Node* target) override {
    FiniteTimeAction::start(target);
    from_ = placed_ = target->position();
  }
  void update(double p) override {
    if (!target()) return;
    // Whatever moved the node since the last update shifts the origin. From x = 0 by 10, half way
    // places it at 5; if code then moves it to 8, the origin becomes 3 and progress 0.6 places it
    // at 9.
    from_ += target()->position() - placed_;
    placed_ = from_ + delta_ * p;
    target()->setPosition(placed_);
  }
  Ptr<FiniteTimeAction> cloneFinite() const override { return make<MoveBy>(duration(), delta_); }

 private:
  Vec2 delta_, from_, placed_;
};

class ScaleTo final : public FiniteTimeAction {
 public:
  ScaleTo(double d, double sx, double sy) : FiniteTimeAction(d), toX_(sx), toY_(sy) {}
  void start(Node* target) override {
    FiniteTimeAction::start(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
  }
  void update(double p) override {
    if (target()) target()->setScale(std::lerp(fromX_, toX_, p), std::lerp(fromY_, toY_, p));
  }
  Ptr<FiniteTimeAction> cloneFinite() const override { return make<ScaleTo>(duration(), toX_, toY_); }

 private:
  double toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class FadeTo final : public FiniteTimeAction {
 public:
  FadeTo(double d, std::uint8_t to) : FiniteTimeAction(d), to_(to) {}
  void start(Node* target) override {
    FiniteTimeAction::start(target);
    from_ = target->opacity();
  }
  void update(double p) override {
    if (!target()) return;
    const double value = std::lerp(from_, double(to_), p);
    // Rounded before the cast, which would truncate: half way from 255 to 0 is 127.5 and gives
    // 128. The clamp matters when an ease overshoots, as a value such as 280 would wrap in a byte.
    target()->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
  }
  Ptr<FiniteTimeAction> cloneFinite() const override { return make<FadeTo>(duration(), to_); }

 private:
  std::uint8_t to_;
  double from_ = 255;
};

class ProgressTo final : public FiniteTimeAction {
 public:
  ProgressTo(double d, double to) : FiniteTimeAction(d), to_(to) {}
  void start(Node* target) override {
    FiniteTimeAction::start(target);
    // On a node that is no PercentageTarget the action changes nothing but still takes its full
    // time.
    auto* timer = dynamic_cast<PercentageTarget*>(target);
    from_ = timer ? timer->percentage() : 0;
  }
  void update(double p) override {
    // The cast gives null for a null target too, so target() needs no check of its own.
    if (auto* timer = dynamic_cast<PercentageTarget*>(target())) timer->setPercentage(std::lerp(from_, to_, p));
  }
  Ptr<FiniteTimeAction> cloneFinite() const override { return make<ProgressTo>(duration(), to_); }

 private:
  double to_, from_ = 0;
};

class Eased final : public FiniteTimeAction {
 public:
  Eased(Ease curve, ActionPtr inner) : FiniteTimeAction(inner->duration()), curve_(curve), inner_(std::move(inner)) {}
  void start(Node* target) override {
    FiniteTimeAction::start(target);
    inner_->start(target);
  }
  // Only the progress is bent; the duration stays that of the inner action. The curve's result is
  // passed on unclamped, so inner actions must cope with values outside 0 to 1 if the curve gives
  // them.
  void update(double p) override { inner_->update(applyEase(curve_, p)); }
  void stop() override {
    inner_->stop();
    FiniteTimeAction::stop();
  }
  Ptr<FiniteTimeAction> cloneFinite() const override { return make<Eased>(curve_, inner_->cloneFinite()); }

 private:
  Ease curve_;
  ActionPtr inner_;
};

}  // namespace

ActionPtr delay(double seconds) { return make<Delay>(seconds); }
ActionPtr call(std::function<void()> fn) {
  return make<CallNodeData>([fn = std::move(fn)](Node*, Ref*) { fn(); }, nullptr);
}
ActionPtr callN(std::function<void(Node*)> fn) {
  return make<CallNodeData>([fn = std::move(fn)](Node* n, Ref*) { fn(n); }, nullptr);
}
ActionPtr callND(std::function<void(Node*, Ref*)> fn, Ptr<Ref> data) {
  return make<CallNodeData>(std::move(fn), std::move(data));
}
// The steps are taken as they are, not cloned. A step object keeps its progress in itself, so use
// a clone to run the same step in two places at once.
ActionPtr sequence(std::vector<ActionPtr> steps) { return make<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> steps) { return make<Spawn>(std::move(steps)); }
ActionPtr repeat(ActionPtr action, unsigned times) { return make<Repeat>(std::move(action), times); }
// Gives a plain Action, which has no duration and so cannot serve as a step of the containers
// above.
Ptr<Action> repeatForever(ActionPtr action) { return make<RepeatForever>(std::move(action)); }
ActionPtr moveTo(double seconds, Vec2 position) { return make<MoveTo>(seconds, position); }
ActionPtr moveBy(double seconds, Vec2 delta) { return make<MoveBy>(seconds, delta); }
ActionPtr scaleTo(double seconds, double scale) { return make<ScaleTo>(seconds, scale, scale); }
ActionPtr scaleTo(double seconds, double sx, double sy) { return make<ScaleTo>(seconds, sx, sy); }
// Starts from the node's current opacity, not from 0: a node already at 255 shows no fade unless
// its opacity is lowered first.
ActionPtr fadeIn(double seconds) { return make<FadeTo>(seconds, 255); }
ActionPtr fadeOut(double seconds) { return make<FadeTo>(seconds, 0); }
ActionPtr fadeTo(double seconds, std::uint8_t opacity) { return make<FadeTo>(seconds, opacity); }
ActionPtr progressTo(double seconds, double percentage) { return make<ProgressTo>(seconds, percentage); }
ActionPtr ease(Ease curve, ActionPtr action) { return make<Eased>(curve, std::move(action)); }

}  // namespace engine
