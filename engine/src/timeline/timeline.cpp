/*
 * Plays the tracks of a parsed timeline on the node the action is started on. The play and goto
 * calls all end in begin, which sets the frame range, picks the tracks to move and shows the first
 * frame. From then on step advances a fractional frame and apply writes each picked track's value
 * to its node. Tracks are matched to nodes by name at the first apply after a start, so a position
 * may be chosen before there is a target.
 */
#include "engine/timeline/timeline.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "engine/scene/director.hpp"
#include "timeline_data.hpp"

namespace engine {
namespace {

constexpr std::string_view kTag = "timeline";

// Steps of 1/30 s add up to whole frames only within rounding; snapping keeps
// key frames exact and loops from drifting.
double snapped(double frame) {
  // Sums of thirtieths may give 2.9999999999999996 for frame 3, and applyAt would then still show
  // a held key before 3.
  const double whole = std::round(frame);
  return std::abs(frame - whole) < 1e-6 ? whole : frame;
}

// Every node below root, depth first.
template <class Fn>
void forEachBelow(const Node& root, const Fn& fn) {
  for (const Ptr<Node>& child : root.children()) {
    fn(*child);
    forEachBelow(*child, fn);
  }
}

}  // namespace

Timeline::Timeline(std::shared_ptr<const TimelineData> data, std::string file)
    : data_(std::move(data)), file_(std::move(file)) {}

Timeline::~Timeline() = default;

bool Timeline::hasAnimation(std::string_view name) const { return data_->animation(name) != nullptr; }

int Timeline::currentFrame() const { return static_cast<int>(std::floor(frame_)); }

void Timeline::play(std::string_view name, bool loop) {
  const TimelineAnimation* animation = data_->animation(name);
  if (!animation) {
    logError(kTag, file_ + ": no animation named '" + std::string(name) + "'");
    return;
  }
  trace::anim(file_, name, loop);
  begin(animation->from, animation->to, loop, false, true);
}

void Timeline::gotoFrameAndPause(int frame) {
  // A frame past the end is pulled back, 75 to 60 with a duration of 60. Every track is applied,
  // so the whole pose of that frame shows.
  begin(std::clamp(frame, 0, data_->duration), data_->duration, false, true, false);
}

void Timeline::gotoFrameAndPlay(int frame) {
  begin(std::clamp(frame, 0, data_->duration), data_->duration, false, true, true);
}

void Timeline::begin(int from, int to, bool loop, bool allTracks, bool play) {
  from_ = from;
  to_ = to;
  loop_ = loop;
  frame_ = from;
  playing_ = play;
  positioned_ = true;
  // step does nothing while the director is still on this frame, so the first frame shown is not
  // advanced at once.
  startFrame_ = Director::instance().frames();
  // play moves only tracks with a key inside the range; properties keyed elsewhere keep the value
  // they have.
  moving_.clear();
  for (std::size_t i = 0; i < data_->tracks.size(); ++i) {
    if (allTracks || data_->tracks[i].hasKeyWithin(from, to)) moving_.push_back(i);
  }
  apply();
}

void Timeline::pause() { playing_ = false; }

void Timeline::resume() {
  // A run that reached its end stays there; resume does not start it over.
  const bool ended = !loop_ && frame_ >= to_;
  if (!positioned_ || ended) return;
  playing_ = true;
  startFrame_ = Director::instance().frames();
}

void Timeline::start(Node* target) {
  Action::start(target);
  // Nodes bound under an earlier target must not be reused, so the next apply binds again.
  bound_ = false;
  if (positioned_) apply();
}

void Timeline::stop() {
  Action::stop();
  nodes_.clear();
  // Has to go with the clearing of nodes_, which apply indexes by track number once bound_ is set.
  bound_ = false;
}

// Shares the parsed data but carries over neither the frame nor the playing state.
Ptr<Action> Timeline::clone() const { return make<Timeline>(data_, file_); }

void Timeline::step(double dt) {
  if (!playing_ || !target() || Director::instance().frames() == startFrame_) return;
  frame_ = snapped(frame_ + dt * kTimelineFramesPerSecond);
  if (frame_ >= to_) {
    if (!loop_) {
      // Landing exactly on the last frame lets its keys show even when dt steps past it.
      frame_ = to_;
      playing_ = false;
    } else if (to_ > from_) {
      // In a loop over 10..40, frame 40.5 becomes 10 + 30.5 mod 30 = 10.5. Frame 40 itself wraps
      // to 10, and a long dt may skip whole rounds.
      frame_ = snapped(from_ + std::fmod(frame_ - from_, double(to_ - from_)));
    } else {
      // A range of one frame has length zero, for which fmod would give NaN.
      frame_ = from_;
    }
  }
  apply();
}

void Timeline::apply() {
  if (!target()) return;
  if (!bound_) bindTracks();
  for (const std::size_t i : moving_) {
    // Null for a track that bindTracks left out.
    if (Node* node = nodes_[i].get()) data_->tracks[i].applyAt(*node, frame_);
  }
}

void Timeline::bindTracks() {
  Node* root = target();
  const std::vector<TimelineTrack>& tracks = data_->tracks;
  std::vector<Node*> found(tracks.size(), nullptr);
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // Tracks without a node name belong to the target itself; tracksOfNode does not list them.
    if (tracks[i].node.empty()) found[i] = root;
  }
  const auto take = [&](Node& node) {
    const auto named = data_->tracksOfNode.find(node.name());
    if (named == data_->tracksOfNode.end()) return;
    for (const std::size_t i : named->second) {
      if (!found[i]) found[i] = &node;
    }
  };
  // A direct child wins over a deeper namesake (a tool beside a nested rig
  // that has a part of the same name); else the first node of the name, depth first.
  for (const Ptr<Node>& child : root->children()) take(*child);
  forEachBelow(*root, take);
  nodes_.assign(tracks.size(), nullptr);
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    Node* node = found[i];
    if (!node) {
      log(LogPriority::Warn, kTag, trackName(i) + ": no such node below '" + root->name() + "'; left out");
    } else if (!tracks[i].property->accepts(*node)) {
      // Checked once here because the property's apply does not check again: the image one casts
      // straight to Sprite.
      log(LogPriority::Warn, kTag, trackName(i) + ": a " + std::string(node->className()) + " cannot take it; left out");
    } else {
      nodes_[i] = node;
    }
  }
  bound_ = true;
}

std::string Timeline::trackName(std::size_t i) const {
  const TimelineTrack& track = data_->tracks[i];
  return file_ + ": track '" + std::string(track.property->name) + "' of node '" + track.node + "'";
}

}  // namespace engine
