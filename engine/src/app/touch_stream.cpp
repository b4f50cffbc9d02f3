/*
 * Turns pointer input into a single touch at a time and thins out its moves. down opens the touch,
 * move stores the newest position, and a later move or flush sends it once the interval has
 * passed. up sends what is still stored before ending the touch, while cancel drops it.
 */
#include "engine/app/touch_stream.hpp"

#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"

namespace engine {
namespace {

constexpr int kMouseTouch = 0;
constexpr int kFingerTouch = 1;
// Millisecond time stamps land a hair short of 1/60 s.
constexpr double kSlack = 1e-4;

EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }

}  // namespace

void TouchStream::down(Source source, Vec2 point, double time) {
  // A second pointer is ignored until the held one is released.
  if (held_) return;
  held_ = Held{source, source.finger ? kFingerTouch : kMouseTouch, point};
  heldBack_.reset();
  lastMove_ = time;
  dispatcher().touchBegan(held_->touchId, point);
}

void TouchStream::move(Source source, Vec2 point, double time) {
  if (!held_ || held_->source != source) return;
  // The positions merged so far cover a whole interval: the latest of them goes out.
  if (heldBack_ && time + kSlack >= heldBackSince_ + kMoveInterval) sendHeldBack(time);
  // Only the first merged position sets the start; later ones replace the point but not the time.
  if (!heldBack_) heldBackSince_ = time;
  heldBack_ = point;
}

void TouchStream::flush(double time) {
  if (heldBack_ && time + kSlack >= lastMove_ + kMoveInterval) sendHeldBack(time);
}

void TouchStream::up(Source source, Vec2 point) {
  if (!held_ || held_->source != source) return;
  if (heldBack_) sendHeldBack(lastMove_);
  const int id = held_->touchId;
  held_.reset();
  dispatcher().touchEnded(id, point);
}

void TouchStream::cancel() {
  if (!held_) return;
  // The state is copied and cleared before dispatching, so a handler that calls back in finds no
  // held touch.
  const Held held = *held_;
  held_.reset();
  heldBack_.reset();
  dispatcher().touchCancelled(held.touchId, held.last);
}

void TouchStream::sendHeldBack(double time) {
  held_->last = *heldBack_;
  heldBack_.reset();
  lastMove_ = time;
  dispatcher().touchMoved(held_->touchId, held_->last);
}

}  // namespace engine
