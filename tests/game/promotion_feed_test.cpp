// The promotion feeds against a real HTTP server on loopback: what each feed
// stores, which pictures it downloads, and what failures leave behind.
#include <chrono>
#include <fstream>
#include <set>

#include "engine/blank_png.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/app/GameApp.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/promotion/BigBannerPromotion.hpp"
#include "game/promotion/Promotion.hpp"
#include "promotion_fixture.hpp"

using game::Promotion;
using game::read;
using game::write;
namespace keys = game::keys;

namespace {

// The search knows no XML: it looks for the opening and closing text of a tag and returns what
// lies between, in the order of the text.
TEST(PromotionGetData, FindsValuesByPlainTextSearch) {
  struct Case {
    const char* content;
    const char* tag;
    std::vector<std::string> values;
  };
  // A tag matches by its beginning, so "portrait" also finds <portrait1> and "name" finds <names>.
  // Attributes are skipped, entities stay undecoded, and an empty element still counts as one
  // empty value. An element that is never closed gives no value, but those before it are kept.
  const Case cases[] = {
      {"<name lang=\"en\">Puddle Pets</name><name>Teacup Dragons</name>", "name", {"Puddle Pets", "Teacup Dragons"}},
      {"<portrait1>a.png</portrait1><portrait>b.png</portrait>", "portrait", {"a.png", "b.png"}},
      {"<name>Puddle Pets", "name", {}},
      {"<name>one</name><name>two", "name", {"one"}},
      {"<link></link>", "link", {""}},
      {"<names>x</names>", "name", {"x"}},
      {"", "name", {}},
      {"<image>a &amp; b</image>", "image", {"a &amp; b"}},
      {"<name>one</name><name", "name", {"one"}},
      {"</name><name", "name", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Promotion::getData(c.content, c.tag), c.values) << c.content;
}

// The portrait1 element stands before portrait on purpose: a search for "portrait" meets it first,
// and pics/unused.png is never put on the server. The second app has a name and a link but no
// pictures, so the lists differ in length.
std::string bigBannerFeed(const std::string& landscapeUrl) {
  return "<apps>\n"
         " <app>\n"
         "  <name lang=\"en\">Sunny Sprout Garden</name>\n"
         "  <portrait1>pics/portrait.png</portrait1>\n"
         "  <portrait>pics/unused.png</portrait>\n"
         "  <landscape>" + landscapeUrl + "</landscape>\n"
         "  <link>market://details?id=com.zorvik.demo.sprout</link>\n"
         "  <showAd>true</showAd>\n"
         " </app>\n"
         " <app><name>Puddle Pets</name><link>market://details?id=com.zorvik.demo.puddle</link></app>\n"
         "</apps>\n";
}

// A more-apps feed with the given numbers of names, links and images; image i is pics/tile<i>.png.
std::string moreAppsFeed(int names, int links, int images) {
  // Apps beyond a count simply lack that element. With (3, 2, 4) there are four apps: the third
  // has no link and the fourth has only an image. The blanks around the image path make each
  // download depend on the address being trimmed.
  std::string feed = "<apps>";
  for (int i = 0; i < std::max({names, links, images}); ++i) {
    feed += "<app>";
    if (i < names) feed += "<name>App " + std::to_string(i) + "</name>";
    if (i < images) feed += "<image> pics/tile" + std::to_string(i) + ".png </image>";
    if (i < links) feed += "<link>https://example.org/app" + std::to_string(i) + "</link>";
    feed += "<showAd>1</showAd></app>";
  }
  return feed + "</apps>";
}

using PromotionFeedTest = PromotionTest;

TEST_F(PromotionFeedTest, BigBannerFeedStoresItsFirstAppAndDownloadsItsPictures) {
  writePng(served->file("pics/portrait.png"), 4, 6, 10);
  writePng(served->file("pics/landscape.png"), 6, 4, 20);
  const std::string feed = bigBannerFeed(servedUrl("pics/landscape.png"));
  serve("mobileGameAd.xml", feed);

  Promotion::instance()->callForLinks();
  // Asking for the feed sets the shared client's timeout, which the fixture puts back to 30 when
  // the test ends.
  EXPECT_EQ(engine::HttpClient::instance().connectTimeout(), 4);
  // The flag is set once the batch of pictures is complete, so everything below can be read
  // without further waiting.
  ASSERT_TRUE(runFramesUntil([] { return read(keys::downloadBigBanner); }));

  // Exactly one feed request is expected. Picture transfers are traced under "download" and do not
  // appear here.
  EXPECT_EQ(traced(trace, "http", "url"), std::vector<std::string>{servedUrl("mobileGameAd.xml")});
  EXPECT_EQ(read(keys::rulesloadBiggerBannerResponce), feed);
  EXPECT_EQ(read(keys::gameName(0)), "Sunny Sprout Garden");
  EXPECT_EQ(read(keys::gameName(1)), "Puddle Pets");
  EXPECT_EQ(read(keys::BiggBannerlinkget0), "market://details?id=com.zorvik.demo.sprout");
  // The index means different things here: gameName(0) and (1) are the names of the first two
  // apps, while the image paths 0 and 1 are the portrait and the landscape of the banner.
  EXPECT_EQ(read(keys::ImagePathgameName(0)), writable("gameName0.png"));
  EXPECT_EQ(read(keys::ImagePathgameName(1)), writable("gameName1.png"));
  // The first element whose tag begins with "portrait" is the portrait.
  EXPECT_EQ(data.read("writable/gameName0.png"), served->read("pics/portrait.png"));
  EXPECT_EQ(data.read("writable/gameName1.png"), served->read("pics/landscape.png"));
  EXPECT_TRUE(read(keys::internetoff));
  EXPECT_TRUE(read(keys::laodingImages));
  EXPECT_TRUE(read(keys::downloadComplete1gameName(0)));
  EXPECT_TRUE(read(keys::downloadComplete1gameName(1)));
}

TEST_F(PromotionFeedTest, MoreAppsFeedFillsElevenSlots) {
  // One picture more than there are slots, each with a red value of its own (0, 10, up to 110), so
  // the byte comparison below would notice a picture stored in the wrong slot.
  for (int i = 0; i < 12; ++i) writePng(served->file("pics/tile" + std::to_string(i) + ".png"), 3, 3, 10 * i);
  serve("mobileGameAd2.xml", moreAppsFeed(12, 12, 12));

  Promotion::instance()->callforMoreApps();
  ASSERT_TRUE(runFramesUntil([] { return read(keys::downloadmoreapps); }));

  for (int i = 0; i < keys::kMoreAppSlots; ++i) {
    const std::string file = "moregameName" + std::to_string(i) + ".png";
    EXPECT_EQ(read(keys::moregameName(i)), "App " + std::to_string(i));
    EXPECT_EQ(read(keys::moregamelinkget(i)), "https://example.org/app" + std::to_string(i));
    EXPECT_EQ(read(keys::ImagePathmoregameName(i)), writable(file));
    EXPECT_EQ(data.read("writable/" + file), served->read("pics/tile" + std::to_string(i) + ".png")) << file;
    EXPECT_TRUE(read(keys::downloadCompletemoregameName(i)));
  }
  // Eleven slots: the twelfth app is left out.
  EXPECT_EQ(traced(trace, "download", "url").size(), 11u);
  // Reads the store by plain key with a default that the feed cannot supply, which tells a key
  // never written from one written empty.
  EXPECT_EQ(engine::Settings::instance().getString("moregameName11", "none"), "none");
  EXPECT_FALSE(std::filesystem::exists(writable("moregameName11.png")));
}

TEST_F(PromotionFeedTest, ShortFeedsSkipWhatIsMissing) {
  writePng(served->file("pics/portrait.png"), 4, 6, 10);
  writePng(served->file("pics/landscape.png"), 6, 4, 20);
  for (int i = 0; i < 4; ++i) writePng(served->file("pics/tile" + std::to_string(i) + ".png"), 3, 3, 10 * i);
  serve("mobileGameAd.xml",
        "<name>Only One</name><portrait>pics/portrait.png</portrait>"
        "<landscape>pics/landscape.png</landscape><link>market://details?id=one</link>");
  serve("mobileGameAd2.xml", moreAppsFeed(3, 2, 4));
  // Values from an earlier feed are planted first, because the two feeds treat gaps differently:
  // the big banner leaves a name it does not get alone, while the more-apps slots are overwritten
  // with empty strings.
  write(keys::gameName(1), "from an earlier feed");
  for (int i = 0; i < keys::kMoreAppSlots; ++i) {
    write(keys::moregamelinkget(i), "market://details?id=old" + std::to_string(i));
    write(keys::ImagePathmoregameName(i), "/old/picture.png");
  }

  // Both feeds are under way at once, so the wait needs both flags; either batch may finish first.
  Promotion::instance()->callForLinks();
  Promotion::instance()->callforMoreApps();
  ASSERT_TRUE(runFramesUntil([] { return read(keys::downloadBigBanner) && read(keys::downloadmoreapps); }));

  EXPECT_EQ(read(keys::gameName(0)), "Only One");
  EXPECT_EQ(read(keys::gameName(1)), "from an earlier feed");
  // The second image path is the landscape, so it is filled although the feed has only one name.
  EXPECT_EQ(read(keys::ImagePathgameName(1)), writable("gameName1.png"));
  // Slots keep nothing of the earlier feed: a missing link or picture is empty.
  const std::vector<std::string> names = {"App 0", "App 1", "App 2", "", "", "", "", "", "", "", ""};
  // Each list fills the slots by its own length: names up to 2, links up to 1, pictures up to 3.
  // Slot 3 therefore has a picture but no name or link, and slots 4 to 10 are empty throughout.
  for (int i = 0; i < keys::kMoreAppSlots; ++i) {
    EXPECT_EQ(read(keys::moregameName(i)), names[i]) << i;
    EXPECT_EQ(read(keys::moregamelinkget(i)), i < 2 ? "https://example.org/app" + std::to_string(i) : "") << i;
    EXPECT_EQ(read(keys::ImagePathmoregameName(i)),
              i < 4 ? writable("moregameName" + std::to_string(i) + ".png") : "")
        << i;
  }
  EXPECT_TRUE(std::filesystem::exists(writable("moregameName3.png")));
  EXPECT_FALSE(std::filesystem::exists(writable("moregameName4.png")));
}

// Names, portraits, landscapes and links must each yield at least one value before a download
// starts. One empty list is enough to drop the feed.
TEST_F(PromotionFeedTest, FeedsMissingAListStartNoDownload) {
  struct Case {
    const char* name;
    std::string feed;
  };
  const Case cases[] = {
      {"no closing tags", "<name>Sunny<portrait>p.png<landscape>l.png<link>market://x"},
      {"no link", "<name>Sunny</name><portrait>p.png</portrait><landscape>l.png</landscape>"},
      {"no landscape", "<name>Sunny</name><portrait>p.png</portrait><link>market://x</link>"},
      {"not a feed", "{\"name\": \"Sunny\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Planted again for each row, so an unchanged value shows that the feed was turned down before
    // any name was stored.
    write(keys::gameName(0), "earlier");
    serve("mobileGameAd.xml", c.feed);
    Promotion::instance()->callForLinks();
    // waitForLog counts matching lines when it is called and waits for one more. It sees the line
    // only because the answer is handled in a later frame, not inside callForLinks, and lines from
    // earlier rows do not satisfy it.
    ASSERT_TRUE(waitForLog("big-banner feed without names, pictures or links"));
    // The raw text is stored even for a feed that is then turned down, so this key alone does not
    // show that the feed was usable.
    EXPECT_EQ(read(keys::rulesloadBiggerBannerResponce), c.feed);
    EXPECT_EQ(read(keys::gameName(0)), "earlier");
    EXPECT_FALSE(read(keys::downloadBigBanner));
    EXPECT_TRUE(trace.lines("download").empty());
  }
}

TEST_F(PromotionFeedTest, ErrorAnswersLeaveEveryKeyAsItWas) {
  for (const int status : {404, 500}) {
    SCOPED_TRACE(status);
    // The feed's name is appended to this address, so it has to end in a slash. The server answers
    // what lies below it with the status in the path.
    engine::setLaunchOptions({.promoUrl = server->url("/status/" + std::to_string(status) + "/"), .privacyUrl = {}});
    write(keys::rulesloadBiggerBannerResponce, "earlier feed");
    write(keys::gameName(0), "earlier");
    Promotion::instance()->callForLinks();
    ASSERT_TRUE(waitForLog("HTTP status " + std::to_string(status)));
    // An error answer does not count as a feed and leaves the stored text alone, unlike a failed
    // picture, which resets it to "NULL".
    EXPECT_EQ(read(keys::rulesloadBiggerBannerResponce), "earlier feed");
    EXPECT_EQ(read(keys::gameName(0)), "earlier");
    EXPECT_FALSE(read(keys::downloadBigBanner));
  }
}

TEST_F(PromotionFeedTest, UnansweredServerGivesUpAfterFourSeconds) {
  const UnansweredListener silent;
  engine::setLaunchOptions({.promoUrl = silent.url() + "/", .privacyUrl = {}});
  // Wall time is measured, not frame time, because the connection timeout runs on the real clock.
  const auto start = std::chrono::steady_clock::now();
  const auto framesBefore = director().frames();
  Promotion::instance()->callforMoreApps();
  // The limit of 10 s lies above the 6 s bound below, so a request that gives up a little late
  // fails on the measured time rather than on the wait.
  ASSERT_TRUE(waitForLog("mobileGameAd2.xml failed", 10));
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(waited, 3.5);
  EXPECT_LT(waited, 6.0);
  // The frame loop kept running while the request waited.
  EXPECT_GT(director().frames() - framesBefore, 100u);
  EXPECT_FALSE(read(keys::downloadmoreapps));
}

// The two feeds fail apart from each other: one missing picture resets the stored response and the
// flags of its own batch, and the other batch keeps both.
TEST_F(PromotionFeedTest, FailedPictureResetsOnlyItsOwnBatch) {
  writePng(served->file("pics/portrait.png"), 4, 6, 10);
  writePng(served->file("pics/landscape.png"), 6, 4, 20);
  serve("mobileGameAd.xml", bigBannerFeed("pics/landscape.png"));
  Promotion::instance()->callForLinks();
  ASSERT_TRUE(runFramesUntil([] { return read(keys::downloadBigBanner); }));

  // Tile 5 is missing on the server.
  for (int i = 0; i < 11; ++i) {
    if (i != 5) writePng(served->file("pics/tile" + std::to_string(i) + ".png"), 3, 3, 10 * i);
  }
  const std::string feed = moreAppsFeed(11, 11, 11);
  serve("mobileGameAd2.xml", feed);
  Promotion::instance()->callforMoreApps();
  ASSERT_TRUE(waitForLog("pics/tile5.png failed"));
  // The condition is never true, so this just runs half a second of frames. Tiles still in transit
  // when tile 5 failed get time to arrive, and must not set the flags again.
  runFramesUntil([] { return false; }, 0.5);

  // The reset value is the four-letter text "NULL", not an empty string, so code that tests for a
  // stored feed has to compare with that.
  EXPECT_EQ(read(keys::rulesloadMoreAppResponce), "NULL");
  EXPECT_FALSE(read(keys::downloadmoreapps));
  // Tile 0 is on the server, yet its flag is down as well: the failure of one tile takes back the
  // whole batch's progress.
  EXPECT_FALSE(read(keys::downloadCompletemoregameName(0)));
  EXPECT_FALSE(std::filesystem::exists(writable("moregameName5.png")));
  // The big banner's batch had nothing to do with it.
  EXPECT_TRUE(read(keys::downloadBigBanner));
  EXPECT_EQ(read(keys::rulesloadBiggerBannerResponce), bigBannerFeed("pics/landscape.png"));

  // A later failure of the big banner's own batch resets the big banner.
  std::filesystem::remove(served->file("pics/landscape.png"));
  // Without this the call below would send nothing, since a set flag means the pictures are
  // already there.
  write(keys::downloadBigBanner, false);
  Promotion::instance()->callForLinks();
  ASSERT_TRUE(waitForLog("pics/landscape.png failed"));
  EXPECT_EQ(read(keys::rulesloadBiggerBannerResponce), "NULL");
  EXPECT_FALSE(read(keys::downloadBigBanner));
}

TEST_F(PromotionFeedTest, PictureTooLargeToDecodeFailsAsAMissingOneDoes) {
  writePng(served->file("pics/portrait.png"), 4, 6, 10);
  // 20000 x 20000 is 400 million pixels, or about 1.6 GB at four bytes each, so the picture is
  // refused by its dimensions.
  served->write("pics/bomb.png", blankPng(20000, 20000));
  serve("mobileGameAd.xml", bigBannerFeed("pics/bomb.png"));
  Promotion::instance()->callForLinks();
  ASSERT_TRUE(waitForLog("pics/bomb.png failed: picture of 20000 x 20000 pixels"));
  // Gives the portrait's transfer time to end, so that the folder listing below no longer changes.
  runFramesUntil([] { return false; }, 0.3);

  EXPECT_FALSE(read(keys::downloadBigBanner));
  EXPECT_EQ(read(keys::rulesloadBiggerBannerResponce), "NULL");
  std::vector<std::string> files;
  // Lists the whole folder instead of asking for gameName1.png, so a partly written file under
  // another name would show up too. The portrait stays on disk although its batch was reset.
  for (const auto& file : std::filesystem::directory_iterator(writable(""))) files.push_back(file.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"gameName0.png"}) << "neither the picture nor a part of it is kept";
}

TEST_F(PromotionFeedTest, HttpFeedCannotMakeTheGameCopyLocalFiles) {
  writePng(served->file("pics/portrait.png"), 4, 6, 10);
  serve("mobileGameAd.xml",
        "<name>Sneaky</name><portrait>pics/portrait.png</portrait>"
        "<landscape>file:///etc/hostname</landscape><link>market://details?id=sneaky</link>");
  // An old path is planted so that the empty value below proves the slot was cleared, not merely
  // never written.
  write(keys::ImagePathgameName(1), "/old/landscape.png");
  Promotion::instance()->callForLinks();
  // A refused picture is left out of the batch instead of failing it: the flag still rises once
  // the portrait has arrived.
  ASSERT_TRUE(runFramesUntil([] { return read(keys::downloadBigBanner); }));

  EXPECT_EQ(traced(trace, "download", "url"), std::vector<std::string>{servedUrl("pics/portrait.png")});
  EXPECT_EQ(read(keys::ImagePathgameName(1)), "");
  EXPECT_FALSE(std::filesystem::exists(writable("gameName1.png")));
  EXPECT_EQ(logCount("picture refused: file:///etc/hostname"), 1u);
}

TEST_F(PromotionFeedTest, FeedsAreAskedForOnlyWhileTheirPicturesAreMissing) {
  write(keys::downloadBigBanner, true);
  write(keys::downloadmoreapps, true);
  Promotion::instance()->callForLinks();
  Promotion::instance()->callforMoreApps();
  // Three frames are enough to show a request, as two suffice for both feeds after the start
  // below.
  runFrames(3);
  EXPECT_TRUE(trace.lines("http").empty());

  // Every start clears both flags first, so both feeds go out again.
  game::GameApp app;
  app.applicationDidFinishLaunching();
  runFrames(2);
  // The order is part of the check: at start the more-apps feed is asked for before the big
  // banner's.
  EXPECT_EQ(traced(trace, "http", "url"),
            (std::vector<std::string>{servedUrl("mobileGameAd2.xml"), servedUrl("mobileGameAd.xml")}));
  // Neither feed is on the server, so both requests fail, and waiting for both keeps them out of
  // the next test. The two texts do not overlap, because the 2 stands between "Ad" and ".xml".
  EXPECT_TRUE(runFramesUntil([&] { return logCount("mobileGameAd.xml failed") + logCount("mobileGameAd2.xml failed") == 2; }));
}

TEST_F(PromotionFeedTest, DemoFeedsInTheAssetsFillTheBannerAndTheGallery) {
  const std::string assets = GLIMMORA_ASSET_DIR;
  if (!std::filesystem::exists(assets + "/manifest.txt")) GTEST_SKIP() << "no generated assets in " << assets;
  engine::setLaunchOptions({.phoneFlow = true});
  // The asset root has to be set before the feeds are asked for: with no promotion address in the
  // launch options, the address is built from that folder.
  engine::FileUtils::instance().setAssetRoot(assets);
  Promotion::instance()->callForLinks();
  Promotion::instance()->callforMoreApps();
  ASSERT_TRUE(runFramesUntil([] { return read(keys::downloadBigBanner) && read(keys::downloadmoreapps); }));

  // Reads the source picture in binary mode, so the comparison with the downloaded copy is byte
  // for byte.
  const auto demo = [&](const std::string& name) {
    std::ifstream in(assets + "/promo-demo/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read(keys::gameName(0)), "Sunny Sprout Garden");
  EXPECT_EQ(read(keys::BiggBannerlinkget0), "market://details?id=com.zorvik.demo.sunnysprout");
  EXPECT_EQ(data.read("writable/gameName1.png"), demo("landscape.png"));
  EXPECT_EQ(data.read("writable/gameName0.png"), demo("portrait.png"));
  // Equal pictures fall together in a set, so eleven entries mean that no two slots share one.
  std::set<std::string> pictures;
  for (int i = 0; i < keys::kMoreAppSlots; ++i) {
    EXPECT_FALSE(read(keys::moregameName(i)).empty()) << i;
    EXPECT_TRUE(read(keys::moregamelinkget(i)).starts_with("market://details?id=com.zorvik.demo.")) << i;
    pictures.insert(data.read("writable/moregameName" + std::to_string(i) + ".png"));
  }
  EXPECT_EQ(pictures.size(), 11u) << "every made-up app has a picture of its own";
}

TEST_F(PromotionFeedTest, BannerShowsTheDownloadedLandscapeOnlyWhenItIsAPng) {
  const std::string assets = GLIMMORA_ASSET_DIR;
  if (!std::filesystem::exists(assets + "/manifest.txt")) GTEST_SKIP() << "no generated assets in " << assets;
  engine::FileUtils::instance().setAssetRoot(assets);
  writePng(served->file("pics/portrait.png"), 4, 6, 10);
  writePng(served->file("pics/landscape.png"), 6, 4, 20);
  served->write("pics/page.png", "<html>a web page where a picture should be</html>");
  // The web page downloads without error and completes its batch just as a picture does. Whether
  // the bytes are a PNG is decided only when the banner is built.
  for (const auto& [landscape, shown] : {std::pair{"pics/landscape.png", true}, std::pair{"pics/page.png", false}}) {
    SCOPED_TRACE(landscape);
    // The first pass leaves the flag set; without clearing it the second feed would not be
    // requested and the wait below would end at once.
    write(keys::downloadBigBanner, false);
    serve("mobileGameAd.xml", bigBannerFeed(landscape));
    Promotion::instance()->callForLinks();
    ASSERT_TRUE(runFramesUntil([] { return read(keys::downloadBigBanner); }));

    auto banner = game::BigBannerPromotion::createBigBannerPromotion(nullptr, nullptr);
    ASSERT_TRUE(banner);
    scene->addChild(banner);
    const auto* white = engine::nodeAs<engine::Sprite>(engine::findNode(banner.get(), "white"));
    ASSERT_TRUE(white && white->texture());
    // For the web page the sprite keeps the picture from the assets, so the banner has something
    // to show either way.
    EXPECT_EQ(white->texture()->path(), shown ? writable("gameName1.png") : assets + "/promotion/bigbanner/white.png");
    // Whatever it shows fills the scene file's box once the banner has come in.
    runFrames(30);
    // Measured in world coordinates, after all scaling. The 6 x 4 picture must come out 120 times
    // as wide and 105 times as high to fill 720 x 420.
    const engine::Rect box = white->nodeToWorldTransform().applyToRect({{0, 0}, white->contentSize()});
    EXPECT_NEAR(box.size.width, 720, 0.01);
    EXPECT_NEAR(box.size.height, 420, 0.01);
  }
}

}  // namespace
