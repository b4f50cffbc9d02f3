#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "engine/base/math.hpp"

// The steps of a stage's timed continuation, as data: a row of an activity's
// stage table lists what happens after its tool is offered, picked, let go or
// done as a short list such as {Wait{0.5}, Run{kCheer}, Wait{2}, Offer{1}}, and
// every other timing of a scene (an introduction, a loop of the girls' waves)
// is such a list too. StepPlayer performs them.
//
// Nodes and timelines are named by their role in the StageCast (the member name
// the scene registered them under, e.g. "toolButtons[1]", "trayTimeline"), so
// a test can walk every row and check each name against the loaded scene.
// Every step but Wait takes no time of its own: a fade or a move starts on its
// node and the list goes straight on.
namespace game {

// The role of the node a list runs on (RunOn, StageDesk::run on a node): a
// picture made for one flight, which no role of the cast names.
inline constexpr std::string_view kOwnNode = "(own node)";

// Waits before the next step, in seconds.
struct Wait {
  double seconds = 0;
};
// The steps after it repeat for ever, as one action that starts where the
// Loop stands (at once when it is the first step).
struct Loop {};
// Plays a sound effect. A jingle (a stage's success) plays to its end: a
// StopSounds while it plays spares it.
struct Sound {
  std::string_view file;
  bool loop = false;
  bool jingle = false;
};
// Plays prefix + n + ".mp3" for a pseudo-random n in 0..count-1.
struct RandomSound {
  std::string_view prefix;
  int count = 1;
};
// Stops every sound effect but the last jingle.
struct StopSounds {};
// Plays a named animation of a timeline.
struct Play {
  std::string_view timeline;
  std::string_view animation;
  bool loop = false;
};
// Pauses a timeline at a frame (a tool held at its pick frame).
struct Frame {
  std::string_view timeline;
  int frame = 0;
};
struct Show {
  std::string_view node;
};
struct Hide {
  std::string_view node;
};
// Fades a node to opacity (0..255) over seconds.
struct FadeTo {
  std::string_view node;
  int opacity = 255;
  double seconds = 0;
};
// Moves a node to a point of its parent's space over seconds; 0 places it at
// once.
struct MoveTo {
  std::string_view node;
  engine::Vec2 to;
  double seconds = 0;
};
// Flies a node to where another one stands on screen (onto's position, taken
// into node's parent's space when the step starts) over seconds, eased in and
// out or linear; as a move, a later one replaces it.
struct FlyOnto {
  std::string_view node;
  std::string_view onto;
  double seconds = 0;
  bool eased = true;
};
// Moves a node to its home in the cast, read when the step starts.
struct MoveHome {
  std::string_view node;
  double seconds = 0;
};
// Records a node's current position as its home.
struct KeepHome {
  std::string_view node;
};
// Sets a node's rotation, in degrees clockwise.
struct Rotate {
  std::string_view node;
  double degrees = 0;
};
// Sets a node's horizontal scale at once (a progress fill emptied).
struct ScaleX {
  std::string_view node;
  double scale = 1;
};
// Starts the pulse of a tool that waits for the finger, for ever: a bounce to
// 1.1 and back to 1 every 1.2 s.
struct Pulse {
  std::string_view node;
};
// Starts a shake for ever: by, and back, in seconds each way; eased in and out
// or linear.
struct Shake {
  std::string_view node;
  engine::Vec2 by;
  double seconds = 0;
  bool eased = true;
};
// Stops every action of a node (its pulse, its shake, its move).
struct Still {
  std::string_view node;
};
// Stops every action of a node and gives it back its scale of 1 (a pulse cut
// short).
struct Settle {
  std::string_view node;
};
// Restarts a particle system; with ifIdle only when it is not already emitting.
struct Burst {
  std::string_view particle;
  bool ifIdle = false;
};
struct StopParticle {
  std::string_view particle;
};
// Runs list number list of the table's step lists (a cheer, a loop).
struct Run {
  int list = 0;
};
// Runs list number list as actions of node instead of the scene's: stopping
// that node's actions (Settle, Still) drops the steps still to come, so a tool
// taken up again is not sent away by what was planned for it.
struct RunOn {
  std::string_view node;
  int list = 0;
};
// Offers the stage of that row: its offer steps run and its tool can be picked.
struct Offer {
  int stage = 0;
};
// Holds touches back while a stage finishes or a tool flies home, and lets them
// through again. Apart from the scene's own "a popup is open".
struct Block {};
struct Unblock {};
// Takes the offered stage back (the child chose something else): its tool can
// no longer be picked, a held one is dropped where it is and its sounds stop,
// and a let-go's offer again or an entrance still to come is dropped.
struct Withdraw {};
// A step that only the scene knows (a cheer, the end of the activity); the
// scene's cue handler receives id and arg.
struct Cue {
  int id = 0;
  int arg = 0;
};

using Step = std::variant<Wait, Loop, Sound, RandomSound, StopSounds, Play, Frame, Show, Hide, FadeTo, MoveTo, FlyOnto,
                          MoveHome, KeepHome, Rotate, ScaleX, Pulse, Shake, Still, Settle, Burst, StopParticle, Run,
                          RunOn, Offer, Block, Unblock, Withdraw, Cue>;
using Steps = std::span<const Step>;

}  // namespace game
