#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/math.hpp"
#include "engine/base/ref.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine {

class EventDispatcher;
class Scene;

// Runs the scene graph on a fixed frame step against a virtual clock. The host
// (window or headless runner) calls mainLoop() once per frame; nothing here
// reads a wall clock.
class Director {
 public:
  static Director& instance();

  // Frame step in seconds (1/30 by default).
  double animationInterval() const { return interval_; }
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool displayStats() const { return displayStats_; }

  // Design resolution; the policy is always exact fit (both axes stretched).
  Size designSize() const { return designSize_; }
  void setDesignResolutionSize(Size size) { designSize_ = size; }
  Size visibleSize() const { return designSize_; }
  Vec2 visibleOrigin() const { return {}; }
  // Size of the drawing surface in pixels, set by the host.
  Size frameSize() const { return frameSize_; }
  void setFrameSize(Size size) { frameSize_ = size; }
  // Pixels per design point, vertically.
  double scaleY() const { return frameSize_.height / designSize_.height; }

  // Runs the first scene at once, without a transition.
  void runWithScene(Ptr<Scene> scene);
  // Replaces the running scene at the start of the next frame. scene may be a
  // transition that wraps the new scene.
  void replaceScene(Ptr<Scene> scene);
  // The scene in the director; during a fade this is the transition itself.
  Scene* runningScene() const { return running_.get(); }
  // The scene the player is in: during a fade, the scene being faded to.
  Scene* activeScene() const;
  // Asks the host to end: the frame loop stops and the process exits.
  void end() { endRequested_ = true; }
  bool isEndRequested() const { return endRequested_; }

  // Frame loop switch used by background and foreground.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // One frame: scene swap, services, then the node tree. Does nothing while the
  // animation is stopped. Returns whether a frame was stepped.
  bool mainLoop();
  // Virtual seconds that the scene graph has run, and frames stepped.
  double time() const { return time_; }
  std::uint64_t frames() const { return frames_; }

  Scheduler& scheduler() { return scheduler_; }
  EventDispatcher& eventDispatcher() { return *dispatcher_; }

  // Drops every scene and state; for tests and a fresh start.
  void reset();

 private:
  Director();
  void swapScene();

  double interval_ = 1.0 / 30.0;
  bool displayStats_ = false;
  Size designSize_{960, 640};
  Size frameSize_{960, 640};
  Ptr<Scene> running_;
  Ptr<Scene> next_;
  bool endRequested_ = false;
  bool animating_ = true;
  double time_ = 0;
  std::uint64_t frames_ = 0;
  Scheduler scheduler_;
  std::unique_ptr<EventDispatcher> dispatcher_;
};

}  // namespace engine
