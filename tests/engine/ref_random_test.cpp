/*
 * Checks that Weak follows the life of a node without owning it, and that Random48 draws the same
 * numbers as the C library's lrand48.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/random.hpp"
#include "engine/base/ref.hpp"
#include "engine/scene/node.hpp"

using namespace engine;

TEST(Weak, ReadsNullOnceItsNodeIsDestroyed) {
  Weak<Node> weak;
  {
    Ptr<Node> parent = Node::create();
    auto child = Node::create();
    weak = child;
    parent->addChild(child);
    // Leaves the parent as the sole owner, so the end of the block destroys both nodes.
    child = nullptr;
    ASSERT_TRUE(weak);  // the parent still owns it
    EXPECT_EQ(weak.lock()->parent(), parent.get());
  }
  EXPECT_FALSE(weak);
  EXPECT_EQ(weak.get(), nullptr);
  EXPECT_FALSE(weak.lock());
}

TEST(Weak, ALockKeepsTheNodeAliveAfterItsOwnerLetsGo) {
  Ptr<Node> owner = Node::create();
  Weak<Node> weak(owner);
  Ptr<Node> locked = weak.lock();
  owner = nullptr;
  EXPECT_TRUE(weak);
  locked = nullptr;
  EXPECT_FALSE(weak);
}

TEST(Random48, DrawsWhatTheCLibraryDraws) {
  Random48 ours;
  // Compares the unseeded states, so it must come before srand48, and nothing else in the process
  // may have used the C generator earlier.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(ours.next(), ::lrand48()) << "value " << i;
  ::srand48(20240611);
  ours.seed(20240611);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(ours.next(), ::lrand48()) << "seeded value " << i;
}
