// The face spa, played in this process from its first frame; the big banner
// counts as closed half a second in, so touches count from 2 s on.
#include <cstdio>
#include <string>
#include <vector>

#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/spa/GamePlaySceneSpa.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

struct Point {
  double x, y;
};

std::string rub(double at, Point from, Point on, int moves) {
  char line[160];
  std::snprintf(line, sizeof line, R"({"at":%.3f,"rub":{"from":[%g,%g],"on":[%g,%g],"moves":%d}})", at, from.x, from.y,
                on.x, on.y, moves);
  return line;
}

std::string drag(double at, Point from, Point to, int moves) {
  char line[160];
  std::snprintf(line, sizeof line, R"({"at":%.3f,"drag":{"path":[[%g,%g],[%g,%g]],"moves":%d}})", at, from.x, from.y,
                to.x, to.y, moves);
  return line;
}

class SpaPlay : public InProcessGame {
 protected:
  scenario::Trace run(std::vector<std::string> script, double seconds) {
    return play({.firstScene = &game::GamePlaySceneSpa::createScene,
                 .script = std::move(script),
                 .seconds = seconds,
                 .everyFrame = [](double now) {
                   (void)now;
                 }});
  }
};

TEST_F(SpaPlay, Scratch) {
  const scenario::Trace trace = run(
      {tap(7.5, "cross"), tap(8.5, "cross"), screenshot(10.4, "s0.png"), rub(10.5, {170, 72}, {430, 410}, 250), screenshot(14, "s1.png"),
       rub(21.5, {290, 72}, {430, 410}, 245), screenshot(25, "s2.png"), rub(32.5, {405, 70}, {430, 410}, 245),
       rub(43.5, {520, 70}, {430, 400}, 245), screenshot(48, "s4.png"), drag(54.5, {635, 72}, {430, 465}, 20),
       screenshot(58, "s5.png"), drag(66.5, {488.47, 70.7}, {430, 398}, 20), screenshot(69, "s6.png"),
       screenshot(75, "s6b.png"), drag(79.5, {160, 77}, {430, 495}, 20), screenshot(82, "s7.png"),
       rub(87.5, {272.98, 76.96}, {430, 495}, 245), screenshot(92, "s8.png"), drag(98.5, {395, 80}, {430, 495}, 20),
       screenshot(102, "s9.png"), drag(107.5, {520, 77}, {430, 372}, 20), screenshot(109.5, "s10.png"),
       rub(117.5, {273.06, 96.59}, {520, 350}, 245), screenshot(121, "s11.png"), screenshot(133, "s12.png")},
      134);
  std::printf("%s\n", trace.dump().c_str());
  for (const scenario::Event* e : trace.all("capture")) {
    const std::filesystem::path shot = e->str("path");
    std::filesystem::copy_file(shot, "/tmp/spa_run/" + shot.filename().string(),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
