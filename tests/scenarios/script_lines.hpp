#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "support/scenario.hpp"

// Script lines and trace questions shared by the scenario tests.
namespace scenes {

inline std::string tap(double at, std::string_view name) {
  char head[48];
  std::snprintf(head, sizeof head, "{\"at\":%.3f,\"tap\":\"", at);
  return std::string(head) + std::string(name) + "\"}";
}

inline std::string tapAt(double at, double x, double y) {
  char line[96];
  std::snprintf(line, sizeof line, "{\"at\":%.3f,\"tap\":[%g,%g]}", at, x, y);
  return line;
}

// Times of the events of this kind whose field reads value, in order.
inline std::vector<double> timesOf(const scenario::Trace& trace, std::string_view kind, const char* field,
                                   std::string_view value) {
  std::vector<double> times;
  for (const scenario::Event* e : trace.all(kind)) {
    if (e->str(field) == value) times.push_back(e->t());
  }
  return times;
}

// The first such time; -1 when there is none.
inline double firstTime(const scenario::Trace& trace, std::string_view kind, const char* field,
                        std::string_view value) {
  const std::vector<double> times = timesOf(trace, kind, field, value);
  return times.empty() ? -1 : times.front();
}

// A bool "set" of key to value, at or after from; -1 when there is none.
inline double setTime(const scenario::Trace& trace, std::string_view key, bool value, double from = 0) {
  for (const scenario::Event* e : trace.all("set")) {
    if (e->str("key") == key && e->boolean("value") == value && e->t() >= from) return e->t();
  }
  return -1;
}

// Whether times match expected one for one, each within 0.05 s (a frame and a half).
inline ::testing::AssertionResult sameTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
  bool same = actual.size() == expected.size();
  for (std::size_t i = 0; same && i < actual.size(); ++i) same = std::abs(actual[i] - expected[i]) <= 0.05;
  if (same) return ::testing::AssertionSuccess();
  auto list = [](const std::vector<double>& times) {
    std::string text;
    for (double t : times) text += (text.empty() ? "" : ", ") + std::to_string(t);
    return "[" + text + "]";
  };
  return ::testing::AssertionFailure() << "times " << list(actual) << ", expected " << list(expected);
}

}  // namespace scenes
