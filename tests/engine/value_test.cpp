#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>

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

// A bridge message can carry many keys: filling and reading a dictionary costs
// time in proportion to its size (sixteen times the keys, sixteen to forty times
// the time, as the caches go; a linear search per key would take 256 and more).
Ptr<RefDictionary> filled(int keys) {
  auto d = RefDictionary::create();
  for (int i = 0; i < keys; ++i) d->set("key" + std::to_string(i), RefString::create(std::to_string(i)));
  for (int i = 0; i < keys; i += 7) EXPECT_EQ(valueAs<RefString>(d->get("key" + std::to_string(i)))->text(), std::to_string(i));
  return d;
}

TEST(RefDictionary, ManyKeysCostLinearTime) {
  // The quickest of a few tries, in this thread's own CPU time, so that a busy
  // machine that takes the core away between the runs does not decide.
  const auto cpuSeconds = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
  };
  const auto timed = [&](int keys, int tries) {
    double best = 1e9;
    for (int i = 0; i < tries; ++i) {
      const double begin = cpuSeconds();
      filled(keys);
      best = std::min(best, cpuSeconds() - begin);
    }
    return best;
  };
  const double small = timed(10000, 5), large = timed(160000, 4);
  EXPECT_LT(large, 100 * small) << small << " s for 10000 keys, " << large << " s for 160000";

  auto d = filled(1000);
  EXPECT_EQ(d->size(), 1000u);
  EXPECT_EQ(d->begin()->key, "key0");
  // A removal keeps every later key where lookup finds it.
  EXPECT_TRUE(d->remove("key5"));
  EXPECT_EQ(valueAs<RefString>(d->get("key999"))->text(), "999");
  EXPECT_EQ(valueAs<RefString>(d->get("key6"))->text(), "6");
  EXPECT_EQ((d->begin() + 5)->key, "key6");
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
