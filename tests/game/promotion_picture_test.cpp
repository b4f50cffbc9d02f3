// Which pictures a feed may make the game fetch, and which downloaded files
// a popup shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/launch_options.hpp"
#include "engine/director_fixture.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/render/render_costs.hpp"
#include "engine/render/texture.hpp"
#include "engine/scratch_dir.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/promotion/PromotionAddresses.hpp"
#include "promotion_fixture.hpp"

namespace {

// Checks how promotion addresses are resolved and how a downloaded picture ends up on a popup's
// sprite. The address tests pass a feed's own address together with the picture address it names,
// and expect either the address to fetch or an empty string for a refusal. The picture tests write
// real files into a scratch folder and compare the sprite's texture, size and scale before and
// after. Launch options and the asset root are shared by the whole process, so a test that changes
// them puts them back.
TEST(PromotionPictureUrl, HttpFeedsNameOnlyHttpPictures) {
  const std::string feed = "http://promo.example/feeds/mobileGameAd.xml";
  struct Case {
    const char* picture;
    std::string fetched;
  };
  // A relative address replaces the last part of the feed's path, so pics/a.png beside
  // mobileGameAd.xml lands in /feeds/pics/. Space around an address is trimmed, and the scheme is
  // matched in either case but returned as written.
  const Case cases[] = {
      {"http://cdn.example/a.png", "http://cdn.example/a.png"},
      {"HTTPS://cdn.example/a.png", "HTTPS://cdn.example/a.png"},
      {"pics/a.png", "http://promo.example/feeds/pics/a.png"},
      {"\n  pics/a.png \t", "http://promo.example/feeds/pics/a.png"},
      {"file:///etc/passwd", ""},
      {"ftp://cdn.example/a.png", ""},
      {"data://text/plain,hi", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::pictureUrl(feed, c.picture), c.fetched) << c.picture;
}

TEST(PromotionPictureUrl, FileFeedsNameOnlyFilesBelowTheirFolder) {
  const ScratchDir dir;
  std::filesystem::create_directories(dir.path() / "promo demo" / "pics");
  std::filesystem::create_directories(dir.path() / "private");
  // A link inside the feed's folder that leads out of it. Its path text looks harmless, so
  // refusing it takes resolving the link on disk.
  std::filesystem::create_directory_symlink(dir.path() / "private", dir.path() / "promo demo" / "escape");
  // The folder's name has a space on disk and %20 in the address, so the comparison has to decode
  // the address first.
  const std::string folder = "file://" + dir.path().string() + "/promo%20demo/";
  const std::string feed = folder + "mobileGameAd.xml";
  struct Case {
    std::string picture;
    std::string fetched;
  };
  // The refused cases leave the folder by plain dots, by dots written as %2e, through the link, or
  // by a sibling whose name merely begins with the folder's. Another host, an encoded zero byte
  // and a web address are refused too. None of the pictures exists, so an accepted address does
  // not depend on the file being there.
  const Case cases[] = {
      {"pics/a.png", folder + "pics/a.png"},
      {folder + "pics/a.png", folder + "pics/a.png"},
      {"FILE://" + dir.path().string() + "/promo%20demo/a.png", "FILE://" + dir.path().string() + "/promo%20demo/a.png"},
      {"../private/a.png", ""},
      {"pics/../../private/a.png", ""},
      {"%2e%2e/private/a.png", ""},
      {"escape/a.png", ""},
      {"file:///etc/passwd", ""},
      {"file://" + dir.path().string() + "/promo%20demoX/a.png", ""},
      {"file://otherhost" + dir.path().string() + "/promo%20demo/a.png", ""},
      {"pics/a%00.png", ""},
      {"http://cdn.example/a.png", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::pictureUrl(feed, c.picture), c.fetched) << c.picture;
  // A feed that is neither http nor file gets no picture, not even one from its own scheme and
  // host.
  EXPECT_EQ(game::pictureUrl("ftp://promo.example/mobileGameAd.xml", "ftp://promo.example/a.png"), "");
}

TEST(PromotionAddresses, FlagsOrElseTheDemoInTheAssetFolder) {
  // The space in this root must come out as %20 in both addresses.
  engine::FileUtils::instance().setAssetRoot("/games/glimmora 2/assets");
  engine::setLaunchOptions({});
  EXPECT_EQ(game::promotionServerUrl(), "file:///games/glimmora%202/assets/promo-demo/");
  EXPECT_EQ(game::privacyPageUrl(), "file:///games/glimmora%202/assets/promo-demo/privacy-mobile.html");
  // The server address gains the closing slash it lacks here, so that names can be appended to it;
  // the page address is used unchanged.
  engine::setLaunchOptions({.promoUrl = "https://promo.example/feeds", .privacyUrl = "https://promo.example/p.html"});
  EXPECT_EQ(game::promotionServerUrl(), "https://promo.example/feeds/");
  EXPECT_EQ(game::privacyPageUrl(), "https://promo.example/p.html");
  engine::setLaunchOptions({});
  engine::FileUtils::instance().reset();
}

class DownloadedPictureTest : public DirectorTest {
 protected:
  // A sprite of a 40 x 20 picture of the popup's own, scaled by 2.
  engine::Ptr<engine::Sprite> popupSprite() {
    writePng(dir.file("own.png"), 40, 20, 200);
    auto sprite = engine::Sprite::create(dir.file("own.png"));
    sprite->setScale(2);
    return sprite;
  }
  ScratchDir dir;
};

TEST_F(DownloadedPictureTest, PngTakesThePlaceAndSizeOfThePopupsPicture) {
  auto sprite = popupSprite();
  // The popup draws its own picture at 40 x 2 = 80 by 20 x 2 = 40. To fill that same area, an 80 x
  // 10 download needs the scales 80 / 80 = 1 and 40 / 10 = 4, which stretches it unevenly.
  writePng(dir.file("download.png"), 80, 10, 30);
  ASSERT_TRUE(game::showDownloadedPicture(sprite.get(), dir.file("download.png")));
  EXPECT_EQ(sprite->texture()->path(), dir.file("download.png"));
  EXPECT_EQ(sprite->contentSize(), (engine::Size{80, 10}));
  EXPECT_DOUBLE_EQ(sprite->scaleX(), 1.0);
  EXPECT_DOUBLE_EQ(sprite->scaleY(), 4.0);
}

// Each scene entry shows the banner's picture again, while the last one still
// shows it or after it was closed: the same texture, until a new download
// replaces the file.
TEST_F(DownloadedPictureTest, APictureShownAgainIsDecodedOnlyOncePerDownload) {
  auto first = popupSprite();
  writePng(dir.file("download.png"), 80, 10, 30);
  ASSERT_TRUE(game::showDownloadedPicture(first.get(), dir.file("download.png")));
  auto second = popupSprite();
  ASSERT_TRUE(game::showDownloadedPicture(second.get(), dir.file("download.png")));
  EXPECT_EQ(second->texture(), first->texture());

  // In a window the banner closed and shown at the next scene entry is not
  // decoded again either.
  const engine::Weak<engine::Texture> shown(first->texture());
  // Lets go of both sprites, so the texture has to be kept by something other than a popup that
  // shows it.
  first = second = nullptr;
  // Read before the next sprite is made. Exact equality afterwards means that no decoding time at
  // all was added.
  const double decoded = engine::renderCosts().decodeSeconds;
  auto later = popupSprite();
  ASSERT_TRUE(game::showDownloadedPicture(later.get(), dir.file("download.png")));
  EXPECT_EQ(later->texture(), shown.get());
  EXPECT_EQ(engine::renderCosts().decodeSeconds, decoded);

  // The new file has the old path, so the path alone cannot tell the two downloads apart. The
  // sprite in later still holds the old texture, which keeps its address from being reused and
  // makes the pointer comparison below meaningful.
  std::filesystem::remove(dir.file("download.png"));
  writePng(dir.file("download.png"), 60, 10, 30);
  auto third = popupSprite();
  ASSERT_TRUE(game::showDownloadedPicture(third.get(), dir.file("download.png")));
  EXPECT_NE(third->texture(), later->texture());
  EXPECT_EQ(third->contentSize(), (engine::Size{60, 10}));
}

TEST_F(DownloadedPictureTest, AnythingButADecodablePngLeavesThePopupsPicture) {
  writePng(dir.file("good.png"), 8, 8, 30);
  const std::string png = dir.read("good.png");
  struct Case {
    const char* name;
    std::string contents;
  };
  // The cut file and the bare 8-byte signature both begin like a PNG, so looking at the first
  // bytes is not enough to accept a file.
  const Case cases[] = {
      {"text", "<html>not found</html>"},
      {"empty", ""},
      {"cut PNG", png.substr(0, png.size() / 2)},
      {"PNG signature only", png.substr(0, 8)},
      {"BMP", std::string("BM") + std::string(60, '\0')},
  };
  for (const Case& c : cases) {
    // A new sprite for each case, so that a picture wrongly taken in one case cannot carry over
    // into the next.
    auto sprite = popupSprite();
    dir.write("download.png", c.contents);
    EXPECT_FALSE(game::showDownloadedPicture(sprite.get(), dir.file("download.png"))) << c.name;
    EXPECT_EQ(sprite->texture()->path(), dir.file("own.png")) << c.name;
    // The scale is checked as well as the texture, since a failed load must not leave the sprite
    // half changed.
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 2.0) << c.name;
  }
  auto sprite = popupSprite();
  EXPECT_FALSE(game::showDownloadedPicture(sprite.get(), dir.file("missing.png")));
  EXPECT_FALSE(game::showDownloadedPicture(sprite.get(), ""));
  EXPECT_EQ(sprite->texture()->path(), dir.file("own.png"));
}

}  // namespace
