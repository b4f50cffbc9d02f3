/*
 * Checks how the bridge's static selector list loses entries and what a single list node holds.
 * The removal tests are tables: fill() rebuilds the list from a compact string, one removal runs,
 * and names() reads back what is left, in order. The list is static, so it is cleared before each
 * fill and again after each test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/scene/node.hpp"
#include "game/bridge/NDKHelper.hpp"

using game::NDKCallbackNode;
using game::NDKHelper;

namespace {

// Fills the list from "name:group ..." and reads it back as "name ...".
void fill(const std::string& entries) {
  NDKHelper::selectorList.clear();
  std::istringstream in(entries);
  for (std::string entry; in >> entry;) {
    const auto colon = entry.find(':');
    // The group is passed first although it comes second in the entry. An entry without a colon
    // would become both name and group, since npos + 1 wraps to 0.
    NDKHelper::AddSelector(entry.substr(colon + 1), entry.substr(0, colon), game::Selector{}, nullptr);
  }
}

std::string names() {
  std::string out;
  for (const auto& node : NDKHelper::selectorList) out += (out.empty() ? "" : " ") + node.getName();
  return out;
}

class SelectorListTest : public ::testing::Test {
 protected:
  void TearDown() override { NDKHelper::selectorList.clear(); }
};

TEST_F(SelectorListTest, RemoveSelectorsInGroupRemovesAllOfItAndMovesTheLastIntoEachGap) {
  struct Case {
    const char* list;
    const char* group;
    const char* left;
  };
  // In the first case E takes A's place, giving E B C D, then D takes C's, giving E B D.
  const Case cases[] = {
      {"A:x B:y C:x D:y E:z", "x", "E B D"},
      {"A:x B:y C:x", "x", "B"},  // the node moved into the gap is itself removed
      {"A:y B:x C:x", "x", "A"},
      {"A:x B:x", "x", ""},
      {"A:x B:y", "z", "A B"},
      {"", "x", ""},
  };
  for (const Case& c : cases) {
    fill(c.list);
    NDKHelper::RemoveSelectorsInGroup(c.group);
    EXPECT_EQ(names(), c.left) << c.list << " without " << c.group;
  }
}

TEST_F(SelectorListTest, RemoveAtIndexMovesTheLastIntoPlace) {
  struct Case {
    const char* list;
    std::size_t index;
    const char* left;
  };
  const Case cases[] = {
      {"A:g B:g C:g D:g", 1, "A D C"},
      {"A:g B:g C:g", 2, "A B"},
      {"A:g", 0, ""},
      {"A:g B:g", 5, "A B"},
  };
  for (const Case& c : cases) {
    fill(c.list);
    NDKHelper::RemoveAtIndex(c.index);
    EXPECT_EQ(names(), c.left) << c.list << " without place " << c.index;
  }
}

TEST_F(SelectorListTest, NodeKeepsItsFieldsAndForgetsADestroyedTarget) {
  auto target = engine::Node::create();
  int calls = 0;
  const NDKCallbackNode node("AdSelectors", "onCloseReturn", [&](engine::Node*, engine::Ref*) { ++calls; },
                             target.get());
  EXPECT_EQ(node.getGroup(), "AdSelectors");
  EXPECT_EQ(node.getName(), "onCloseReturn");
  EXPECT_EQ(node.getTarget(), target.get());
  node.getSelector()(nullptr, nullptr);
  EXPECT_EQ(calls, 1);
  // This lets go of the test's owning pointer. The null target afterwards shows that the callback
  // node does not keep its target alive.
  target = nullptr;
  EXPECT_EQ(node.getTarget(), nullptr);
}

}  // namespace
