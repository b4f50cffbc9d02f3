#include <gtest/gtest.h>

#include "engine/base/value.hpp"

using namespace engine;

namespace {

std::string keysOf(const RefDictionary& d) {
  std::string out;
  for (const auto& e : d) out += e.key;
  return out;
}

TEST(RefDictionary, IteratesInFirstSetOrderAndReplacesInPlace) {
  auto d = RefDictionary::create();
  d->set("b", RefString::create("1"));
  d->set("a", RefString::create("2"));
  d->set("c", nullptr);
  d->set("b", RefString::create("3"));
  EXPECT_EQ(keysOf(*d), "bac");
  EXPECT_EQ(valueAs<RefString>(d->get("b"))->text(), "3");
  EXPECT_TRUE(d->contains("c"));
  EXPECT_EQ(d->get("c"), nullptr);
  EXPECT_EQ(d->get("missing"), nullptr);

  EXPECT_TRUE(d->remove("a"));
  EXPECT_FALSE(d->remove("a"));
  d->set("a", RefString::create("4"));
  EXPECT_EQ(keysOf(*d), "bca");
}

TEST(RefArray, HoldsItsElementsInOrder) {
  auto held = RefString::create("x");
  {
    auto a = RefArray::create(4);
    EXPECT_TRUE(a->empty());
    a->append(held);
    a->append(nullptr);
    EXPECT_EQ(held->referenceCount(), 2);
    ASSERT_EQ(a->size(), 2u);
    EXPECT_EQ(a->at(0), held.get());
    EXPECT_EQ(a->at(1), nullptr);
    EXPECT_EQ(a->at(2), nullptr);
    EXPECT_EQ(valueAs<RefDictionary>(a->at(0)), nullptr);
  }
  EXPECT_EQ(held->referenceCount(), 1);
}

}  // namespace
