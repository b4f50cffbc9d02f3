#pragma once

#include <cstdint>

#include "engine/base/ref.hpp"

namespace engine {

class Node;

// Time below this many seconds is treated as zero when deciding whether an
// action has reached its end, so that 15 steps of 1/30 s finish a 0.5 s wait.
inline constexpr double kTimeEpsilon = 1e-9;

// Something that changes a node over time. Runs on one target at a time; the
// target does not own a pointer back from the action (the node owns its actions,
// and a stopped action forgets its target).
class Action : public Ref {
 public:
  // Binds to target and captures start values. Called when the action is run,
  // and again for each round of a repeat.
  virtual void start(Node* target) { target_ = target; }
  // Advances by dt seconds.
  virtual void step(double dt) = 0;
  virtual bool isDone() const = 0;
  // Releases the target; a stopped action is never stepped again.
  virtual void stop() { target_ = nullptr; }
  // A copy with the same parameters, not started.
  virtual Ptr<Action> clone() const = 0;
  // Seconds of the last step that the action did not need (it finished early).
  virtual double leftover() const { return 0; }

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 private:
  friend class Node;
  Node* target_ = nullptr;
  int tag_ = -1;
  // The frame in which the action was run; it is first stepped on the next one.
  std::uint64_t runFrame_ = 0;
};

// An action with a known duration that can be sampled at any progress.
class FiniteTimeAction : public Action {
 public:
  explicit FiniteTimeAction(double duration) : duration_(duration > 0 ? duration : 0) {}

  double duration() const { return duration_; }
  // Samples the action at progress p: 0 is the start, 1 the end. Eases may pass
  // values a little outside 0..1.
  virtual void update(double progress) = 0;

  void start(Node* target) override;
  void step(double dt) override;
  bool isDone() const override { return done_; }
  double leftover() const override { return leftover_; }
  Ptr<Action> clone() const override { return cloneFinite(); }
  virtual Ptr<FiniteTimeAction> cloneFinite() const = 0;

 private:
  double duration_;
  double elapsed_ = 0;
  double leftover_ = 0;
  bool done_ = false;
};

}  // namespace engine
