// The shared stage mechanism: continuations as data, the rub gauge, and the
// desk's pick, drag, drop, rub, let-go and close, on a small stage of plain
// nodes.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include "engine/nodes/particle_system.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/Animations.hpp"
#include "game/scenes/stage/RubProgress.hpp"
#include "game/scenes/stage/StageChecks.hpp"
#include "game/scenes/stage/StageDesk.hpp"
#include "game/foundation/Hits.hpp"
#include "stage_fixture.hpp"

using namespace game;
using engine::Vec2;

namespace {

// Drives stage desks with made-up touches and a stepped clock, then reads the outcome from the
// nodes, the collected cues and the sound trace. Rows and step lists are constant tables that name
// nodes by role, and a desk finds those nodes in its cast, which the tests fill before running the
// steps. A touch goes through pick, one drag for each move, and release. Waits, flights and
// renewed offers come due only as frames are stepped, so several drags without a frame between
// them happen at the same clock time.
constexpr Vec2 kToolHome{100, 100};
constexpr Vec2 kZone{400, 300};
constexpr Vec2 kAway{700, 500};

// Each entry holds a role, the opacity change for one rubbing move and the opacity set on
// finishing. Foam thus rises from 0 while clean sinks from 255, and finishing sets them to 255 and
// 0.
constexpr LayerStep kFoamIn[] = {{"foam", +1, 255}, {"clean", -1, 0}};
constexpr Step kOffer0[] = {Sound{"sounds/hint0.mp3"}};
constexpr Step kOffer1[] = {Sound{"sounds/hint1.mp3"}};
constexpr Step kPick[] = {Sound{"sounds/grip.mp3"}};
constexpr Step kShowEffect[] = {Show{"effect"}};
constexpr Step kHideEffect[] = {Hide{"effect"}};
// The effect, the sound and the flight home start together. The 0.3 s flight is over before
// touches are accepted at 0.5 s, and row 1 is offered at 1.5 s.
constexpr Step kRubDone[] = {
    Hide{"effect"}, Sound{"sounds/done.mp3"}, MoveHome{"brush", 0.3}, Wait{0.5}, Unblock{}, Wait{1}, Offer{1}};
constexpr Step kDropDone[] = {Sound{"sounds/dropped.mp3"}, Wait{1}, Cue{9, 2}};

// Row 0 rubs foam in with a brush held at -51 degrees; row 1 drops a cup on the
// zone.
constexpr StageRow kRows[] = {
    {.kind = StageKind::Rub,
     .tool = "brush",
     .zone = "zone",
     .holdRotation = -51,
     .offer = kOffer0,
     .pick = kPick,
     .letGo = kHideEffect,
     .rub = {.layers = kFoamIn,
             .gauge = {.doneAt = 240},
             .sound = "sounds/rub.mp3",
             .contact = kShowEffect,
             .away = kHideEffect},
     .done = kRubDone},
    {.kind = StageKind::Drop, .tool = "cup", .zone = "zone", .offer = kOffer1, .done = kDropDone},
};

// The id tells fingers apart: the desk follows the touch that picked the tool, so tests use id 2
// for a second finger.
engine::Touch touchAt(Vec2 p, int id = 1) {
  engine::Touch touch;
  touch.id = id;
  touch.location = p;
  return touch;
}

}  // namespace

// A stage of square nodes with one desk on it. Tests that need other rules or tables build a
// second desk on the same nodes.
class StageDeskTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    brush = box("brush", kToolHome, 40);
    cup = box("cup", {150, 100}, 40);
    zone = box("zone", kZone, 60);
    foam = box("foam", kZone, 60);
    // Starting from 0 makes the foam's opacity equal to the number of rubbing moves so far.
    foam->setOpacity(0);
    clean = box("clean", kZone, 60);
    effect = box("effect", kZone, 10);
    effect->setVisible(false);
    // The stage is passed for both nodes, and cues are collected instead of acted on.
    desk.attach(*stage, *stage, [this](const Cue &cue) { cues.push_back(cue); });
    // The role names are the node names, matching the strings in the tables above.
    for (engine::Node *n : {brush, cup, zone, foam, clean, effect}) desk.cast().add(n->name(), n);
    desk.cast().setHome("brush", kToolHome);
    // Puts a small file behind the sound names used in the steps, so that playing one finds
    // something under the asset root.
    for (const char *sound : {"a", "b", "hint0", "hint1", "grip", "rub", "done", "dropped", "selection"}) {
      const auto path = std::filesystem::path(engine::FileUtils::instance().assetRoot()) / "sounds" / sound;
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path.string() + ".mp3") << "ID3";
    }
    runUntil(0.1);
  }

  // The stage owns the node once it is added. The returned plain pointer is good only while the
  // node stays in the tree.
  engine::Node *box(const std::string &name, Vec2 at, double side) {
    auto n = engine::Node::create();
    n->setName(name);
    n->setContentSize({side, side});
    n->setAnchorPoint({0.5, 0.5});
    n->setPosition(at);
    stage->addChild(n);
    return n.get();
  }

  // One move a frame from the current place of the tool towards points.
  void moveThrough(const std::vector<Vec2> &points, int id = 1) {
    for (Vec2 p : points) {
      desk.drag(touchAt(p, id), p);
      // One frame after each move, so the clock advances and a list of points also takes time.
      engine::Director::instance().mainLoop();
    }
  }
  // Moves over the zone until the stage is no longer offered; how many it took.
  int rubUntilDone(int limit = 400) {
    // Expects row 0 to be offered and its tool held. No frame is stepped here, so the whole rub
    // happens at one clock time and now() afterwards is the moment it finished.
    for (int moves = 1; moves <= limit; ++moves) {
      // Swings 8 to either side of the middle, well within the zone's half width of 30, so contact
      // is not broken.
      const Vec2 p = kZone + Vec2{moves % 2 ? 8.0 : -8.0, 0};
      desk.drag(touchAt(p), p);
      if (desk.offered() != 0) return moves;
    }
    // The rub did not finish within the limit; no expected count equals -1.
    return -1;
  }

  // Clock times at which file was played.
  std::vector<double> played(const std::string &file) const {
    std::vector<double> times;
    // Kept in a local variable because the event pointers in the loop point into it.
    const scenario::Trace lines = trace();
    for (const scenario::Event *e : lines.all("sound")) {
      if (e->str("file") == file) times.push_back(e->t());
    }
    return times;
  }
  // The file was played once, at t (the trace keeps milliseconds).
  void expectPlayedOnceAt(const std::string &file, double t) const {
    const std::vector<double> times = played(file);
    // Must stop here on a wrong count, since the next line reads the first entry.
    ASSERT_EQ(times.size(), 1u) << file;
    EXPECT_NEAR(times[0], t, 0.001) << file;
  }
  std::size_t stops() const { return trace().all("sound.stop").size(); }

  StageDesk desk{kRows, StageRules{}};
  std::vector<Cue> cues;
  // Owned by the stage, not by these pointers.
  engine::Node *brush, *cup, *zone, *foam, *clean, *effect;
};

TEST_F(StageDeskTest, StepsBeforeTheFirstWaitRunAtOnceAndTheRestKeepTheirTimes) {
  constexpr Step steps[] = {Sound{"sounds/a.mp3"}, Wait{0.5}, Sound{"sounds/b.mp3"}, Wait{2}, Cue{3, 4}};
  const double start = now();
  desk.run(steps);
  // Checked before a frame has passed: the steps up to the first wait run inside the call itself.
  // The second sound is due at 0.5 s and the cue at 0.5 + 2 = 2.5 s.
  expectPlayedOnceAt("sounds/a.mp3", start);
  runUntil(start + 3);
  expectPlayedOnceAt("sounds/b.mp3", start + 0.5);
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].id, 3);
  EXPECT_EQ(cues[0].arg, 4);
}

// A loop repeats its steps with their waits for ever, and plays on once the
// desk is closed (it is the scene's idle life); a Run performs a table's list.
TEST_F(StageDeskTest, ALoopRepeatsOnAfterTheDeskClosesAndARunPlaysATableList) {
  // These lists need static storage because the constant table below refers to them.
  static constexpr Step loop[] = {Loop{}, Wait{1}, Sound{"sounds/a.mp3"}, Wait{0.5}};
  static constexpr Step cheer[] = {Sound{"sounds/b.mp3"}};
  static constexpr Steps lists[] = {cheer, loop};
  static constexpr Step opening[] = {game::Run{1}, Wait{0.2}, game::Run{0}};
  StageDesk table{{.rows = kRows, .opening = opening, .lists = lists}};
  table.attach(*stage, *stage, {});
  const double start = now();
  table.open();
  runUntil(start + 2.6);
  // One round lasts 1 + 0.5 = 1.5 s, so the sound is due at 1, 2.5 and 4 s. Closing at 2.6 s falls
  // before the third, and the fourth, at 5.5 s, lies beyond the end of the test.
  table.close();
  runUntil(start + 4.6);
  const std::vector<double> times = played("sounds/a.mp3");
  ASSERT_EQ(times.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(times[i], start + 1 + 1.5 * i, 0.04);
  expectPlayedOnceAt("sounds/b.mp3", start + 0.2);
  // There are two lists and two rows, numbered from 0, so 2 and 5 both point past the end.
  static constexpr Step wrong[] = {game::Run{2}, Offer{5}};
  EXPECT_EQ(missingInCast(StageTable{.rows = kRows, .opening = wrong, .lists = lists}, desk.cast()),
            (std::vector<std::string>{"opening: no list 2", "opening: no row 5"}));
}

TEST_F(StageDeskTest, NodeStepsShowHideFadeMoveTurnAndKeepAHome) {
  // Steps without a duration take effect at once, while the fade and the cup's move need 1 s. The
  // cup's home is kept after its move has started but before it has advanced, hence the old place.
  constexpr Step steps[] = {Show{"effect"},
                            Hide{"cup"},
                            FadeTo{"foam", 300, 1},
                            MoveTo{"clean", {10, 20}},
                            MoveTo{"cup", {50, 60}, 1},
                            Rotate{"brush", 30},
                            KeepHome{"cup"}};
  desk.run(steps);
  EXPECT_TRUE(effect->isVisible());
  EXPECT_FALSE(cup->isVisible());
  EXPECT_EQ(clean->position(), (Vec2{10, 20}));
  EXPECT_EQ(brush->rotation(), 30);
  EXPECT_EQ(desk.cast().home("cup"), (Vec2{150, 100}));  // captured when the step ran, before the move
  runUntil(now() + 1.2);
  EXPECT_EQ(foam->opacity(), 255);  // 300 is kept within 0..255
  EXPECT_EQ(cup->position(), (Vec2{50, 60}));
}

TEST_F(StageDeskTest, OpacityGaugesFinishOnTheFirstReadingPastTheThreshold) {
  struct Case {
    int start;
    int step;
    double doneAt;
    int final;
    int moves;  // the move that finishes, counting the steps before it
  };
  // A move reads the gauge first and steps only if the threshold is not reached. From 0 by +1,
  // readings 0 to 239 are 240 steps and move 241 reads 240. From 255 by -1, readings 255 to 21 are
  // 235 steps. By +2, readings 0 to 218 are 110 steps. A falling layer finishes at or below its
  // threshold, a rising one at or above it.
  for (const Case c : {Case{0, +1, 240, 255, 241}, Case{255, -1, 20, 0, 236}, Case{21, -1, 20, 0, 2},
                       Case{240, +1, 240, 255, 1}, Case{0, +2, 220, 255, 111}}) {
    SCOPED_TRACE(c.start);
    foam->setOpacity(static_cast<std::uint8_t>(c.start));
    const LayerStep layers[] = {{"foam", c.step, c.final}};
    const Rub rub{.layers = layers, .gauge = {.doneAt = c.doneAt}};
    int moves = 1;
    while (rubOnce(rub, desk.cast()) == RubOutcome::Stepped && moves < 1000) ++moves;
    EXPECT_EQ(moves, c.moves);
    // Finishing jumps to the final value, for example from 240 straight to 255.
    EXPECT_EQ(foam->opacity(), c.final);
  }
}

TEST_F(StageDeskTest, LayersStepWithinTheirRangeAndAFillGaugeAdvancesToItsEnd) {
  clean->setOpacity(250);
  const LayerStep layers[] = {{"foam", +1}, {"clean", +1}};
  // The gauge is the cup's width here, not a layer's opacity. It grows by 0.004 a move, so 250
  // moves bring it from 0 to 1, and move 251 finishes and sets it to the final 0.
  const Rub rub{
      .layers = layers,
      .gauge = {.reading = Gauge::Reading::FillScale, .doneAt = 1.0, .node = "cup", .advance = 0.004, .final = 0}};
  cup->setScaleX(0);
  int moves = 1;
  while (rubOnce(rub, desk.cast()) == RubOutcome::Stepped && moves < 1000) ++moves;
  EXPECT_EQ(moves, 251);
  EXPECT_EQ(cup->scaleX(), 0);
  EXPECT_EQ(clean->opacity(), 255);  // stops at 255 rather than wrapping round
  // 250 steps for 251 moves: the finishing move no longer steps the layers.
  EXPECT_EQ(foam->opacity(), 250);   // no final value: left as reached
}

TEST_F(StageDeskTest, OnlyTheOfferedToolIsPickedAndOnlyByItsTouch) {
  EXPECT_FALSE(desk.pick(touchAt(kToolHome), kToolHome));  // nothing offered yet
  // Row 1 uses the cup. Its box spans 130 to 170 and the brush's 80 to 120, so the two points
  // cannot hit the wrong tool.
  desk.offer(1);
  EXPECT_FALSE(desk.pick(touchAt(kToolHome),
                         kToolHome));  // the brush is not the offered tool
  ASSERT_TRUE(desk.pick(touchAt({150, 100}), {150, 100}));
  EXPECT_FALSE(desk.pick(touchAt({150, 100}, 2), {150, 100}));  // one tool, one touch
  moveThrough({{200, 200}}, 2);
  EXPECT_EQ(cup->position(), (Vec2{150, 100}));
  // Lifting the second finger must not drop what the first one holds.
  desk.release(touchAt({200, 200}, 2));
  EXPECT_TRUE(desk.isHolding());
  moveThrough({{200, 200}});
  EXPECT_EQ(cup->position(), (Vec2{200, 200}));
}

TEST_F(StageDeskTest, ADropIsDoneOnTheFirstMoveThatMeetsTheZone) {
  desk.offer(1);
  ASSERT_TRUE(desk.pick(touchAt({150, 100}), {150, 100}));
  moveThrough({{200, 150}, {300, 200}});
  EXPECT_TRUE(played("sounds/dropped.mp3").empty());
  // Read before the moves, because the first of them meets the zone before its frame advances the
  // clock.
  const double meet = now();
  moveThrough({{380, 290}, {390, 300}, {600, 100}});
  expectPlayedOnceAt("sounds/dropped.mp3", meet);
  EXPECT_FALSE(desk.isHolding());
  EXPECT_EQ(cup->position(), (Vec2{380, 290}));  // later moves do not carry it on
  // Touches stay refused while the done list is still running, although nothing is held any more.
  EXPECT_FALSE(desk.acceptsTouches());           // finishing
  // The cue follows the drop by 1 s.
  runUntil(meet + 1.1);
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].id, 9);
}

TEST_F(StageDeskTest, ARubPlaysItsSoundFromContactStopsItOnLeavingAndFinishesOnItsThreshold) {
  desk.offer(0);
  ASSERT_TRUE(desk.pick(touchAt(kToolHome), kToolHome));
  EXPECT_EQ(brush->rotation(), -51);
  moveThrough({{200, 200}});
  EXPECT_TRUE(played("sounds/rub.mp3").empty());
  // Counted from here, so that a stop made earlier, for instance by picking, does not matter.
  const std::size_t stopsBefore = stops();
  moveThrough({kZone, kZone + Vec2{5, 0}});
  EXPECT_EQ(played("sounds/rub.mp3").size(),
            1u);  // once per contact, not per move
  EXPECT_TRUE(effect->isVisible());
  // Two moves on the zone, two steps. The moves away leave it at 2, and coming back makes it 3.
  EXPECT_EQ(foam->opacity(), 2);
  moveThrough({kAway, kAway + Vec2{5, 0}});
  EXPECT_FALSE(effect->isVisible());
  EXPECT_EQ(stops(),
            stopsBefore + 1);  // when contact ends, not on every move away
  EXPECT_EQ(foam->opacity(), 2);
  moveThrough({kZone});
  EXPECT_EQ(played("sounds/rub.mp3").size(), 2u);
  EXPECT_EQ(rubUntilDone(), 238);  // 3 steps so far: readings 3..239, then 240
  EXPECT_EQ(foam->opacity(), 255);
  EXPECT_EQ(clean->opacity(), 0);
  EXPECT_FALSE(effect->isVisible());
  EXPECT_FALSE(desk.inContact());
  const double done = now();
  expectPlayedOnceAt("sounds/done.mp3", done);
  // After the 0.3 s flight but before the unblock at 0.5 s, which shows that arriving home does
  // not by itself let the next touch in.
  runUntil(done + 0.4);
  EXPECT_EQ(brush->position(), kToolHome);
  EXPECT_FALSE(desk.acceptsTouches());
  runUntil(done + 0.55);
  EXPECT_TRUE(desk.acceptsTouches());
  // Touches are accepted again, yet no stage is on offer until the wait of another second has
  // passed.
  EXPECT_EQ(desk.offered(), -1);
  runUntil(done + 1.6);
  EXPECT_EQ(desk.offered(), 1);
  EXPECT_EQ(played("sounds/hint1.mp3").size(), 1u);
}

TEST_F(StageDeskTest, ALetGoToolFliesHomeKeepsItsProgressAndIsOfferedAgain) {
  desk.offer(0);
  ASSERT_TRUE(desk.pick(touchAt(kToolHome), kToolHome));
  // The same point five times over counts as five steps: progress goes by moves, not by distance.
  moveThrough({kZone, kZone, kZone, kZone, kZone});
  ASSERT_EQ(foam->opacity(), 5);
  const double release = now();
  desk.release(touchAt(kZone));
  EXPECT_FALSE(effect->isVisible());
  EXPECT_FALSE(desk.acceptsTouches());
  // The brush keeps its holding angle during the flight and is turned back to 0 only once the
  // return has settled.
  EXPECT_EQ(brush->rotation(), -51);
  runUntil(release + 0.35);
  EXPECT_EQ(brush->position(), kToolHome);
  EXPECT_FALSE(desk.acceptsTouches());
  runUntil(release + 0.55);
  EXPECT_TRUE(desk.acceptsTouches());
  EXPECT_EQ(brush->rotation(), 0);
  // Once for the first offer and once for the offer renewed after the return.
  EXPECT_EQ(played("sounds/hint0.mp3").size(), 2u);
  ASSERT_TRUE(desk.pick(touchAt(kToolHome), kToolHome));
  EXPECT_EQ(rubUntilDone(), 236);  // from 5: readings 5..239 step, 240 finishes
}

TEST_F(StageDeskTest, WithoutBlockingARepickCancelsThePendingReturn) {
  StageDesk quick{
      kRows, {.returnSeconds = 0.2, .settleSeconds = 0.2, .blockWhileReturning = false, .stopSoundOnLeave = false}};
  quick.attach(*stage, *stage, nullptr);
  // The rows also name clean and effect, which this cast lacks; steps on them have to pass without
  // stopping the rest.
  quick.cast().add("brush", brush);
  quick.cast().add("zone", zone);
  quick.cast().add("foam", foam);
  quick.offer(0);
  ASSERT_TRUE(quick.pick(touchAt(kToolHome), kToolHome));
  quick.drag(touchAt(kZone), kZone);
  quick.drag(touchAt(kAway), kAway);
  EXPECT_TRUE(quick.inContact());  // the rub sound plays on off the zone
  quick.release(touchAt(kAway));
  // One frame into the flight home, so the brush is taken again on its way, wherever it is by
  // then.
  engine::Director::instance().mainLoop();
  ASSERT_TRUE(quick.pick(touchAt(brush->position()), brush->position()));
  const Vec2 held = brush->position();
  // Longer than the 0.2 s flight and 0.2 s settling together, so a return left pending would have
  // shown itself by pulling the brush away or playing the offer again.
  runUntil(now() + 0.5);
  EXPECT_EQ(brush->position(), held);  // not pulled out of the finger
  EXPECT_EQ(played("sounds/hint0.mp3").size(), 1u);
}

// A brush taken by its own box or its pot's, on a desk where the child may
// change her mind: withdrawing takes the stage back at once, a held brush
// included, and drops a let-go's offer again.
TEST_F(StageDeskTest, ASecondGripPicksTheToolAndWithdrawingTakesTheStageBack) {
  static constexpr StageRow rows[] = {{.kind = StageKind::Rub,
                                       .tool = "brush",
                                       .secondGrip = "cup",
                                       .zone = "zone",
                                       .offer = kOffer0,
                                       .rub = {.layers = kFoamIn, .gauge = {.doneAt = 240}, .sound = "sounds/rub.mp3"}},
                                      {.kind = StageKind::Drop, .tool = "effect", .zone = "zone", .offer = kOffer1}};
  StageDesk choosing{rows, {.blockWhileReturning = false}};
  choosing.attach(*stage, *stage, nullptr);
  for (engine::Node *n : {brush, cup, zone, foam, effect}) choosing.cast().add(n->name(), n);
  choosing.offer(1);
  // The cup is the second grip of row 0, so while row 1 is offered it counts as another stage's
  // tool.
  EXPECT_TRUE(choosing.onOtherTool(cup->position()));
  choosing.offer(0);
  ASSERT_TRUE(choosing.pick(touchAt(cup->position()), cup->position()));
  moveThrough({kZone}, 1);
  choosing.drag(touchAt(kZone), kZone);
  ASSERT_TRUE(choosing.inContact());
  const std::size_t stopsBefore = stops();
  choosing.withdraw();
  EXPECT_FALSE(choosing.isHolding());
  EXPECT_EQ(choosing.offered(), -1);
  EXPECT_EQ(stops(), stopsBefore + 1) << "the rub's looped sound plays on";
  // A held finger goes on sending moves after the withdrawal; they must no longer rub.
  const int reached = foam->opacity();
  choosing.drag(touchAt(kZone), kZone);
  EXPECT_EQ(foam->opacity(), reached);
  EXPECT_FALSE(choosing.pick(touchAt(kToolHome), kToolHome));

  // The second offer, and so the second hint sound. The release below would lead to a third,
  // unless the withdrawal cancels it.
  choosing.offer(0);
  ASSERT_TRUE(choosing.pick(touchAt(brush->position()), brush->position()));
  choosing.release(touchAt(brush->position()));
  constexpr Step changedHerMind[] = {Withdraw{}};
  choosing.run(changedHerMind);
  runUntil(now() + 1);
  EXPECT_EQ(choosing.offered(), -1);
  EXPECT_EQ(played("sounds/hint0.mp3").size(), 2u) << "offered again after the withdrawal";
}

// Steps run on a node end with its actions, where the runner's go on; a
// settle also ends a pulse at its rest scale; a flight lands where the other
// node is drawn, whatever space each is in, eased or not.
TEST_F(StageDeskTest, StepsOnANodeEndWithItsActionsAndAFlightLandsOnTheOtherNode) {
  static constexpr Step later[] = {Wait{0.5}, Sound{"sounds/a.mp3"}};
  static constexpr Steps lists[] = {later};
  StageDesk table{{.rows = kRows, .lists = lists}};
  table.attach(*stage, *stage, {});
  for (engine::Node *n : {brush, cup, zone, effect}) table.cast().add(n->name(), n);
  engine::Node *panel = box("panel", {300, 200}, 100);
  // The moved and doubled panel makes the target's own coordinates differ from the place where it
  // is drawn, so copying its position would land the flight elsewhere.
  panel->setScale(2);
  auto target = engine::Node::create();
  target->setPosition({10, 20});
  panel->addChild(target);
  table.cast().add("target", target.get());
  const Vec2 onScreen = panel->convertToWorldSpace({10, 20});

  // Both lists would play the sound at 0.5 s. The last value of the second flight turns easing
  // off, which lets the two flights be compared over the same time.
  constexpr Step start[] = {RunOn{"cup", 0}, RunOn{"brush", 0}, Pulse{"cup"},
                            FlyOnto{"effect", "target", 1}, FlyOnto{"clean", "target", 1, false}};
  table.cast().add("clean", clean);
  const double t0 = now();
  const Vec2 effectFrom = effect->position(), cleanFrom = clean->position();
  table.run(start);
  runUntil(t0 + 0.4);
  // The share of the way covered. At 0.4 of the time the even flight has done 0.4 of it, the eased
  // one 4 x 0.4 cubed = 0.256.
  const double eased = (effect->position().x - effectFrom.x) / (onScreen.x - effectFrom.x);
  const double linear = (clean->position().x - cleanFrom.x) / (onScreen.x - cleanFrom.x);
  EXPECT_NEAR(linear, 0.4, 0.001);
  EXPECT_NEAR(eased, 4 * 0.4 * 0.4 * 0.4, 0.001) << "cubic, in and out";
  double pulse = 1;
  // Stops short of 0.5 s, so the cup's list is still waiting when it is settled. The highest scale
  // is noted because a pulse may be anywhere in its beat at a given frame.
  while (now() < t0 + 0.45) {
    engine::Director::instance().mainLoop();
    pulse = std::max(pulse, cup->scale());
  }
  EXPECT_GT(pulse, 1);
  constexpr Step settle[] = {Settle{"cup"}};
  table.run(settle);
  EXPECT_EQ(cup->scale(), 1);
  EXPECT_EQ(cup->numberOfRunningActions(), 0u);
  runUntil(t0 + 1.2);
  expectPlayedOnceAt("sounds/a.mp3", t0 + 0.5);  // the brush's; the cup's went with its actions
  EXPECT_NEAR(effect->position().x, onScreen.x, 1e-6);
  EXPECT_NEAR(effect->position().y, onScreen.y, 1e-6);
  EXPECT_EQ(clean->position(), effect->position());
}

// Pictures made for one flight each, which no role names: the list run on each
// moves that one, flights overlap without touching each other, and a picture
// taken away takes the rest of its list with it. The check passes the own node.
TEST_F(StageDeskTest, AListRunOnANodeNamesItAsItsOwnAndEndsWithIt) {
  static constexpr Step flight[] = {FlyOnto{kOwnNode, "zone", 0.5}, Wait{0.5}, Sound{"sounds/a.mp3"},
                                    Hide{kOwnNode}, Wait{0.5}, Sound{"sounds/b.mp3"}};
  EXPECT_TRUE(missingInCast(flight, desk.cast()).empty());
  // Both pictures have the same name and neither is in the cast, so the node passed to run is what
  // tells them apart.
  engine::Node *first = box("picture", kToolHome, 10);
  engine::Node *second = box("picture", kAway, 10);
  const double t0 = now();
  desk.run(flight, *first);
  runUntil(t0 + 0.2);
  desk.run(flight, *second);
  // The first flight landed at 0.5 s, where its picture was hidden. The second began at 0.2 s and
  // lands at 0.7 s, so it is still under way.
  runUntil(t0 + 0.6);
  EXPECT_EQ(first->position(), kZone);
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_NE(second->position(), kAway);
  // This may free the picture, as the stage owned it, so the pointer must not be used from here
  // on. Its sounds would have come at 0.7 and 1.2 s, both before the test ends.
  second->removeFromParent();
  runUntil(t0 + 1.5);
  EXPECT_EQ(played("sounds/a.mp3").size(), 1u);
  expectPlayedOnceAt("sounds/b.mp3", t0 + 1.0);
  EXPECT_TRUE(brush->isVisible()) << "the own node is no role of the cast";
}

TEST_F(StageDeskTest, AClosedGateLetsTheHeldToolGo) {
  desk.offer(0);
  ASSERT_TRUE(desk.pick(touchAt(kToolHome), kToolHome));
  moveThrough({{200, 200}});
  // The gate is shared by all scenes, not part of this desk, so it has to be opened again at the
  // end for later tests.
  Animations::disableSceneTouch();
  moveThrough({{250, 250}});
  EXPECT_FALSE(desk.isHolding());
  EXPECT_NE(brush->position(), (Vec2{250, 250}));  // the move after the gate closed does not carry it
  runUntil(now() + 0.4);
  EXPECT_EQ(brush->position(), kToolHome);
  Animations::enableSceneTouch();
}

TEST_F(StageDeskTest, AClosedDeskPerformsNoStepAndTakesNoMoreTouches) {
  desk.offer(1);
  ASSERT_TRUE(desk.pick(touchAt({150, 100}), {150, 100}));
  // The drop is done here, which leaves its cue waiting for 1 s. Closing has to cancel that, and
  // the 2 s that follow would have brought it.
  moveThrough({kZone});
  desk.close();
  runUntil(now() + 2);
  EXPECT_TRUE(cues.empty());
  EXPECT_TRUE(desk.isClosed());
  // An offer to a closed desk does nothing, not even play its hint.
  desk.offer(0);
  EXPECT_FALSE(desk.pick(touchAt(kToolHome), kToolHome));
  EXPECT_EQ(played("sounds/hint0.mp3").size(), 0u);
}

TEST_F(StageDeskTest, HiddenOrShrunkButtonsAreNeverHit) {
  struct Case {
    const char *what;
    bool visible;
    double scale;
    bool parentVisible;
    bool hit;
  };
  for (const Case c :
       {Case{"shown", true, 1, true, true}, Case{"hidden", false, 1, true, false},
        Case{"scaled to nothing", true, 0, true, false}, Case{"under a hidden parent", true, 1, false, false}}) {
    SCOPED_TRACE(c.what);
    // At the origin and without size, so the child's position is also its place on the stage.
    engine::Node *parent = box("panel", {0, 0}, 0);
    auto child = engine::Node::create();
    child->setContentSize({40, 40});
    child->setAnchorPoint({0.5, 0.5});
    child->setPosition({500, 500});
    engine::Node *button = child.get();
    parent->addChild(child);
    button->setVisible(c.visible);
    button->setScale(c.scale);
    parent->setVisible(c.parentVisible);
    EXPECT_EQ(buttonTouched(button, touchAt({500, 500})), c.hit);
    // The plain box test ignores visibility, so the hidden cases are inside the box and it is the
    // button test that rejects them. At scale 0 either answer is accepted.
    EXPECT_TRUE(boxContains(button, {500, 500}) || c.scale == 0);
  }
}

TEST_F(StageDeskTest, ChecksNameEveryMissingNodeTimelineAndAnimation) {
  const scenario::TempDir dir;
  const auto file = dir.path() / "Tray.csb";
  std::ofstream(file) << R"({"format": "glimmora-scene", "version": 1, "timeline": {"duration": 10,
      "animations": [{"name": "btnAni0", "from": 0, "to": 10}], "tracks": []}})";
  engine::Ptr<engine::Timeline> tray = engine::SceneLoader::loadTimeline(file.string());
  ASSERT_TRUE(tray);
  stage->runAction(tray);
  desk.cast().add("tray", tray.get());
  // A role added with a null node is reported like one never added. The cast picks the overload
  // for nodes, since a bare nullptr does not say which kind is meant.
  desk.cast().add("gone", static_cast<engine::Node *>(nullptr));
  EXPECT_TRUE(missingInCast(kRows, desk.cast()).empty());
  // The first step is right and stays out of the report; the others are named in list order. The
  // plate is looked for as a timeline here and as a node in the row below.
  static constexpr Step broken[] = {Play{"tray", "btnAni0"}, Play{"tray", "btnAni9"}, Play{"plate", "x"}, Show{"gone"},
                                    MoveHome{"nobody"}};
  EXPECT_EQ(missingInCast(broken, desk.cast()),
            (std::vector<std::string>{"animation \"btnAni9\" of \"tray\"", "timeline \"plate\"", "node \"gone\"",
                                      "node \"nobody\""}));
  static constexpr StageRow rows[] = {
      {.kind = StageKind::Drop, .tool = "cup", .secondGrip = "lid", .zone = "plate", .done = broken}};
  // The tool is present, so the second grip and then the zone come first; what the done list lacks
  // follows after them.
  EXPECT_EQ(missingInCast(rows, desk.cast())[0], "row 0: node \"lid\"");
  EXPECT_EQ(missingInCast(rows, desk.cast())[1], "row 0: node \"plate\"");
  // A flight needs its target in the cast as well as the node that flies, and without lists any
  // list number is out of range.
  static constexpr Step flights[] = {FlyOnto{"cup", "nowhere"}, Settle{"gone"}, RunOn{"brush", 3}};
  EXPECT_EQ(missingInCast(StageTable{.opening = flights}, desk.cast()),
            (std::vector<std::string>{"opening: node \"nowhere\"", "opening: node \"gone\"", "opening: no list 3"}));
}
