// Script lines that wait for the game: "after" a trace event, "wait" after the
// line before, and the run that ends with status 3 when the event never comes.
#include <functional>
#include <utility>

#include "automation_fixture.hpp"
#include "engine/action/actions.hpp"
#include "engine/base/trace.hpp"

using namespace engine;

namespace {

using namespace automation_fixture;

// Something the game writes to the trace, at a time in director seconds.
struct Emit {
  // Director time stands still while the app is in the background, so this is not always the
  // runner's clock.
  double at;
  std::function<void()> write;
};

struct WaitCase {
  // The name becomes part of the test name, so it may hold only letters, digits and underscores
  // and must be unique within the suite.
  const char* name;
  std::vector<Emit> emits;
  std::vector<std::string> script;
  // A wait is added to the frame of what it counts from: an event in frame 15 with a wait of 0.2 s
  // (6 frames) gives 21, and a line started in frame 3 with the same wait gives 9. An event from
  // before the previous line started is ignored: with that line at 0.5 s, an "x" at 0.2 s doesn't
  // count, and the one at 0.8 s, frame 24, releases the tap in frame 25.
  std::vector<Touched> expected;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class Waits : public Automation, public testing::WithParamInterface<WaitCase> {
 protected:
  // Each event gets its own action, so the times all count from the start and don't add up. It
  // must be called before play(), which runs the script to its end.
  void emit(const std::vector<Emit>& emits) {
    for (const Emit& e : emits) scene_->runAction(sequence({delay(e.at), call(e.write)}));
  }
};

Emit anim(double at, const char* name, const char* file = "menu.csb") {
  // The lambda copies the pointers and not the text, so callers must pass strings that outlive the
  // run, such as literals.
  return {at, [=] { trace::anim(file, name, false); }};
}

TEST_P(Waits, RunTheLineWhenItsTimeComes) {
  emit(GetParam().emits);
  // Writes host messages to the trace, which lets a "host" line cause the very event that the line
  // after it waits for.
  setHostMessageHandler([](const std::string& text) { trace::bridgeIn(text); });
  // 1.5 s is 45 frames; the latest touch expected in these cases falls in frame 31.
  play(GetParam().script, 1.5);
  EXPECT_EQ(runner_->exitStatus(), 0);
  EXPECT_EQ(touches_, GetParam().expected);
}

// The director steps after the script each frame: an event written in frame 15
// lets a line that waits for it run in frame 16.
INSTANTIATE_TEST_SUITE_P(
    Script, Waits,
    testing::Values(
        WaitCase{"after_runs_on_the_frame_after_the_event",
                 {anim(0.5, "btnAni1")},
                 {R"({"after":{"ev":"anim","name":"btnAni1"},"tap":[1,1]})"},
                 {{16, 'D', {1, 1}}, {17, 'U', {1, 1}}}},
        WaitCase{"after_with_wait",
                 {anim(0.5, "btnAni1")},
                 {R"({"after":{"ev":"anim","name":"btnAni1"},"wait":0.2,"tap":[1,1]})"},
                 {{21, 'D', {1, 1}}, {22, 'U', {1, 1}}}},
        WaitCase{"only_events_after_the_line_before_started_count",
                 {anim(0.2, "x"), anim(0.8, "x")},
                 {R"({"at":0.5,"tap":[1,1]})", R"({"after":{"ev":"anim","name":"x"},"tap":[2,2]})"},
                 {{15, 'D', {1, 1}}, {16, 'U', {1, 1}}, {25, 'D', {2, 2}}, {26, 'U', {2, 2}}}},
        WaitCase{"every_field_must_match",
                 {anim(0.2, "x", "a.csb"), anim(0.4, "y", "b.csb"), anim(0.6, "x", "b.csb")},
                 {R"({"after":{"ev":"anim","name":"x","file":"b.csb"},"tap":[1,1]})"},
                 {{19, 'D', {1, 1}}, {20, 'U', {1, 1}}}},
        WaitCase{"numbers_compare_by_value",
                 {{0.2, [] { trace::volume(0.5); }}, {0.4, [] { trace::volume(1.0); }}},
                 {R"({"after":{"ev":"volume","value":1.0},"tap":[1,1]})"},
                 {{13, 'D', {1, 1}}, {14, 'U', {1, 1}}}},
        WaitCase{"an_event_the_line_before_causes_counts",
                 {},
                 {R"({"at":0.1,"host":"hello"})", R"({"after":{"ev":"bridge.in","text":"hello"},"tap":[1,1]})"},
                 {{3, 'D', {1, 1}}, {4, 'U', {1, 1}}}},
        WaitCase{"wait_alone_counts_from_the_start",
                 {},
                 {R"({"wait":0.1,"tap":[1,1]})", R"({"wait":0.2,"tap":[2,2]})"},
                 {{3, 'D', {1, 1}}, {4, 'U', {1, 1}}, {9, 'D', {2, 2}}, {10, 'U', {2, 2}}}},
        // The tap waits for the drag and goes down at 0.2 s; the last line counts from then.
        WaitCase{"wait_after_a_queued_gesture_counts_from_its_touch_down",
                 {},
                 {R"({"at":0,"drag":{"path":[[0,0]],"moves":3}})", R"({"at":0,"tap":[5,5]})",
                  R"({"wait":0.5,"tap":[6,6]})"},
                 {{1, 'D', {0, 0}},
                  {2, 'M', {0, 0}},
                  {3, 'M', {0, 0}},
                  {4, 'M', {0, 0}},
                  {5, 'U', {0, 0}},
                  {6, 'D', {5, 5}},
                  {7, 'U', {5, 5}},
                  {21, 'D', {6, 6}},
                  {22, 'U', {6, 6}}}},
        WaitCase{"a_passed_at_after_a_wait_runs_at_once_in_order",
                 {anim(0.5, "btnAni1")},
                 {R"({"after":{"ev":"anim","name":"btnAni1"},"tap":[1,1]})", R"({"at":0.2,"tap":[2,2]})",
                  R"({"at":1.0,"tap":[3,3]})"},
                 {{16, 'D', {1, 1}},
                  {17, 'U', {1, 1}},
                  {18, 'D', {2, 2}},
                  {19, 'U', {2, 2}},
                  {30, 'D', {3, 3}},
                  {31, 'U', {3, 3}}}}),
    [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(Automation, AnEventThatNeverComesEndsTheRunWithStatus3AndSaysWhatItWaitedFor) {
  // An event of the right kind but with another name, written while the line is waiting: it must
  // not end the wait.
  scene_->runAction(sequence({delay(0.5), call([] { trace::anim("menu.csb", "other", false); })}));
  testing::internal::CaptureStderr();
  const FrameRunner& runner =
      play({R"({"at":0.1,"tap":[1,1]})", R"({"after":{"ev":"anim","name":"never"},"within":1,"tap":[2,2]})",
            R"({"at":0.2,"tap":[3,3]})"},
           0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(runner.exitStatus(), FrameRunner::kWaitTimedOut);
  // Line 1 started at 0.1 s; the first frame past 1.1 s gives up.
  EXPECT_NEAR(runner.clock(), 34 / 30.0, 1e-9);
  EXPECT_EQ(touches_, (std::vector<Touched>{{3, 'D', {1, 1}}, {4, 'U', {1, 1}}}));
  EXPECT_NE(err.find(R"(line 2: no trace event with {"ev":"anim","name":"never"} came within 1 s after line 1 started)"),
            std::string::npos)
      << err;
}

// The second line has "key" twice, once inside the event to wait for and once as the action
// itself; the two must not be mixed up.
TEST(ScriptParser, ReadsWhenEachLineRuns) {
  std::string error;
  const auto script = parseScript(
      "{\"after\":{\"ev\":\"anim\", \"name\":\"btnAni1\"},\"tap\":[1,1]}\n"
      "{\"after\":{\"ev\":\"set\",\"key\":\"BigBannerload\",\"value\":true},\"wait\":1.5,\"within\":9,\"key\":\"back\"}\n"
      "{\"wait\":2,\"quit\":true}\n",
      &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->size(), 3u);
  // No time at all is different from a time of 0: a line with only "after" or "wait" leaves this
  // empty.
  EXPECT_FALSE((*script)[0].at);
  // The pattern is kept as compact JSON text, so the space after the comma in the script is gone.
  EXPECT_EQ((*script)[0].after, R"({"ev":"anim","name":"btnAni1"})");
  EXPECT_EQ((*script)[0].wait, 0);
  // The default, in seconds, when a line does not say how long it may wait.
  EXPECT_EQ((*script)[0].within, 120);
  EXPECT_EQ((*script)[1].after, R"({"ev":"set","key":"BigBannerload","value":true})");
  EXPECT_EQ((*script)[1].wait, 1.5);
  EXPECT_EQ((*script)[1].within, 9);
  // Without "after" the text is empty, and the wait counts from the line before or, on the first
  // line, from the start of the run.
  EXPECT_TRUE((*script)[2].after.empty());
  EXPECT_EQ((*script)[2].wait, 2);
}

}  // namespace
