/*
 * Owns the running scene and moves time on by one fixed interval per mainLoop call: scheduler
 * first, then the scene tree. While a scene is running, replaceScene only notes the next one; the
 * swap waits for the start or end of a frame, so that it does not cut into a scene's step. A
 * TransitionFade runs as a scene of its own and is unpacked where the scene it brings in matters.
 */
#include "engine/scene/director.hpp"

#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transition.hpp"

namespace engine {

Director& Director::instance() {
  static Director director;
  return director;
}

Director::Director() : dispatcher_(std::make_unique<EventDispatcher>()) {}

Scene* Director::activeScene() const {
  if (auto* fade = dynamic_cast<TransitionFade*>(running_.get())) return fade->inScene();
  return running_.get();
}

void Director::runWithScene(Ptr<Scene> scene) {
  if (!scene || running_) return;
  running_ = std::move(scene);
  running_->enter();
  running_->onEnterTransitionDidFinish();
}

void Director::replaceScene(Ptr<Scene> scene) {
  if (!scene) return;
  if (!running_) {
    runWithScene(std::move(scene));
    return;
  }
  // A second call before the swap overrides the first.
  next_ = std::move(scene);
}

void Director::swapScene() {
  Ptr<Scene> next = std::move(next_);
  next_ = nullptr;
  Ptr<Scene> old = running_;
  if (auto* fade = dynamic_cast<TransitionFade*>(old.get())) {
    // Any swap ends the fade, even one cut short by another scene; what leaves then is the scene
    // it was bringing in.
    fade->finish();
    old = fade->inScene();
  }
  running_ = next;
  if (old == next) return;  // a fade handing over to the scene it brought in
  if (auto* fade = dynamic_cast<TransitionFade*>(next.get())) {
    fade->begin(old);
    return;
  }
  if (old) old->leave();
  next->enter();
  next->onEnterTransitionDidFinish();
}

bool Director::mainLoop() {
  if (!animating_) return false;
  // A replace asked for between frames (by a touch, say) is due now, before the
  // old scene would step once more.
  if (next_) swapScene();
  time_ += interval_;
  ++frames_;
  scheduler_.update(interval_);
  const Ptr<Scene> scene = running_;
  if (scene) scene->stepFrame(interval_);
  if (next_) swapScene();
  return true;
}

void Director::reset() {
  next_ = nullptr;
  if (running_) {
    const Ptr<Scene> old = std::move(running_);
    running_ = nullptr;
    // running_ is already empty here, so the exit call-backs find no running scene.
    old->leave();
  }
  dispatcher_->reset();
  scheduler_ = Scheduler();
  endRequested_ = false;
  animating_ = true;
  time_ = 0;
  frames_ = 0;
  interval_ = 1.0 / 30.0;
  designSize_ = {960, 640};
  frameSize_ = {960, 640};
}

}  // namespace engine
