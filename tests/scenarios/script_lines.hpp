#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.hpp"
#include "game/foundation/SettingsKeys.hpp"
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

// Taps the big banner's cross once it answers: its first look at "BigBannerload"
// after that has been set, within 2 s.
inline const std::string kBannerCross =
    R"({"after":{"ev":"set","key":"BigBannerload","value":true},"wait":2.5,"tap":"bannerNode/cross"})";

// The scenes entered, in order.
inline std::vector<std::string> sceneNames(const scenario::Trace& trace) {
  std::vector<std::string> names;
  for (const scenario::Event* e : trace.all("scene")) names.push_back(e->str("name"));
  return names;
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

// The click sounds: the buttons' and tools' pick sound, and the dress-up's
// pick of an item.
inline const std::vector<std::string> kClickSounds = {"sounds/selection.mp3", "MakeUp/selection1.mp3"};

// Whether no tap clicked more than once: no two click sounds at one moment of
// the game (within half a frame).
inline ::testing::AssertionResult oneClickPerTap(const scenario::Trace& trace) {
  const std::vector<const scenario::Event*> clicks = trace.where([](const scenario::Event& e) {
    return e.kind() == "sound" &&
           std::find(kClickSounds.begin(), kClickSounds.end(), e.str("file")) != kClickSounds.end();
  });
  if (clicks.empty()) return ::testing::AssertionFailure() << "no click at all";
  for (std::size_t i = 1; i < clicks.size(); ++i) {
    if (clicks[i]->t() - clicks[i - 1]->t() < 0.5 / 30) {
      return ::testing::AssertionFailure() << "two clicks at once: " << clicks[i - 1]->text() << " and "
                                           << clicks[i]->text();
    }
  }
  return ::testing::AssertionSuccess() << clicks.size() << " clicks, one at a time";
}

// How many pixels of two pictures of one size differ in colour.
inline std::size_t differingPixels(const engine::Image& a, const engine::Image& b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
    if (!std::equal(&a.rgba[i], &a.rgba[i] + 3, &b.rgba[i])) ++count;
  }
  return count;
}

// Checks the screenshots a run took: one per name, in that order, each a whole
// 960 x 640 picture that shows something (not one colour over nearly all of
// it) and differs from the one before it, as each is taken at another moment
// of the play. With GLIMMORA_UPDATE_SCREENSHOTS set they are copied into
// docs/screenshots, which shows them.
inline void checkScreenshots(const scenario::Trace& trace, const std::vector<std::string>& names) {
  // A picture this much of whose pixels stand apart is not blank, nor one
  // moment over again: a button's worth (about 40 x 40).
  constexpr std::size_t kEnoughPixels = 1600;
  const std::vector<const scenario::Event*> captures = trace.all("capture");
  ASSERT_EQ(captures.size(), names.size()) << trace.dump();
  std::optional<engine::Image> previous;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::filesystem::path shot = captures[i]->str("path");
    EXPECT_TRUE(captures[i]->boolean("ok")) << shot;
    EXPECT_EQ(shot.filename(), names[i]);
    std::optional<engine::Image> image = engine::loadImage(shot.string());
    ASSERT_TRUE(image) << shot;
    EXPECT_EQ(image->width, 960);
    EXPECT_EQ(image->height, 640);
    engine::Image plain = *image;
    for (std::size_t p = 0; p + 3 < plain.rgba.size(); p += 4) {
      std::copy(&image->rgba[0], &image->rgba[0] + 4, &plain.rgba[p]);
    }
    EXPECT_GE(differingPixels(*image, plain), kEnoughPixels) << shot << " is blank";
    if (previous) {
      EXPECT_GE(differingPixels(*image, *previous), kEnoughPixels) << shot << " shows what the one before it does";
    }
    if (std::getenv("GLIMMORA_UPDATE_SCREENSHOTS")) {
      std::filesystem::copy_file(shot, std::filesystem::path(GLIMMORA_DOCS_DIR) / "screenshots" / shot.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    previous = std::move(image);
  }
}

// An everyFrame hook for in-process plays: the big banner counts as closed
// from closedAt on ("BigBannerCross" written true), then then runs.
inline std::function<void(double)> bigBannerClosedAt(double closedAt, std::function<void(double)> then = {}) {
  return [closedAt, then = std::move(then)](double now) {
    if (now >= closedAt && !game::read(game::keys::BigBannerCross)) game::write(game::keys::BigBannerCross, true);
    if (then) then(now);
  };
}

inline std::string screenshot(double at, std::string_view file) {
  char head[48];
  std::snprintf(head, sizeof head, "{\"at\":%.3f,\"screenshot\":\"", at);
  return std::string(head) + std::string(file) + "\"}";
}

}  // namespace scenes
