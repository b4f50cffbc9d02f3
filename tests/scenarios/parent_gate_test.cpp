// The parent gate before every link out of the game, shown from the main
// menu's rate-us panel: only the right answer to a sum in words opens the
// store page; a wrong answer or the close button opens nothing; the flag, the
// setting and the phone's flow turn the gate off.
#include <map>
#include <string>
#include <vector>

#include "engine/automation/node_path.hpp"
#include "engine/nodes/label.hpp"
#include "engine/scene/director.hpp"
#include "game/scenes/MainMenu.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

constexpr const char* kStorePage = "market://details?id=com.zorvik.glimmora";

// Rate us, then its yes half a second later, when the panel answers: the gate
// (or the link) comes at at + 0.7.
std::vector<std::string> rateUsYes(double at) { return {tap(at, "rateUs"), tap(at + 0.7, "rateUsPanel/yes")}; }

std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class ParentGate : public InProcessGame {
 protected:
  scenario::Trace menu(std::vector<std::string> script, double seconds, bool phoneFlow = false) {
    return play({.firstScene = &game::MainMenu::createScene,
                 .script = std::move(script),
                 .seconds = seconds,
                 .phoneFlow = phoneFlow});
  }
  static engine::Node* shown(std::string_view name) {
    return engine::findNodeByPath(*engine::Director::instance().runningScene(), name);
  }
  static std::string textOf(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->text() : std::string();
  }
};

TEST_F(ParentGate, OnlyTheRightAnswerOpensTheStorePage) {
  const scenario::Trace trace = menu(join({rateUsYes(0.5), {tap(1.5, "gateWrong1")}, rateUsYes(2.0),
                                           {tap(3.0, "gateClose")}, rateUsYes(3.5), {tap(4.5, "gateWrong2")},
                                           rateUsYes(5.0), {tap(6.0, "gateRight")}}),
                                     6.5);
  EXPECT_TRUE(sameTimes(timesOf(trace, "popup", "name", "parentGate"), {1.2, 2.7, 4.2, 5.7})) << trace.dump();
  EXPECT_TRUE(sameTimes(timesOf(trace, "url", "url", kStorePage), {6.0}));
  EXPECT_EQ(shown("parentGate"), nullptr) << "an answered gate leaves";
}

TEST_F(ParentGate, AsksASumInWordsWithTheRightAnswerAmongThreeInPlacesOfTheirOwn) {
  menu(rateUsYes(0.5), 1.5);
  ASSERT_NE(shown("parentGate"), nullptr);
  const std::map<std::string, int> words = {{"two", 2}, {"three", 3}, {"four", 4}, {"five", 5},
                                            {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9}};
  const std::string question = textOf(shown("gateQuestion"));
  const std::size_t plus = question.find(" plus ");
  ASSERT_TRUE(question.starts_with("What is ") && plus != std::string::npos && question.ends_with("?")) << question;
  const std::string first = question.substr(8, plus - 8);
  const std::string second = question.substr(plus + 6, question.size() - plus - 7);
  ASSERT_TRUE(words.contains(first) && words.contains(second)) << question;

  const int sum = words.at(first) + words.at(second);
  EXPECT_EQ(textOf(shown("gateRight/answer")), std::to_string(sum));
  std::vector<double> places;
  for (const char* name : {"gateRight", "gateWrong1", "gateWrong2"}) {
    SCOPED_TRACE(name);
    engine::Node* button = shown(name);
    ASSERT_NE(button, nullptr);
    const std::string answer = textOf(shown(std::string(name) + "/answer"));
    if (std::string(name) != "gateRight") {
      EXPECT_NE(answer, std::to_string(sum));
    }
    EXPECT_GE(button->contentSize().width, 64);
    places.push_back(engine::worldCentre(*button).x);
  }
  EXPECT_NE(places[0], places[1]);
  EXPECT_NE(places[1], places[2]);
  EXPECT_NE(places[0], places[2]);
  EXPECT_NE(textOf(shown("gateWrong1/answer")), textOf(shown("gateWrong2/answer")));
}

// The setting "parentGate" and the phone's flow open the link at once.
TEST_F(ParentGate, TheSettingAndThePhoneFlowTurnItOff) {
  struct Case {
    const char* name;
    bool setting, phoneFlow;
  };
  for (const Case& c : {Case{"setting off", false, false}, Case{"phone flow", true, true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    game::write(game::keys::parentGate, c.setting);
    const scenario::Trace trace = menu(rateUsYes(0.5), 1.5, c.phoneFlow);
    EXPECT_TRUE(timesOf(trace, "popup", "name", "parentGate").empty()) << trace.dump();
    EXPECT_TRUE(sameTimes(timesOf(trace, "url", "url", kStorePage), {1.2}));
  }
}

}  // namespace
