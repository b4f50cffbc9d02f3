/*
 * Turns the "timeline" object of a scene document into checked TimelineData. The duration is read
 * first because animation ranges and keys are checked against it; tracks then read their keys
 * through the parser of their property. All readers share one Problem, so a single fault anywhere
 * makes parse return nullopt instead of partial data. Playback relies on what is enforced here:
 * known properties, at least one key per track and strictly ascending key frames.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "timeline_data.hpp"

namespace engine {
namespace {

using namespace scene_json;

class TimelineParser {
 public:
  TimelineParser(const json_t* value, const std::string& path, Problem& problem)
      : timeline_(value, path, problem), problem_(problem) {}

  std::optional<TimelineData> parse() {
    timeline_.onlyKnown([](std::string_view k) { return k == "duration" || k == "animations" || k == "tracks"; });
    // Stands for "not given", which a duration of 0 must not be confused with.
    int duration = -1;
    timeline_.read("duration", integerValue, kExpectInteger, duration);
    // Without the member test an absent duration, still -1, would be reported as negative.
    if (timeline_.member("duration") && duration < 0 && timeline_.ok()) {
      timeline_.fail(timeline_.place("duration"), "must not be negative");
    }
    // Must be set before any animation or track is read, since frameInRange compares with it.
    limit_ = duration;
    timeline_.forEachElement("animations", [&](const json_t* v, const std::string& place) { animation(v, place); });
    timeline_.forEachElement("tracks", [&](const json_t* v, const std::string& place) { track(v, place); });
    if (!timeline_.ok()) return std::nullopt;
    // Without a duration the timeline ends at the last frame named: a range up to 40 and a key at
    // 55 give 55.
    data_.duration = duration >= 0 ? duration : lastFrame_;
    for (std::size_t i = 0; i < data_.tracks.size(); ++i) {
      // Holds positions in the finished track list: if tracks 0 and 2 name "arm", its entry is {0,
      // 2}. Unnamed tracks are bound to the target directly.
      if (!data_.tracks[i].node.empty()) data_.tracksOfNode[data_.tracks[i].node].push_back(i);
    }
    // A member is not moved on return by itself; the parser is used up afterwards.
    return std::move(data_);
  }

 private:
  // A frame at place: not negative, not after the duration when one is given.
  bool frameInRange(ObjectReader& r, std::string_view key, int frame) {
    if (frame < 0) return r.fail(r.place(key), "frame " + std::to_string(frame) + " is negative");
    // The duration itself is still a valid frame.
    if (limit_ >= 0 && frame > limit_) {
      return r.fail(r.place(key), "frame " + std::to_string(frame) + " is after the duration " +
                                      std::to_string(limit_));
    }
    lastFrame_ = std::max(lastFrame_, frame);
    return true;
  }

  void animation(const json_t* v, const std::string& place) {
    ObjectReader r(v, place, problem_);
    TimelineAnimation a;
    r.onlyKnown([](std::string_view k) { return k == "name" || k == "from" || k == "to"; });
    r.require("name", stringValue, kExpectString, a.name);
    r.require("from", integerValue, kExpectInteger, a.from);
    r.require("to", integerValue, kExpectInteger, a.to);
    // After a failed read the fields may still hold defaults, and checking those would mean
    // nothing.
    if (!r.ok()) return;
    if (a.name.empty()) {
      r.fail(r.place("name"), "empty animation name");
    } else if (data_.animation(a.name)) {
      r.fail(r.place("name"), "second animation named " + quoted(a.name));
    } else if (a.from > a.to) {
      // Equal ends are allowed and make an animation of one frame.
      r.fail(place, "range " + std::to_string(a.from) + ".." + std::to_string(a.to) + " runs backwards");
    } else if (frameInRange(r, "from", a.from) && frameInRange(r, "to", a.to)) {
      data_.animations.push_back(std::move(a));
    }
  }

  void track(const json_t* v, const std::string& place) {
    ObjectReader r(v, place, problem_);
    TimelineTrack t;
    std::string property;
    r.onlyKnown([](std::string_view k) { return k == "node" || k == "property" || k == "keys"; });
    r.read("node", stringValue, kExpectString, t.node);
    r.require("property", stringValue, kExpectString, property);
    if (!r.ok()) return;
    // Has to be known before the keys are read, as it decides how each value is parsed.
    t.property = findTrackProperty(property);
    if (!t.property) {
      r.fail(r.place("property"), "unknown property " + quoted(property));
      return;
    }
    // insert reports false when the pair is already there. Two such tracks would both write the
    // same property of one node. A missing node name counts as the empty one.
    if (!seen_.insert({t.node, property}).second) {
      r.fail(place, "second track for " + quoted(property) + " of node " + quoted(t.node));
      return;
    }
    // forEachElement accepts an absent array, so a track without keys has to be caught here.
    if (!r.member("keys")) {
      r.missing("keys");
      return;
    }
    r.forEachElement("keys", [&](const json_t* k, const std::string& keyPlace) { key(k, keyPlace, t); });
    // An empty array passes the loop without complaint, but applyAt reads the first key unasked.
    if (r.ok() && t.keys.empty()) r.fail(r.place("keys"), "a track needs at least one key");
    if (r.ok()) data_.tracks.push_back(std::move(t));
  }

  void key(const json_t* v, const std::string& place, TimelineTrack& t) {
    ObjectReader r(v, place, problem_);
    TimelineKey k;
    r.onlyKnown([](std::string_view n) { return n == "frame" || n == "value" || n == "ease"; });
    r.require("frame", integerValue, kExpectInteger, k.frame);
    // The property's row supplies both the reader and the error text, so a position key wants a
    // pair and a visible key a bool.
    r.require("value", t.property->parse, t.property->expected, k.value);
    std::string ease;
    r.read("ease", stringValue, kExpectString, ease);
    if (!r.ok() || !frameInRange(r, "frame", k.frame)) return;
    // "hold" keeps the value until the next key; every other name is a curve.
    if (ease == "hold") {
      // An empty ease is what applyAt takes as holding the value.
      k.ease.reset();
    } else if (r.member("ease")) {
      // Without the member the key keeps its default, Linear. An unknown name must be refused, or
      // its empty result would pass for "hold".
      k.ease = easeFromName(ease);
      if (!k.ease) {
        r.fail(r.place("ease"), "unknown ease " + quoted(ease));
        return;
      }
    }
    // Keys are not sorted for the file: frames 10, 20, 20 fail at the third. applyAt needs the
    // order for its binary search and the distinct frames for its division.
    if (!t.keys.empty() && k.frame <= t.keys.back().frame) {
      r.fail(r.place("frame"), "frame " + std::to_string(k.frame) + " does not come after frame " +
                                   std::to_string(t.keys.back().frame));
      return;
    }
    t.keys.push_back(std::move(k));
  }

  ObjectReader timeline_;
  Problem& problem_;
  TimelineData data_;
  // Node name and property of each track accepted so far.
  std::set<std::pair<std::string, std::string>> seen_;
  // The duration once read; negative means frames have no upper limit.
  int limit_ = -1;
  int lastFrame_ = 0;
};

}  // namespace

std::optional<TimelineData> parseTimeline(const json_t* value, const std::string& path, Problem& problem) {
  return TimelineParser(value, path, problem).parse();
}

}  // namespace engine
