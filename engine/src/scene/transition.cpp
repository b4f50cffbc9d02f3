/*
 * Runs a fade as a scene that holds the outgoing and the incoming one. The Director calls begin,
 * steps both scenes through stepFrame and, once the time is up and the fade has asked for in_ as
 * the next scene, calls finish. Events are switched off in between. onExit and cleanup serve a
 * fade that is itself taken down midway, as by Director::reset.
 */
#include "engine/scene/transition.hpp"

#include <algorithm>

#include "engine/action/action.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"

namespace engine {

Ptr<TransitionFade> TransitionFade::create(double seconds, Ptr<Scene> scene, Color colour) {
  if (!scene) return nullptr;
  return make<TransitionFade>(seconds, std::move(scene), colour);
}

TransitionFade::TransitionFade(double seconds, Ptr<Scene> scene, Color colour)
    : duration_(seconds), in_(std::move(scene)), colour_(colour) {}

std::string TransitionFade::traceName() const { return in_->traceName(); }

Scene* TransitionFade::sceneToDraw() const {
  // The switch comes at half time, when the overlay is at its fullest.
  if (elapsed_ * 2 < duration_ && out_) return out_.get();
  return in_.get();
}

double TransitionFade::overlayOpacity() const {
  if (duration_ <= 0) return 0;
  const double half = duration_ / 2;
  // Over 2 seconds, 0.5 gives 0.5, 1 gives 1 and 1.5 gives 0.5 again.
  const double t = elapsed_ < half ? elapsed_ / half : (duration_ - elapsed_) / half;
  return std::clamp(t, 0.0, 1.0);
}

void TransitionFade::begin(Ptr<Scene> outgoing) {
  out_ = std::move(outgoing);
  Node::onEnter();
  Director::instance().eventDispatcher().setEnabled(false);
  if (out_) out_->onExitTransitionDidStart();
  in_->enter();
}

void TransitionFade::finish() {
  // Called by its full name: TransitionFade::onExit would take the incoming scene out as well.
  Node::onExit();
  if (out_) {
    out_->onExit();
    out_->cleanup();
    out_ = nullptr;
  }
  Director::instance().eventDispatcher().setEnabled(true);
  in_->onEnterTransitionDidFinish();
}

void TransitionFade::stepFrame(double dt) {
  const Ptr<Scene> out = out_, in = in_;
  if (out && out->isRunning()) out->stepFrame(dt);
  if (in->isRunning()) in->stepFrame(dt);
  if (finished_) return;
  elapsed_ += dt;
  if (elapsed_ + kTimeEpsilon >= duration_) {
    elapsed_ = duration_;
    finished_ = true;
    Director::instance().replaceScene(in_);
  }
}

void TransitionFade::onExit() {
  Node::onExit();
  if (out_ && out_->isRunning()) out_->onExit();
  if (in_->isRunning()) {
    in_->onExitTransitionDidStart();
    in_->onExit();
  }
}

void TransitionFade::cleanup() {
  Node::cleanup();
  if (out_) out_->cleanup();
  in_->cleanup();
}

}  // namespace engine
