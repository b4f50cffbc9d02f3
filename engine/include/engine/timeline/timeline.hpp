#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/action.hpp"
#include "engine/scene/node.hpp"

namespace engine {

struct TimelineData;

inline constexpr double kTimelineFramesPerSecond = 60;

// The timeline of a scene file (docs/scene-format.md), run as an action on a
// node: node->runAction(timeline). It never finishes; it lives until the node
// stops it or is cleaned up. Several timelines may run on one node, and each
// writes only the properties its tracks name.
//
// Time is counted in timeline frames, 60 a second: each 1/30 s director step
// advances two. Tracks find their nodes by name below the node the timeline
// runs on (a direct child of that name first, else the first one depth first),
// the first time the timeline sets values; a track whose node is not there is
// logged once and then left out.
//
// Which tracks move: playing a named animation moves only the tracks that have
// a key inside its frame range, so that one file can hold animations for
// different parts (a girl's breathing and her wave) played by two timelines at
// once. Going to a frame (gotoFrameAndPause, gotoFrameAndPlay) sets every track.
//
// A play starts on the frame of the call, with the first frame's values set at
// once; the frames advance from the next director step. Played once, an
// animation stops on its last frame (to) with that frame's values. Looped, it
// runs round with a period of (to - from) frames: frame to is frame from again,
// so its keys should match; the fraction of a frame past the end is carried
// into the next round, so the loop never drifts. Paused, a timeline sets
// nothing, and code may move its nodes freely.
class Timeline : public Action {
 public:
  // file: the name the timeline was loaded by, as the trace reports it.
  Timeline(std::shared_ptr<const TimelineData> data, std::string file);
  ~Timeline() override;

  // Plays a named animation from its first frame, once or looped, and traces
  // it. An unknown name is logged and changes nothing.
  void play(std::string_view name, bool loop);
  // Sets every track to its value at frame (clamped to 0..duration) and stays there.
  void gotoFrameAndPause(int frame);
  // Sets every track to its value at frame and plays on, once, to the last frame.
  void gotoFrameAndPlay(int frame);
  // Stops advancing; the frame and the values stay.
  void pause();
  // Advances again from where pause left off, unless the play had ended.
  void resume();

  bool isPlaying() const { return playing_; }
  // The whole frame reached (0 before anything has played).
  int currentFrame() const;
  bool hasAnimation(std::string_view name) const;
  const std::string& file() const { return file_; }

  void start(Node* target) override;
  void step(double dt) override;
  bool isDone() const override { return false; }
  void stop() override;
  // A new timeline on the same data: not running, at frame 0.
  Ptr<Action> clone() const override;

 private:
  void begin(int from, int to, bool loop, bool allTracks, bool play);
  // Sets the moving tracks to the current frame.
  void apply();
  void bindTracks();
  // "file: track 'property' of node 'name'", for the log.
  std::string trackName(std::size_t track) const;

  std::shared_ptr<const TimelineData> data_;
  std::string file_;
  // Per track, the node it moves; empty until bound, and when its node is gone.
  std::vector<Weak<Node>> nodes_;
  bool bound_ = false;
  // Indices of the tracks that the current play moves.
  std::vector<std::size_t> moving_;
  // Fractional frame position.
  double frame_ = 0;
  int from_ = 0;
  int to_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  // Whether a play or goto has set the frame; starting on a node then sets its values.
  bool positioned_ = false;
  // Director frame of the last play, goto or resume: it advances only after it.
  std::uint64_t startFrame_ = 0;
};

}  // namespace engine
