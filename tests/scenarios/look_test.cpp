// The look that lasts, in the binary: a lip colour put on girl 1 in the
// make-up is on her lips in the dress-up and still there after a restart on
// the same data directory, the photo taken is the album's first, and the
// fresh start takes the lip colour off.
#include <filesystem>
#include <string>

#include "engine/render/image.hpp"
#include "script_lines.hpp"
#include "support/scenario.hpp"

namespace {

using namespace scenes;
namespace fs = std::filesystem;

// From the menu, once play has been tapped, into the activity of a selection
// card as soon as the cards answer.
std::vector<std::string> intoActivity(const std::string& card) {
  return {R"({"after":{"ev":"sound","file":"sounds/game-mode-choose.mp3"},"tap":")" + card + R"("})"};
}

// A screenshot of the dress-up, always at the same moment after it came up.
std::string settledShot(const std::string& file) {
  return R"({"after":{"ev":"scene","name":"GamePlaySceneDressUp"},"wait":3,"screenshot":")" + file + R"("})";
}

// Play on a fresh installation, past the cookies notice, and on a later one.
const std::vector<std::string> kFirstPlay = {
    R"({"after":{"ev":"scene","name":"MainMenu"},"wait":0.6,"tap":"cookiesOkButton"})", R"({"wait":0.5,"tap":"play"})"};
const std::vector<std::string> kPlay = {R"({"after":{"ev":"scene","name":"MainMenu"},"wait":1.1,"tap":"play"})"};
const std::string kQuit = R"({"wait":0.5,"quit":true})";

engine::Image shot(const scenario::Result& run, const std::string& file) {
  std::optional<engine::Image> image = engine::loadImage((run.dataDir() / file).string());
  EXPECT_TRUE(image) << file;
  return image ? *image : engine::Image{};
}

// How many pixels of the box (x, y, w, h; top row first) differ between two screenshots.
int differing(const engine::Image& a, const engine::Image& b, int x, int y, int w, int h) {
  if (a.width != b.width || a.height != b.height || a.width < x + w || a.height < y + h) return -1;
  int count = 0;
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) count += !std::equal(a.pixel(col, row), a.pixel(col, row) + 4, b.pixel(col, row));
  }
  return count;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Girl 1's lips in the dress-up, in screenshot pixels (top row first).
struct Box {
  int x, y, w, h;
};
constexpr Box kLips{372, 246, 56, 36};

std::vector<std::string> dataDirArgs(const scenario::Result& run) { return {"--data-dir", run.dataDir().string()}; }

TEST(LookScenario, LipstickStaysOnHerUntilTheFreshStartAndHerPhotoIsInTheAlbum) {
  const scenario::Result bare = scenario::play(
      {.script = joined({kFirstPlay, intoActivity("select4"), {settledShot("bare.png"), kQuit}}),
       .seconds = 0});
  ASSERT_EQ(bare.status, 0) << bare.err << bare.trace.dump();
  EXPECT_TRUE(bare.trace.all("look").empty()) << bare.trace.dump();

  const scenario::Result madeUp = scenario::play(
      {.script = joined({kFirstPlay,
                         intoActivity("select3"),
                         {R"({"after":{"ev":"anim","name":"buttonIn"},"tap":"btn3"})", R"({"wait":0.3,"tap":"thumb2"})",
                          R"({"wait":1.0,"rub":{"from":"rootNode/lipstick","on":"lipsBone/lips","moves":120}})",
                          R"({"after":{"ev":"sound","file":"sounds/completion.mp3"},"wait":0.5,"tap":"cameraButton"})",
                          R"({"after":{"ev":"capture"},"wait":0.5,"tap":"nextButton"})",
                          settledShot("dressed.png"), kQuit}}),
       .seconds = 0});
  ASSERT_EQ(madeUp.status, 0) << madeUp.err << madeUp.trace.dump();
  // Once when the rub is done, once when the dress-up dresses her as she comes in.
  const std::vector<const scenario::Event*> looks = madeUp.trace.all("look");
  ASSERT_EQ(looks.size(), 2u) << madeUp.trace.dump();
  for (const scenario::Event* look : looks) {
    EXPECT_EQ(look->number("girl"), 1);
    EXPECT_EQ(look->number("category"), 3);
    EXPECT_EQ(look->number("item"), 2);
  }
  const double dressUp = firstTime(madeUp.trace, "scene", "name", "GamePlaySceneDressUp");
  EXPECT_LT(looks[0]->t(), dressUp);
  EXPECT_NEAR(looks[1]->t(), dressUp, 0.001);
  // Her lips and nothing else: both runs reach the same moment of the dress-up.
  const engine::Image dressed = shot(madeUp, "dressed.png");
  const engine::Image plain = shot(bare, "bare.png");
  const int lips = differing(dressed, plain, kLips.x, kLips.y, kLips.w, kLips.h);
  EXPECT_GT(lips, 200);
  EXPECT_EQ(differing(dressed, plain, 0, 0, 960, 640), lips);

  // Again, on the same data directory: she still wears it, and the album's
  // first thumbnail is her photo.
  const scenario::Result again = scenario::play(
      {.script = joined({kPlay, intoActivity("select4"),
                         {settledShot("again.png"), R"({"wait":0.3,"tap":"homeButton"})",
                          R"({"after":{"ev":"scene","name":"MainMenu"},"wait":1.1,"tap":"play"})",
                          R"({"after":{"ev":"scene","name":"GamePlaySceneSelection"},"wait":2.5,"tap":"albumButton"})",
                          kQuit}}),
       .seconds = 0,
       .args = dataDirArgs(madeUp)});
  ASSERT_EQ(again.status, 0) << again.err << again.trace.dump();
  ASSERT_EQ(again.trace.all("look").size(), 1u) << again.trace.dump();
  EXPECT_EQ(differing(shot(madeUp, "again.png"), dressed, 0, 0, 960, 640), 0);
  const scenario::Event* thumb = again.trace.find("texture", "node", "albumPhoto1");
  ASSERT_NE(thumb, nullptr) << again.trace.dump();
  EXPECT_EQ(thumb->str("file"), (madeUp.dataDir() / "album" / "photo-1.png").string());
  EXPECT_EQ(again.trace.find("texture", "node", "albumPhoto2"), nullptr);

  // The fresh start, once a grown-up has answered the gate: she comes in bare.
  const scenario::Result fresh = scenario::play(
      {.script = joined({kPlay,
                         {R"({"after":{"ev":"scene","name":"GamePlaySceneSelection"},"wait":2.5,"tap":"freshStartButton"})",
                          R"({"after":{"ev":"popup","name":"parentGate"},"wait":0.5,"tap":"gateRight"})"},
                         intoActivity("select4"), {settledShot("fresh.png"), kQuit}}),
       .seconds = 0,
       .args = dataDirArgs(madeUp)});
  ASSERT_EQ(fresh.status, 0) << fresh.err << fresh.trace.dump();
  EXPECT_TRUE(fresh.trace.all("look").empty()) << fresh.trace.dump();
  EXPECT_EQ(differing(shot(madeUp, "fresh.png"), plain, 0, 0, 960, 640), 0);
}

}  // namespace
