/*
 * Drives the director frame by frame and checks in which frame a scene change takes hold. Recorder
 * layers and repeating actions append to one shared log, and the tests compare the whole log, so
 * order, frame numbers and missing or extra entries all count. The director is a single shared
 * instance, so the fixture resets it on both sides of each test, and frame numbers start over.
 * Frames are a thirtieth of a second, which makes a 0.5 s fade 15 frames long.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/actions.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/transition.hpp"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Stamps an entry with the director's frame count at the moment of the call, such as "old
// exit@25".
std::string at(const std::string& what) { return what + "@" + std::to_string(Director::instance().frames()); }

// A scene layer that logs its lifecycle call-backs with the frame they came in.
class Recorder : public Layer {
 public:
  Recorder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void onEnter() override {
    Layer::onEnter();
    log_.push_back(at(name_ + " enter"));
  }
  void onEnterTransitionDidFinish() override {
    Layer::onEnterTransitionDidFinish();
    log_.push_back(at(name_ + " entered"));
  }
  void onExitTransitionDidStart() override {
    Layer::onExitTransitionDidStart();
    log_.push_back(at(name_ + " leaving"));
  }
  void onExit() override {
    Layer::onExit();
    log_.push_back(at(name_ + " exit"));
  }

 private:
  std::string name_;
  // Refers to the fixture's log, which must outlive the layer's last call-back. The reset in
  // TearDown takes the scenes off stage while the log still exists.
  Log& log_;
};

class SceneChanges : public ::testing::Test {
 protected:
  void SetUp() override { Director::instance().reset(); }
  void TearDown() override { Director::instance().reset(); }

  Ptr<Scene> recordedScene(const std::string& name) {
    auto s = Scene::create();
    auto layer = make<Recorder>(name, log);
    s->addChild(layer);
    return s;
  }
  // Logs "name step@frame" each frame that the scene's actions run.
  void logSteps(Scene& s, const std::string& name) {
    // The name is captured by copy because the action goes on long after this call returns. It
    // never finishes by itself, so a gap in the log means that the scene was not being stepped.
    s.runAction(repeatForever(call([this, name] { log.push_back(at(name + " step")); })));
  }
  static void runFrames(int count) {
    for (int i = 0; i < count; ++i) Director::instance().mainLoop();
  }

  Log log;
};

}  // namespace

TEST_F(SceneChanges, FadeCallBacksComeAtItsStartAndItsEnd) {
  Director::instance().runWithScene(recordedScene("old"));
  runFrames(10);
  // Drops the old scene's own entering, so that only the fade's call-backs are compared.
  log.clear();
  auto next = recordedScene("new");
  Director::instance().replaceScene(TransitionFade::create(0.5, next));
  // One frame short of the fade's end: the old scene has been told it is leaving but has not
  // exited, and the new one has entered but not finished its transition.
  runFrames(14);
  EXPECT_EQ(log, (Log{"old leaving@10", "new enter@10"}));
  runFrames(1);  // 15 frames: 0.5 s
  EXPECT_EQ(log, (Log{"old leaving@10", "new enter@10", "old exit@25", "new entered@25"}));
  // The fade was handed to the director as a scene; once it is over, the target itself must be the
  // running scene.
  EXPECT_EQ(Director::instance().runningScene(), next.get());
}

TEST_F(SceneChanges, NoTouchesDuringAFade) {
  Director::instance().runWithScene(Scene::create());
  auto next = Scene::create();
  int began = 0;
  auto listener = TouchListener::create();
  // Counts the touch and claims it, as the incremented count is above zero.
  listener->onTouchBegan = [&](const Touch&) { return ++began > 0; };
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, next.get());
  Director::instance().replaceScene(TransitionFade::create(0.5, next));
  EventDispatcher& events = Director::instance().eventDispatcher();
  // Tries a touch after each of frames 1 to 14, ending it again so that the same id can begin
  // afresh.
  for (int f = 1; f < 15; ++f) {
    runFrames(1);
    events.touchBegan(1, {1, 1});
    events.touchEnded(1, {1, 1});
  }
  EXPECT_EQ(began, 0);
  runFrames(1);  // the fade ends with frame 15
  events.touchBegan(1, {1, 1});
  EXPECT_EQ(began, 1);
}

TEST_F(SceneChanges, BothScenesStepDuringAFadeAndTheOldOneStopsAfter) {
  auto old = Scene::create();
  auto next = Scene::create();
  logSteps(*old, "old");
  logSteps(*next, "new");
  Director::instance().runWithScene(old);
  Director::instance().replaceScene(TransitionFade::create(0.1, next));
  runFrames(5);
  // 0.1 s is three frames, so the old scene steps in frames 1 to 3, ahead of the new one each
  // time. The new scene steps from frame 1 on and carries on alone in 4 and 5.
  EXPECT_EQ(log, (Log{"old step@1", "new step@1", "old step@2", "new step@2", "old step@3", "new step@3",
                      "new step@4", "new step@5"}));
}

TEST_F(SceneChanges, AReplaceBetweenFramesTakesEffectInTheNextFrame) {
  auto first = Scene::create();
  auto second = Scene::create();
  logSteps(*first, "first");
  logSteps(*second, "second");
  Director::instance().runWithScene(first);
  runFrames(2);
  Director::instance().replaceScene(second);
  runFrames(1);
  // The switch comes before the actions step: frame 3 belongs wholly to the second scene.
  EXPECT_EQ(log, (Log{"first step@1", "first step@2", "second step@3"}));
}

TEST_F(SceneChanges, AReplaceFromACallBackTakesEffectInTheNextFrame) {
  auto first = Scene::create();
  auto second = Scene::create();
  logSteps(*second, "second");
  // The delay runs out in frame 3, so the request is made while the first scene's actions are
  // being stepped. The second scene must not step until frame 4.
  first->runAction(sequence({delay(0.1), call([&] { Director::instance().replaceScene(second); })}));
  Director::instance().runWithScene(first);
  runFrames(4);
  EXPECT_EQ(log, (Log{"second step@4"}));
}

TEST_F(SceneChanges, ResetDuringAFadeTakesBothScenesOffStage) {
  auto old = recordedScene("old");
  auto next = recordedScene("new");
  Director::instance().runWithScene(old);
  Director::instance().replaceScene(TransitionFade::create(0.5, next));
  runFrames(5);
  // Gives the new scene a running action, so that the count of zero below shows that the reset
  // removed it.
  logSteps(*next, "new");
  log.clear();
  Director::instance().reset();
  EXPECT_FALSE(old->isRunning());
  EXPECT_FALSE(next->isRunning());
  EXPECT_EQ(next->numberOfRunningActions(), 0u);
  // The old scene heard it was leaving when the fade began, so it only exits now. The new one gets
  // both calls, though it never heard that its transition had finished.
  EXPECT_EQ(log, (Log{"old exit@5", "new leaving@5", "new exit@5"}));
}
