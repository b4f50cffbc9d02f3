// Every generated asset exists and decodes: pictures through the engine's image
// loader, sounds through SDL_mixer (decoded in full, here only, since the audio
// service is not what is under test), scene and particle files against their
// documented formats. The names the game loads are checked against the manifest.
#include <gtest/gtest.h>
#include <jansson.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files/file_utils.hpp"
#include "engine/nodes/particle_config.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/scene_loader.hpp"

namespace {

// The asset directory is fixed at build time by a macro. Paths are built as kAssets + "/" +
// manifest name, so manifest names have to be relative to it.
const std::string kAssets = GLIMMORA_ASSET_DIR;
// The game's search paths, after the asset root itself.
const std::vector<std::string> kSearchPaths = {"Armatures", "misc", "scenes", "sounds", "promotion"};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string rather than an error, which the callers then notice as text that does not parse.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Jansson returns a null pointer for a missing value or one that is not a string, and a
// std::string must not be built from null. Such values come back as "", so callers cannot tell
// them from an empty string.
std::string str(json_t* v) {
  const char* s = json_string_value(v);
  return s ? s : "";
}

// The length test has to come first: the sizes are unsigned, so the subtraction would wrap round
// for a tail longer than the string.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The slash stays on the result, so a file name can be appended directly:
// "particles/tinyExp.plist" gives "particles/", and a name without a folder gives "".
std::string folderOf(const std::string& name) {
  auto slash = name.rfind('/');
  return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

// Base of the other fixtures here. It reads the manifest afresh for each test, and the tests then
// work either from the listed names or by resolving a game name against them.
class AssetManifest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(kAssets + "/manifest.txt");
    // The skip returns from this SetUp only. A derived SetUp that calls it carries on afterwards
    // and has to ask IsSkipped() itself.
    if (!in) GTEST_SKIP() << "no generated assets in " << kAssets << " (built with GLIMMORA_ASSETS=OFF?)";
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) names_.insert(line);
  }

  // The manifest name a game name resolves to, as the game's file lookup does it.
  std::string resolve(const std::string& name) const {
    // An exact match wins over the search folders, and these are tried in the order of
    // kSearchPaths. So "home.png" becomes "misc/home.png" when neither the root nor Armatures
    // lists that name. An empty result means that nothing matched.
    if (names_.count(name)) return name;
    for (const auto& dir : kSearchPaths)
      if (names_.count(dir + "/" + name)) return dir + "/" + name;
    return "";
  }

  // The names come back as full manifest names in sorted order, because names_ is a sorted set.
  // The comparison is case-sensitive.
  std::vector<std::string> withSuffix(const std::string& suffix) const {
    std::vector<std::string> out;
    for (const auto& n : names_)
      if (endsWith(n, suffix)) out.push_back(n);
    return out;
  }

  // Paths relative to kAssets, one for each non-empty manifest line, with duplicates merged by the
  // set.
  std::set<std::string> names_;
};

std::vector<std::string> numbered(const std::string& prefix, int count, const std::string& suffix) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i) + suffix);
  return out;
}

// Names are spelled with or without their folder, and both forms go through resolve(). "bg.mp3"
// needs the sounds search folder, while "sounds/camera.mp3" can match the manifest directly.
TEST_F(AssetManifest, HoldsEveryNameTheGameLoads) {
  std::vector<std::string> wanted = {
      "home.png", "next.png", "camera.png", "moregame.png", "soundOn.png", "soundOff.png", "hand-XS.png",
      "promotion/Adloading/bg.png", "promotion/Adloading/strip.png", "promotion/Adloading/bar.png",
      "promotion/loadingSc.csb", "particles/moveParticle.plist", "particles/tinyExp.plist",
      "particles/DressUpEnd.plist", "particles/karaAndFluffy.plist", "particles/playHeart.plist",
      "Girl1.csb", "Girl2.csb", "SpaGirl1.csb", "SpaGirl2.csb", "MakeUpCh1.csb", "MakeUpCh2.csb",
      "MakeUpGirl1.csb", "MakeUpGirl2.csb", "Level2_Girl1.csb", "Level2_Girl2.csb", "DressUpG1_1.csb",
      "DressUpG1_2.csb", "bg.mp3", "welcome.mp3", "MakeUp/selection1.mp3",
      "sounds/selection.mp3", "sounds/camera.mp3", "sounds/completion.mp3", "sounds/completion-sound-1.mp3",
      "sounds/congratulation.mp3", "sounds/when-sparkles-drop.mp3", "sounds/star-particles-2.mp3",
      "sounds/welcome.mp3", "sounds/game-mode-choose.mp3", "sounds/kitchencleanstart.mp3",
      "sounds/rescueFish.mp3", "sounds/dressUpstart.mp3", "sounds/DressUpselection.mp3", "sounds/blushonstr.mp3",
      "sounds/brush-rub-on-floor.mp3", "sounds/drop.mp3", "sounds/hair-steamer.mp3", "sounds/rubbing.mp3",
      "sounds/scissor.mp3", "sounds/showerend.mp3", "sounds/showerrun.mp3", "sounds/towelrub.mp3",
      "sounds/towelstr.mp3", "sounds/MakeUp/rub.mp3", "sounds/tool/Nailscutter.mp3",
      "sounds/tool/apply-on-every-thing.mp3", "sounds/tool/apply.mp3", "sounds/tool/drop.mp3",
      "sounds/tool/pouring-liquid.mp3", "sounds/tool/shower.mp3", "sounds/tool/strip.mp3",
      "sounds/tool/towel.mp3", "sounds/tool/waxapply.mp3", "mainAd.csb", "exitMenu.csb",
      "promotion/BigBannerland.csb", "promotion/moreappPromotionland.csb", "privecypolicy/backPenal.png",
      "privecypolicy/white.png", "privecypolicy/cross.png", "privecypolicy/cookiesBg.png", "privecypolicy/okbtn.png",
      "promo-demo/mobileGameAd.xml", "promo-demo/mobileGameAd2.xml", "promo-demo/privacy-mobile.html",
      "promo-demo/portrait.png", "promo-demo/landscape.png",
      "MainScene.csb", "MainplayBtn.csb", "MainmoreFun.csb", "Maintitle.csb", "Mainrateus.csb", "rateusland.csb",
      "Selection.csb", "birdFly_0.csb", "birdFly_1.csb", "SelectionAni1.csb", "SelectionAni2.csb",
      "SelectionAni3.csb", "SelectionAni4.csb", "levelUpMenu.csb", "particles/playExplosion.plist",
      "particles/levelHearts.plist", "particles/levelStars.plist"};
  for (const auto& family : {numbered("sounds/expressions/", 9, ".mp3"), numbered("sounds/expressions1/", 7, ".mp3"),
                             numbered("sounds/expressions/speaking/", 9, ".mp3"), numbered("sounds/SpaExp/", 7, ".mp3"),
                             numbered("sounds/MakeUp/", 4, ".mp3")})
    wanted.insert(wanted.end(), family.begin(), family.end());
  // A non-fatal check, so that one run reports all the missing names and not just the first.
  for (const auto& name : wanted) EXPECT_FALSE(resolve(name).empty()) << name << " is not generated";
}

TEST_F(AssetManifest, EveryListedFileIsThere) {
  for (const auto& name : names_) {
    // Opening at the end makes tellg() the file size. If the open fails, the stream tests false
    // and the size is not asked for.
    std::ifstream in(kAssets + "/" + name, std::ios::binary | std::ios::ate);
    EXPECT_TRUE(in && in.tellg() > 0) << name << " is missing or empty";
  }
}

TEST_F(AssetManifest, PicturesDecodeAtTheirSizes) {
  // Sizes that the scenes' layouts depend on.
  const std::map<std::string, std::pair<int, int>> exact = {
      {"promotion/Adloading/bg.png", {960, 640}}, {"promotion/loading/bg.png", {960, 640}}};
  // These are full manifest names, not the short ones the game uses, because they are compared
  // with what withSuffix() returns.
  const std::set<std::string> buttons = {"misc/home.png", "misc/next.png", "misc/camera.png",
                                         "misc/moregame.png", "misc/soundOn.png", "misc/soundOff.png"};
  for (const auto& name : withSuffix(".png")) {
    std::string error;
    auto image = engine::loadImage(kAssets + "/" + name, &error);
    // Fatal, because the lines below read through the image. The first picture that does not
    // decode ends the test.
    ASSERT_TRUE(image) << name << ": " << error;
    EXPECT_GT(image->width, 0) << name;
    if (auto it = exact.find(name); it != exact.end()) {
      EXPECT_EQ(std::make_pair(image->width, image->height), it->second) << name;
    }
    if (buttons.count(name)) {  // the button rows put their centres 70 points apart
      // Two neighbours 70 points apart each have 35 points on the side where they meet, so a width
      // of 70 just touches and 71 would overlap.
      EXPECT_LE(image->width, 70) << name;
      EXPECT_LE(image->height, 70) << name;
    }
  }
  auto strip = engine::loadImage(kAssets + "/promotion/Adloading/strip.png");
  auto bar = engine::loadImage(kAssets + "/promotion/Adloading/bar.png");
  ASSERT_TRUE(strip && bar);
  // Strictly smaller in both directions: a bar of the same size as the strip would cover the
  // frame.
  EXPECT_LT(bar->width, strip->width) << "the loading bar must fit inside its frame";
  EXPECT_LT(bar->height, strip->height);
}

// Sounds ---------------------------------------------------------------------

class SoundDecoding : public AssetManifest {
 protected:
  void SetUp() override {
    AssetManifest::SetUp();
    // When the manifest was absent, the base has only marked the test as skipped, so stop here
    // before any audio is opened.
    if (IsSkipped()) return;
    // This must precede SDL_Init, which picks the audio driver. The dummy driver needs no sound
    // hardware, and the final 1 replaces a value already set in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    // Read back what the mixer really opened, since it may differ from the request. decode()
    // relies on these values to turn a byte count into seconds.
    Mix_QuerySpec(&rate_, &format_, &channels_);
  }
  // Closes in the reverse order of SetUp: the device, then the mixer, then SDL. After a skip
  // nothing was opened, so there is nothing to close.
  void TearDown() override {
    if (IsSkipped()) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  // The defaults are what a failed decode reports. Zero seconds and -100 dB both fall outside the
  // limits in the test, so a failure cannot pass as a good sound.
  struct Decoded {
    double seconds = 0;
    double rmsDb = -100;
  };
  // SDL_mixer decodes the whole file at once and converts it to the opened device format, so
  // length and level are both measured on the converted samples. The sample cast is right only for
  // signed 16-bit output, which the test asserts before calling this.
  Decoded decode(const std::string& name) {
    Mix_Chunk* chunk = Mix_LoadWAV((kAssets + "/" + name).c_str());
    EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
    if (!chunk) return {};
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    // The chunk length is in bytes. With one channel at 44100 Hz, 88200 bytes are 44100 samples,
    // or one second.
    const std::size_t count = chunk->alen / sizeof(Sint16);
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += double(samples[i]) * samples[i];
    // RMS level relative to full scale, taken as ten times the logarithm of the mean square. A
    // steady amplitude of 3277 is about a tenth of 32768, which gives -20 dB. The max() avoids
    // dividing by zero when there are no samples. Silence or an empty chunk comes out as minus
    // infinity and fails the lower limit.
    Decoded out{double(count) / channels_ / rate_, 10 * std::log10(sum / std::max<std::size_t>(count, 1) / (32768.0 * 32768.0))};
    // The samples point into the chunk's own buffer, so it can be released only after the sums are
    // done.
    Mix_FreeChunk(chunk);
    return out;
  }

  int rate_ = 0, channels_ = 0;
  Uint16 format_ = 0;
};

TEST_F(SoundDecoding, EverySoundDecodesShortAndAtAnEvenLevel) {
  // decode() reads the buffer as 16-bit samples, so with another device format the measurements
  // would mean nothing.
  ASSERT_EQ(format_, AUDIO_S16SYS);
  for (const auto& name : withSuffix(".mp3")) {
    SCOPED_TRACE(name);
    Decoded d = decode(name);
    // The background music is the one long piece. Each other sound has to stay within 2.5 seconds.
    if (name == "sounds/bg.mp3") {
      EXPECT_GE(d.seconds, 25.0);
      EXPECT_LE(d.seconds, 40.0);
    } else {
      EXPECT_GT(d.seconds, 0.1);
      EXPECT_LE(d.seconds, 2.5);
    }
    // Effects sit at -16 dBFS RMS and loops at -20; nothing whispers or shouts.
    EXPECT_GE(d.rmsDb, -27.0);
    // The band reaches 3 dB above the level of the effects and 7 dB below that of the loops.
    EXPECT_LE(d.rmsDb, -13.0);
  }
}

// Scene files ------------------------------------------------------------------

struct JsonDoc {
  // The reference this object owns, or null if the text was not valid JSON. Values fetched from
  // the tree are borrowed and die with it. A copy of the struct would share the pointer without a
  // reference of its own and release it a second time, so these objects must stay where they were
  // built.
  json_t* root = nullptr;
  explicit JsonDoc(const std::string& text) {
    json_error_t error;
    root = json_loads(text.c_str(), 0, &error);
  }
  // Jansson accepts null here, so a document that failed to parse needs no special case.
  ~JsonDoc() { json_decref(root); }
};

// The property names that a timeline track may animate. checkTimeline() rejects others, so a new
// property has to be added here too.
const std::set<std::string> kProperties = {"position", "scale", "rotation", "opacity", "color", "visible", "image"};

// Accepts integers and reals alike. A null value fails the array test, so callers can pass the
// result of a lookup without checking it first.
bool isPair(json_t* v) {
  return json_is_array(v) && json_array_size(v) == 2 && json_is_number(json_array_get(v, 0)) &&
         json_is_number(json_array_get(v, 1));
}

// Works in two steps that share one set of names: checkNode() walks the tree and fills it, then
// checkTimeline() looks up each track's node in it. The tree must therefore be walked first.
class SceneFiles : public AssetManifest {
 protected:
  // The loader checks the format; this checks what it lets pass: that every file
  // a node names is generated, and (collecting the names of the tree, nested
  // files included) that every timeline track names a node of the rig.
  void checkNode(json_t* n, const std::string& where, std::set<std::string>& found, int depth = 0) {
    // A fatal check in this helper returns from the current call only, so the walk goes on with
    // the node's siblings. A missing root arrives as null and fails here.
    ASSERT_TRUE(json_is_object(n)) << where;
    // The depth counts nested files, not levels of children, so a deep skeleton in one file is
    // fine. Without the limit, a file that includes itself would recurse without end.
    ASSERT_LT(depth, 16) << where << ": nested too deep (a file nests itself?)";
    json_t* value;
    std::string type = str(json_object_get(n, "type"));
    if (json_t* name = json_object_get(n, "name")) found.insert(str(name));
    for (const char* pair : {"position", "anchor", "size"})
      if (json_t* v = json_object_get(n, pair)) {
        EXPECT_TRUE(isPair(v)) << where << "/" << pair;
      }
    if (json_t* v = json_object_get(n, "opacity")) {
      EXPECT_GE(json_integer_value(v), 0) << where;
      EXPECT_LE(json_integer_value(v), 255) << where;
    }
    // For a field that the node's type requires. A missing one is reported but still returns "",
    // so that the caller's lookup can run and add its own message.
    auto named = [&](const char* field) {
      json_t* v = json_object_get(n, field);
      EXPECT_TRUE(json_is_string(v)) << where << ": " << type << " without " << field;
      return str(v);
    };
    if (type == "sprite") {
      EXPECT_FALSE(resolve(named("image")).empty()) << where << ": picture " << named("image");
    }
    if (type == "particle") {
      EXPECT_FALSE(resolve(named("particle")).empty()) << where << ": " << named("particle");
    }
    if (type == "scene") {
      const std::string file = resolve(named("file"));
      ASSERT_FALSE(file.empty()) << where << ": nested file " << named("file");
      // The nested document must outlive the recursive call, which borrows its nodes. The
      // collected names are copies, so they remain valid afterwards.
      JsonDoc nestedDoc(readText(kAssets + "/" + file));
      ASSERT_TRUE(nestedDoc.root) << file;
      // The location restarts at the nested file's name, and its node names join the same set. A
      // track in the outer file may thus name a node that lives in a nested one.
      checkNode(json_object_get(nestedDoc.root, "root"), file, found, depth + 1);
    }
    json_t* children = json_object_get(n, "children");
    std::size_t i;
    // A missing children array has size zero, so a leaf ends the recursion here. The location
    // grows by index: "A.csb/children/0/children/2" is the third child of the root's first child.
    json_array_foreach(children, i, value) checkNode(value, where + "/children/" + std::to_string(i), found, depth);
  }

  // A missing number reads as 0, so in a timeline without a duration only frame 0 is in range.
  void checkTimeline(json_t* t, const std::string& file, const std::set<std::string>& found) {
    const json_int_t duration = json_integer_value(json_object_get(t, "duration"));
    std::size_t i;
    json_t* value;
    json_array_foreach(json_object_get(t, "animations"), i, value) {
      const json_int_t from = json_integer_value(json_object_get(value, "from"));
      const json_int_t to = json_integer_value(json_object_get(value, "to"));
      EXPECT_TRUE(json_is_string(json_object_get(value, "name"))) << file;
      // Both ends are inclusive and may be equal. With a duration of 60, the range 10 to 60 passes
      // and 50 to 61 does not.
      EXPECT_TRUE(0 <= from && from <= to && to <= duration) << file << " animation " << i;
    }
    json_array_foreach(json_object_get(t, "tracks"), i, value) {
      const std::string node = str(json_object_get(value, "node"));
      const std::string property = str(json_object_get(value, "property"));
      EXPECT_TRUE(node.empty() || found.count(node)) << file << ": track for missing node " << node;
      EXPECT_TRUE(kProperties.count(property)) << file << ": property " << property;
      // Starting at -1 lets the first key sit on frame 0. Frames must then rise strictly: 0, 5, 9
      // passes, while in 0, 5, 5 the last key fails.
      json_int_t last = -1;
      std::size_t k;
      json_t* key;
      json_array_foreach(json_object_get(value, "keys"), k, key) {
        const json_int_t frame = json_integer_value(json_object_get(key, "frame"));
        EXPECT_GT(frame, last) << file << ": keys of " << node << "." << property << " out of order";
        EXPECT_LE(frame, duration) << file;
        last = frame;
        json_t* v = json_object_get(key, "value");
        if (property == "position" || property == "scale") {
          EXPECT_TRUE(isPair(v)) << file << " " << node;
        }
        if (property == "visible") {
          EXPECT_TRUE(json_is_boolean(v)) << file << " " << node;
        }
        if (property == "image") {
          // A picture swapped in by a key goes through the same lookup as a sprite's own, so it
          // too has to be in the manifest.
          EXPECT_FALSE(resolve(str(v)).empty()) << file << " " << node;
        }
      }
    }
  }
};

// Loads through the engine, with the game's search paths, on a fresh director.
class LoadedAssets : public AssetManifest {
 protected:
  // The director, the file lookup and the caches are singletons shared by the tests of this
  // process. Each test sets them up anew and TearDown clears them again.
  void SetUp() override {
    AssetManifest::SetUp();
    if (IsSkipped()) return;
    engine::Director::instance().reset();
    scene_ = engine::Scene::create();
    // Nodes are stepped by the main loop through the running scene, so the tests attach what they
    // load to this one.
    engine::Director::instance().runWithScene(scene_);
    auto& files = engine::FileUtils::instance();
    files.setAssetRoot(kAssets);
    for (const auto& dir : kSearchPaths) files.addSearchPath(dir);
    engine::SceneLoader::clearCache();
  }
  void TearDown() override {
    // A skipped SetUp returned before touching the singletons, so they are left alone here as
    // well.
    if (IsSkipped()) return;
    engine::Director::instance().reset();
    engine::SceneLoader::clearCache();
    engine::TextureCache::instance().removeAllTextures();
    engine::FileUtils::instance().reset();
  }

  // Steps the director by calling its main loop directly, so a test decides how many frames pass.
  static void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::instance().mainLoop();
  }

  engine::Ptr<engine::Scene> scene_;
};

TEST_F(LoadedAssets, SceneFilesLoadAndEveryAnimationPlays) {
  for (const auto& name : withSuffix(".csb")) {
    SCOPED_TRACE(name);
    auto node = engine::SceneLoader::loadNode(name);
    ASSERT_TRUE(node);
    // The file is also read as plain JSON, so the list of expected animations does not come from
    // the loader being tested.
    JsonDoc doc(readText(kAssets + "/" + name));
    // A file without a timeline is only checked for loading.
    if (!json_object_get(doc.root, "timeline")) continue;
    auto timeline = engine::SceneLoader::loadTimeline(name);
    ASSERT_TRUE(timeline);
    scene_->addChild(node);
    // The node is in the running scene and the timeline runs on it before play() is called, so the
    // frames below step it. Nodes stay attached, so rigs from earlier files are stepped along with
    // the current one.
    node->runAction(timeline);
    std::size_t i;
    json_t* a;
    json_array_foreach(json_object_get(json_object_get(doc.root, "timeline"), "animations"), i, a) {
      const std::string animation = str(json_object_get(a, "name"));
      EXPECT_TRUE(timeline->hasAnimation(animation)) << animation;
      timeline->play(animation, false);
      runFrames(3);
    }
  }
}

TEST_F(LoadedAssets, GirlsRestWithOpenEyesAtFrameZero) {
  // Scenes pause the girls' timelines at frame 0 when they create them.
  for (const std::string file : {"Girl1.csb", "Girl2.csb", "DressUpG1_1.csb", "DressUpG1_2.csb", "SpaGirl1.csb",
                                 "SpaGirl2.csb", "MakeUpCh1.csb", "MakeUpCh2.csb", "Level2_Girl1.csb",
                                 "Level2_Girl2.csb"}) {
    SCOPED_TRACE(file);
    // These short names rely on the search paths added in SetUp, as opposed to the full manifest
    // names used in the previous test.
    auto girl = engine::SceneLoader::loadNode(file);
    auto timeline = engine::SceneLoader::loadTimeline(file);
    ASSERT_TRUE(girl && timeline);
    scene_->addChild(girl);
    girl->runAction(timeline);
    // Play the happy animation first. Otherwise hidden happy eyes at frame 0 could just mean that
    // they had never been shown.
    timeline->play("ani1", false);
    runFrames(10);
    EXPECT_TRUE(engine::findNode(girl.get(), "eyesHappy")->isVisible()) << "ani1 shows the happy eyes";
    timeline->gotoFrameAndPause(0);
    // The checks come after one more pass of the main loop, so they also show that the pose holds
    // once the timeline is paused.
    runFrames(1);
    EXPECT_FALSE(engine::findNode(girl.get(), "eyesHappy")->isVisible());
    EXPECT_TRUE(engine::findNode(girl.get(), "eyes")->isVisible());
  }
}

TEST_F(SceneFiles, NameOnlyGeneratedFilesAndTheirOwnNodes) {
  for (const auto& name : withSuffix(".csb")) {
    SCOPED_TRACE(name);
    JsonDoc doc(readText(kAssets + "/" + name));
    ASSERT_TRUE(doc.root) << "not JSON";
    EXPECT_STREQ(json_string_value(json_object_get(doc.root, "format")), "glimmora-scene");
    EXPECT_EQ(json_integer_value(json_object_get(doc.root, "version")), 1);
    // The set starts with the empty name, which stands for a track that names no node.
    std::set<std::string> found{""};
    checkNode(json_object_get(doc.root, "root"), name, found);
    // Only this file's own timeline is checked, against names from its whole tree. A nested .csb
    // file in the manifest has its timeline checked on its own turn in this loop.
    if (json_t* timeline = json_object_get(doc.root, "timeline")) checkTimeline(timeline, name, found);
  }
}

// The path of child names from a file's root, through nested files.
json_t* findPath(json_t* n, const std::vector<std::string>& path, std::size_t at, std::vector<JsonDoc>& keep,
                 const std::function<std::string(const std::string&)>& resolve) {
  // Tested before a nested file is opened, so a path that ends on a node with a file returns that
  // node itself and not the root inside the file.
  if (at == path.size()) return n;
  // A node that names a file is replaced by that file's root, whose own name is not a step in the
  // path. For "Girl1/centerBone", if Girl1 names a file, centerBone is sought directly below the
  // root of that file.
  if (json_t* file = json_object_get(n, "file")) {
    // The returned pointer may lie inside this document, so the caller's list keeps it alive after
    // the recursion has returned.
    keep.emplace_back(readText(kAssets + "/" + resolve(str(file))));
    n = json_object_get(keep.back().root, "root");
  }
  std::size_t i;
  json_t* child;
  json_array_foreach(json_object_get(n, "children"), i, child) {
    const char* name = json_string_value(json_object_get(child, "name"));
    // The first child with the right name decides the result. If the rest of the path is not below
    // it, later siblings of the same name are not tried.
    if (name && path[at] == name) return findPath(child, path, at + 1, keep, resolve);
  }
  return nullptr;
}

// "page1/exitAd_0" gives two parts. An empty path gives none, for which findPath() returns the
// node it started from.
std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> out;
  std::stringstream in(path);
  for (std::string part; std::getline(in, part, '/');) out.push_back(part);
  return out;
}

TEST_F(SceneFiles, RigsCarryTheBonesPartsAndAnimationsTheScenesUse) {
  // What is expected of one scene file: node paths starting below its root, and names of
  // animations in its own timeline.
  struct Rig {
    std::string file;
    std::vector<std::string> paths;
    std::vector<std::string> animations;
  };
  const std::string face = "centerBone/bodyBone/faceBone/";
  const std::vector<std::string> makeUp = {
      face + "eyeBroBone/lashes", face + "lensBone/lens", face + "lipsBone/lips", face + "lipsBone/lips1",
      face + "lipsBone/lips_0", face + "lipsBone/lips1_0", face + "eyeBroBone/eyeShade", face + "sticker",
      face + "blushOn", face + "eyeBroBone/liner"};
  const std::vector<std::string> headAnimations = {"Breathing", "ani1", "eyeBlink", "Empty"};
  const std::vector<std::string> fullAnimations = {"Breathing", "ani1", "Breath", "anim"};
  const std::vector<std::string> fullCommon = {
      "centerBone/bodyBone/shirtBone/shirt", "centerBone/leftLegBone/leftLeg1Bone/leftShoeBone/leftShoe"};
  std::vector<Rig> rigs = {
      {"SpaGirl1.csb", {face + "item0", face + "item1", face + "item2", face + "item3", face + "item4",
                        face + "coseEyeBone/item5", face + "coseEyeBone/item6"}, headAnimations},
      {"SpaGirl2.csb", {face + "hairBone/item0", face + "hairBone/item1", face + "eyeBroBone/item2"}, headAnimations},
      {"MakeUpCh1.csb", makeUp, headAnimations},
      {"MakeUpCh2.csb", makeUp, headAnimations},
      {"MakeUpGirl1.csb", {"Girl1/" + face + "lipsBone/lips"}, {"GirlComing", "GirlOut"}},
      {"MakeUpGirl2.csb", {"Girl1/" + face + "lipsBone/lips"}, {"GirlComing", "GirlOut"}},
      {"Level2_Girl1.csb", {face + "hairBone/hair"}, headAnimations},
      {"Level2_Girl2.csb", {face + "hairBone/hair"}, headAnimations},
      {"Girl1.csb", fullCommon, fullAnimations},
      {"Girl2.csb", fullCommon, fullAnimations},
      {"DressUpG1_1.csb",
       {"centerBone/bodyBone/faceBone/hairBone/cap", "centerBone/bodyBone/rightSholderBone/rightHandBone/braslet",
        "centerBone/leftLegBone/leftPent", "centerBone/leftLegBone/leftLeg1Bone/leftPent1",
        "centerBone/rightLegBone/rightPent", "centerBone/rightLegBone/rightLeg1Bone/rightPent1",
        "centerBone/rightLegBone/rightLeg1Bone/rightShoeBone/Sprite_2"},
       fullAnimations},
      {"DressUpG1_2.csb",
       {"centerBone/bodyBone/shirtBone/neckless", "centerBone/bodyBone/faceBone/hairBone/earRing",
        "centerBone/bodyBone/shirtBone/lowerDressBone/lowerDress",
        "centerBone/leftLegBone/leftLeg1Bone/leftShoeBone/shoe2"},
       fullAnimations},
  };
  std::vector<std::string> gallery = {"crossbtn", "nextbtn", "backbtn"};
  // The numbering runs on across the pages: exitAd_0 to exitAd_5 are on page1, exitAd_6 to
  // exitAd_10 on page2.
  for (int i = 0; i < 11; ++i) gallery.push_back((i < 6 ? "page1/exitAd_" : "page2/exitAd_") + std::to_string(i));
  rigs.push_back({"mainAd.csb", {"ad", "newImg", "privacyBtn", "modal/link"}, {"policyOutGoing"}});
  rigs.push_back({"exitMenu.csb", {"text/yes", "text/no"}, {"exitIn", "exitOut"}});
  rigs.push_back({"promotion/BigBannerland.csb", {"cross", "card/white"}, {"ShowAdd", "Empty"}});
  rigs.push_back({"promotion/moreappPromotionland.csb", gallery, {"showScreen", "nextScreen", "Empty"}});
  for (auto& rig : rigs) {
    SCOPED_TRACE(rig.file);
    const std::string file = resolve(rig.file);
    // Fatal in the test body itself, so a rig that cannot be found ends the test and the rigs
    // after it are not checked.
    ASSERT_FALSE(file.empty());
    JsonDoc doc(readText(kAssets + "/" + file));
    ASSERT_TRUE(doc.root);
    std::vector<JsonDoc> keep;
    // Room for eight nested documents without reallocation. Growth would copy the JsonDoc objects,
    // and each copy would release the same tree, so a rig whose paths open more files needs a
    // larger reserve. The list is shared by all the paths of one rig.
    keep.reserve(8);
    for (const auto& path : rig.paths)
      EXPECT_NE(findPath(json_object_get(doc.root, "root"), split(path), 0, keep,
                         [this](const std::string& n) { return resolve(n); }),
                nullptr)
          << path;
    // A file without a timeline leaves this set empty, so each animation wanted of it is reported
    // by name.
    std::set<std::string> animations;
    std::size_t i;
    json_t* a;
    json_array_foreach(json_object_get(json_object_get(doc.root, "timeline"), "animations"), i, a)
        animations.insert(str(json_object_get(a, "name")));
    for (const auto& name : rig.animations) EXPECT_TRUE(animations.count(name)) << "animation " << name;
  }
}

// Particle files ------------------------------------------------------------------

// The plist's <key>name</key><type>value</type> pairs, read by plain search so
// the test does not share the particle loader's parser.
std::map<std::string, std::string> plistEntries(const std::string& text) {
  std::map<std::string, std::string> entries;
  for (std::size_t at = text.find("<key>"); at != std::string::npos; at = text.find("<key>", at)) {
    const std::size_t nameEnd = text.find("</key>", at);
    // The 6 is the length of the closing key tag, so the search starts at the value's opening tag.
    // If a piece was not found, the positions are only passed to further searches, and the test
    // below stops before they are used to cut text.
    const std::size_t open = text.find('<', nameEnd + 6);
    const std::size_t openEnd = text.find('>', open);
    if (nameEnd == std::string::npos || openEnd == std::string::npos) break;
    const std::string tag = text.substr(open + 1, openEnd - open - 1);
    if (tag.ends_with('/')) {  // <true/>, <false/>
      // Self-closing values have no text, so the tag name without its slash becomes the value:
      // "true" or "false". The 5 skips the opening key tag.
      entries[text.substr(at + 5, nameEnd - at - 5)] = tag.substr(0, tag.size() - 1);
      at = openEnd;
      continue;
    }
    // Looks for the first closing tag of the same type. For a real element holding 2 after the key
    // duration, the entry becomes duration = "2".
    const std::size_t close = text.find("</" + tag + ">", openEnd);
    if (close == std::string::npos) break;
    entries[text.substr(at + 5, nameEnd - at - 5)] = text.substr(openEnd + 1, close - openEnd - 1);
    // Continue after the value, so its contents are not searched for keys. A key that appears
    // twice keeps its last value.
    at = close;
  }
  return entries;
}

TEST_F(AssetManifest, ParticleFilesCarryTheirKeysAndTexture) {
  for (const auto& name : withSuffix(".plist")) {
    SCOPED_TRACE(name);
    const std::string text = readText(kAssets + "/" + name);
    std::string error;
    // The engine's parser and the plain search read the same text separately. The engine has to
    // accept the file, and the search shows that the keys are really written in it and not filled
    // in by defaults.
    auto config = engine::parseParticleConfig(text, &error);
    ASSERT_TRUE(config) << error;
    EXPECT_GT(config->maxParticles, 0);
    EXPECT_GT(config->lifespan.value, 0.0);
    std::map<std::string, std::string> keys = plistEntries(text);
    for (const char* key : {"maxParticles", "duration", "emitterType", "particleLifespan", "startParticleSize",
                            "finishParticleSize", "startColorAlpha", "blendFuncSource", "blendFuncDestination",
                            "textureFileName"})
      EXPECT_TRUE(keys.count(key)) << "no " << key;
    // A key that is absent yields an empty string here, on which the conversion throws; the check
    // above has by then named the key.
    EXPECT_GT(std::stoi(keys["maxParticles"]), 0);
    EXPECT_GT(std::stod(keys["particleLifespan"]), 0.0);
    // The texture name is taken relative to the particle file's own folder, without the search
    // paths: "a.png" in particles/tinyExp.plist means particles/a.png.
    const std::string texture = folderOf(name) + keys["textureFileName"];
    EXPECT_TRUE(engine::loadImage(kAssets + "/" + texture)) << texture << " does not decode";
  }
}

}  // namespace
