/*
 * Checks how SceneLoader turns scene files into node trees and how it reports files it cannot use.
 * Each test writes its own files, mostly through sceneDocument, which puts the format and version
 * fields around a root or timeline, then loads one and looks at the nodes, their textures or the
 * text on stderr. The loader and TextureCache both keep results beyond a single load, so some
 * tests empty them halfway to tell a cached result from a fresh one. The last part runs a table of
 * broken files through loadNode or loadTimeline and compares the whole error output.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/nodes/label.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/render/texture.hpp"
#include "scene_file_fixture.hpp"

using namespace engine;

namespace {

// Gives these tests a suite name of their own and serves as the base of the table-driven suite
// further down.
class SceneLoaderTest : public SceneFileTest {};

// The two numbers of each pair differ for the plain node, and the picture is 6 x 4 and not square,
// so values that were swapped or landed on the wrong field would show.
TEST_F(SceneLoaderTest, EveryFieldLandsOnTheNode) {
  writePng("pics/star.png", 6, 4);
  writeText("fx/hearts.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>maxParticles</key><integer>10</integer></dict></plist>)");
  // The child called plain names no type and is read as an ordinary node. Scale may be a pair, as
  // there, or a single number, as for star.
  writeText("all.csb", sceneDocument(R"({
    "type": "node", "name": "rootNode", "size": [960, 640], "children": [
      {"name": "plain", "position": [10.5, -20], "anchor": [0.25, 0.75], "size": [30, 40],
       "scale": [2, 3], "rotation": 45, "opacity": 128, "visible": false, "z": 7,
       "globalZ": 2.5, "tag": 42, "color": [10, 20, 30]},
      {"type": "sprite", "name": "star", "image": "pics/star.png", "scale": 0.5},
      {"type": "sprite", "name": "sized", "image": "pics/star.png", "size": [12, 8], "anchor": [0, 0]},
      {"type": "label", "name": "title", "text": "Hello", "fontSize": 30, "color": [200, 0, 100]},
      {"type": "particle", "name": "hearts", "particle": "fx/hearts.plist", "position": [5, 6]}
    ]})"));

  const Ptr<Node> root = SceneLoader::loadNode("all.csb");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name(), "rootNode");
  EXPECT_EQ(root->contentSize(), (Size{960, 640}));
  ASSERT_EQ(root->children().size(), 5u);

  // Children are kept in z order: the plain node (z 7) comes last.
  const Node* plain = root->children().back().get();
  EXPECT_EQ(plain->name(), "plain");
  EXPECT_EQ(plain->position(), (Vec2{10.5, -20}));
  EXPECT_EQ(plain->anchorPoint(), (Vec2{0.25, 0.75}));
  EXPECT_EQ(plain->contentSize(), (Size{30, 40}));
  EXPECT_EQ(plain->scaleX(), 2);
  EXPECT_EQ(plain->scaleY(), 3);
  EXPECT_EQ(plain->rotation(), 45);
  EXPECT_EQ(plain->opacity(), 128);
  EXPECT_FALSE(plain->isVisible());
  EXPECT_EQ(plain->localZOrder(), 7);
  EXPECT_EQ(plain->globalZOrder(), 2.5);
  EXPECT_EQ(plain->tag(), 42);
  // The file gives three numbers and the alpha is filled in as 255; opacity is a field of its own
  // and does not end up in the colour.
  EXPECT_EQ(plain->color(), (Color{10, 20, 30, 255}));

  auto* star = nodeAs<Sprite>(root->getChildByName("star"));
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->imageName(), "pics/star.png");
  // The file gives star neither size nor anchor, so the size comes from the picture and the anchor
  // is the centre.
  EXPECT_EQ(star->contentSize(), (Size{6, 4}));
  EXPECT_EQ(star->anchorPoint(), (Vec2{0.5, 0.5}));
  // The single number 0.5 sets both axes.
  EXPECT_EQ(star->scaleX(), 0.5);
  EXPECT_EQ(star->scaleY(), 0.5);

  // A size given in the file wins over the picture's.
  const Node* sized = root->getChildByName("sized");
  EXPECT_EQ(sized->contentSize(), (Size{12, 8}));
  EXPECT_EQ(sized->anchorPoint(), (Vec2{0, 0}));

  auto* title = nodeAs<Label>(root->getChildByName("title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Hello");
  EXPECT_EQ(title->fontSize(), 30);
  EXPECT_EQ(title->color(), (Color{200, 0, 100, 255}));
  EXPECT_EQ(title->anchorPoint(), (Vec2{0.5, 0.5}));
  // The file gives no size, so the label has measured its text. The exact width depends on the
  // font, so the test asks only that there is one.
  EXPECT_GT(title->contentSize().width, 0);

  auto* hearts = nodeAs<ParticleSystem>(root->getChildByName("hearts"));
  ASSERT_NE(hearts, nullptr);
  // The node alone is not enough: isLoaded and the limit of 10 show that the plist it names was
  // read as well.
  EXPECT_TRUE(hearts->isLoaded());
  EXPECT_EQ(hearts->config().maxParticles, 10);
  EXPECT_EQ(hearts->position(), (Vec2{5, 6}));
}

// One file is used twice under the same parent with different overrides. For girl1 the file's
// position (1, 2) gives way to (100, 200), while scale 3 and tag 5 stay; girl2 sets no position
// and keeps (1, 2).
TEST_F(SceneLoaderTest, NestedSceneTakesTheFileTreeWithOverridesLaidOver) {
  writeText("girl.csb", sceneDocument(R"({
    "name": "girlRoot", "position": [1, 2], "scale": 3, "tag": 5, "children": [
      {"name": "arm", "position": [7, 8]}
    ]})"));
  writeText("stage.csb", sceneDocument(R"({
    "name": "stage", "children": [
      {"type": "scene", "file": "girl.csb", "name": "girl1", "position": [100, 200], "z": 2,
       "children": [{"name": "hat"}]},
      {"type": "scene", "file": "girl.csb", "name": "girl2", "opacity": 0}
    ]})"));

  const Ptr<Node> stage = SceneLoader::loadNode("stage.csb");
  ASSERT_TRUE(stage);
  Node* girl1 = stage->getChildByName("girl1");
  Node* girl2 = stage->getChildByName("girl2");
  // Both are found by the names on the scene nodes, so an override also replaces the nested root's
  // own name, girlRoot.
  ASSERT_TRUE(girl1 && girl2);
  EXPECT_EQ(girl1->position(), (Vec2{100, 200}));
  EXPECT_EQ(girl1->localZOrder(), 2);
  // Fields the scene node leaves out keep the nested file's own values.
  EXPECT_EQ(girl1->scaleX(), 3);
  EXPECT_EQ(girl1->tag(), 5);
  EXPECT_EQ(girl2->position(), (Vec2{1, 2}));
  // Zero counts as a given value. An override applies because the field is present, not because it
  // differs from zero.
  EXPECT_EQ(girl2->opacity(), 0);
  // The nested file's children come first, then the scene node's own.
  ASSERT_EQ(girl1->children().size(), 2u);
  EXPECT_EQ(girl1->children()[0]->name(), "arm");
  EXPECT_EQ(girl1->children()[0]->position(), (Vec2{7, 8}));
  EXPECT_EQ(girl1->children()[1]->name(), "hat");
  // Each use of the file is a tree of its own.
  ASSERT_EQ(girl2->children().size(), 1u);
  EXPECT_NE(girl1->children()[0].get(), girl2->children()[0].get());
}

// Pictures decoded side by side for a scene file come out as a decode of
// their own would: sizes, one texture per file, and the same log lines.
TEST_F(SceneLoaderTest, PicturesDecodedAheadMatchThoseDecodedOnTheSpot) {
  // Each picture has a size of its own, from 4 x 20 for p0 to 15 x 9 for p11, so a decoded result
  // handed to the wrong file would be noticed.
  for (int i = 0; i < 12; ++i) writePng("pics/p" + std::to_string(i) + ".png", 4 + i, 20 - i);
  writeText("pics/broken.png", "not a picture");
  std::string sprites;
  // Each entry ends with a comma, the last one too, because the list is put in front of the broken
  // sprite in the same array.
  for (int i = 0; i < 12; ++i) sprites += R"({"type": "sprite", "name": "s)" + std::to_string(i) + R"(", "image": "pics/p)" + std::to_string(i) + R"(.png"},)";
  writeText("inner.csb", sceneDocument(R"({"name": "inner", "children": [
      {"type": "sprite", "name": "again", "image": "pics/p3.png"}]})"));
  writeText("many.csb", sceneDocument(R"({"name": "rootNode", "children": [)" + sprites + R"(
      {"type": "sprite", "name": "broken", "image": "pics/broken.png"},
      {"type": "sprite", "name": "missing", "image": "pics/none.png"},
      {"type": "scene", "file": "inner.csb"}]})"));

  ::testing::internal::CaptureStderr();
  // Stderr is captured around this one call, so the log lines checked below come from the load
  // itself.
  const Ptr<Node> tree = SceneLoader::loadNode("many.csb");
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(tree);
  for (int i = 0; i < 12; ++i) {
    auto* sprite = nodeAs<Sprite>(tree->getChildByName(std::string("s").append(std::to_string(i))));
    ASSERT_TRUE(sprite && sprite->texture()) << i;
    EXPECT_EQ(sprite->contentSize(), (Size{4.0 + i, 20.0 - i})) << i;
    // Four bytes for each pixel: p3 is 7 x 17, which makes 476 bytes. The product is taken as
    // size_t to match the type of size().
    EXPECT_EQ(sprite->texture()->image().rgba.size(), std::size_t(4 + i) * (20 - i) * 4) << i;
  }
  // The sprite called again comes from inner.csb, one level further down, so findNode looks for it
  // through the tree. It names the same picture as s3 and must share its texture object, not hold
  // an equal copy.
  EXPECT_EQ(nodeAs<Sprite>(findNode(tree.get(), "again"))->texture(), nodeAs<Sprite>(tree->getChildByName("s3"))->texture());
  // A picture that cannot be decoded costs its sprite the texture but not the load: the tree is
  // still returned and the sprite stays in it.
  EXPECT_EQ(nodeAs<Sprite>(tree->getChildByName("broken"))->texture(), nullptr);
  // The line goes on with the reason for the failure, which is not compared here; the missing file
  // below has a fixed reason that is.
  EXPECT_NE(err.find("E/texture: cannot load picture pics/broken.png: "), std::string::npos) << err;
  EXPECT_NE(err.find("E/texture: cannot load picture pics/none.png: file not found"), std::string::npos) << err;

  // Emptied while pictures are on their way, the cache decodes them again when asked.
  writePng("pics/late.png", 4, 4);
  TextureCache::instance().removeAllTextures();
  // The file is 4 x 4 when this prefetch is asked for and 9 x 9 by the time addImage runs. A width
  // of 4 below would mean that a decode started before the cache was emptied had still been handed
  // out afterwards.
  TextureCache::instance().prefetch({"pics/late.png", "pics/p1.png"});
  TextureCache::instance().removeAllTextures();
  writePng("pics/late.png", 9, 9);
  const Ptr<Texture> late = TextureCache::instance().addImage("pics/late.png");
  EXPECT_EQ(late->width(), 9);
  // 9 x 9 pixels of four bytes make 324, so the pixels are those of the new file and not just the
  // reported width.
  EXPECT_EQ(late->image().rgba.size(), 9u * 9 * 4);
  // A picture still in use when the cache is emptied comes back without a decode.
  EXPECT_EQ(TextureCache::instance().addImage("pics/p0.png").get(),
            nodeAs<Sprite>(tree->getChildByName("s0"))->texture());
}

TEST_F(SceneLoaderTest, LoadsAreIndependentTreesFromOneParse) {
  writeText("one.csb", sceneDocument(R"({"name": "a", "children": [{"name": "b"}]})"));
  const Ptr<Node> first = SceneLoader::loadNode("one.csb");
  ASSERT_TRUE(first);
  // Moves b in the first tree only. The second load must show it at (0, 0) again, which it could
  // not do if the loads shared nodes or if changes went back into the parsed file.
  first->getChildByName("b")->setPosition(5, 5);

  // The cache serves the parsed file: a change on disk is not seen until it is cleared.
  writeText("one.csb", sceneDocument(R"({"name": "changed"})"));
  const Ptr<Node> second = SceneLoader::loadNode("one.csb");
  ASSERT_TRUE(second);
  EXPECT_NE(first.get(), second.get());
  // Finding b here also shows that the second load used the cached parse, since the file on disk
  // no longer has such a child.
  EXPECT_EQ(second->getChildByName("b")->position(), (Vec2{0, 0}));

  SceneLoader::clearCache();
  EXPECT_EQ(SceneLoader::loadNode("one.csb")->name(), "changed");
}

TEST_F(SceneLoaderTest, FindNodeSearchesDepthFirstAndLogsWhenAbsent) {
  writeText("tree.csb", sceneDocument(R"({"name": "root", "children": [
      {"name": "left", "children": [{"name": "leaf", "tag": 1}]},
      {"name": "leaf", "tag": 2}]})"));
  const Ptr<Node> root = SceneLoader::loadNode("tree.csb");
  ASSERT_TRUE(root);
  ASSERT_NE(findNode(root.get(), "leaf"), nullptr);
  // The leaf with tag 2 is nearer to the root, but it comes after left. Going depth first, the
  // search enters left and meets tag 1 before it; a search level by level would return tag 2.
  EXPECT_EQ(findNode(root.get(), "leaf")->tag(), 1);

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(findNode(root.get(), "ghost"), nullptr);
  // A null root is treated like an absent name: null comes back and the same kind of line is
  // logged.
  EXPECT_EQ(findNode(nullptr, "leaf"), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "E/scene: node not found: ghost\nE/scene: node not found: leaf\n");
}

// One row of the table: the files to write, which of them to load and how, and the error that must
// come out. The title names the case in test names and failure messages.
struct BrokenCase {
  const char* title;
  // Maps file names to contents. Cases about nesting bring two files; the missing file case brings
  // none.
  std::map<std::string, std::string> files;
  // The file handed to the loader. Files nested in it are reached only through their names in its
  // text.
  const char* load;
  // True loads with loadTimeline and false with loadNode. The choice matters, since a file without
  // a root is an error for loadNode while loadTimeline reads on into its timeline.
  bool timeline;
  // The whole error line after "E/scene: ".
  const char* error;
};

// GoogleTest finds this function by its argument type and uses it to print a parameter. Without it
// a failed case would be shown as the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.title; }

// The empty first argument makes sceneDocument leave out the root field, so the document holds a
// timeline and no node tree.
std::string timelineDoc(const std::string& timeline) { return sceneDocument({}, timeline); }

// The keys argument is the whole list with its brackets, so a case can pass an empty one. The
// track names a node that no tree in the document has; the errors expected from these cases
// concern the text of the file and not that node.
std::string trackDoc(const std::string& keys) {
  return timelineDoc(R"({"tracks": [{"node": "a", "property": "position", "keys": )" + keys + "}]}");
}

const BrokenCase kBroken[] = {
    {"missing file", {}, "none.csb", false, "none.csb: file not found"},
    {"bad JSON", {{"bad.csb", "{\n  \"format\": \"glimmora-scene\",\n  \"version\": 1,,\n}"}}, "bad.csb", false,
     "bad.csb: 3:16: string or '}' expected near ','"},
    {"duplicate key", {{"dup.csb", R"({"format": "glimmora-scene", "format": "x"})"}}, "dup.csb", false,
     "dup.csb: 1:37: duplicate object key near '\"format\"'"},
    {"not an object", {{"list.csb", "[1, 2]"}}, "list.csb", false, "list.csb: expected an object"},
    {"no format", {{"nf.csb", R"({"version": 1})"}}, "nf.csb", false, "nf.csb: missing field 'format'"},
    {"other format", {{"of.csb", R"({"format": "x", "version": 1})"}}, "of.csb", false,
     "of.csb: format: expected \"glimmora-scene\""},
    {"newer version", {{"v.csb", R"({"format": "glimmora-scene", "version": 2})"}}, "v.csb", false,
     "v.csb: version: version 2 is not supported (expected 1)"},
    {"unknown top field", {{"t.csb", R"({"format": "glimmora-scene", "version": 1, "extra": 0})"}}, "t.csb", false,
     "t.csb: extra: unknown field"},
    {"no root", {{"nr.csb", timelineDoc("{}")}}, "nr.csb", false, "nr.csb: has no node tree (\"root\")"},
    {"no timeline", {{"nt.csb", sceneDocument("{}")}}, "nt.csb", true, "nt.csb: has no timeline"},
    {"wrong field type", {{"w.csb", sceneDocument(R"({"children": [{}, {"position": "left"}]})")}}, "w.csb", false,
     "w.csb: root/children/1/position: expected [x, y]"},
    {"opacity out of range", {{"o.csb", sceneDocument(R"({"opacity": 300})")}}, "o.csb", false,
     "o.csb: root/opacity: expected a number in 0..255"},
    {"children not a list", {{"c.csb", sceneDocument(R"({"children": {}})")}}, "c.csb", false,
     "c.csb: root/children: expected an array"},
    {"unknown field", {{"u.csb", sceneDocument(R"({"colour": [1, 2, 3]})")}}, "u.csb", false,
     "u.csb: root/colour: unknown field for a node of type 'node'"},
    {"field of another kind", {{"k.csb", sceneDocument(R"({"children": [{"image": "a.png"}]})")}}, "k.csb", false,
     "k.csb: root/children/0/image: unknown field for a node of type 'node'"},
    {"unknown node type", {{"n.csb", sceneDocument(R"({"children": [{"type": "button"}]})")}}, "n.csb", false,
     "n.csb: root/children/0/type: unknown node type 'button'"},
    {"particle without its file", {{"p.csb", sceneDocument(R"({"type": "particle"})")}}, "p.csb", false,
     "p.csb: root: missing field 'particle'"},
    {"label font size not a number", {{"l.csb", sceneDocument(R"({"type": "label", "fontSize": "big"})")}}, "l.csb",
     false, "l.csb: root/fontSize: expected a number"},
    {"scene without file", {{"s.csb", sceneDocument(R"({"children": [{"type": "scene"}]})")}}, "s.csb", false,
     "s.csb: root/children/0: missing field 'file'"},
    {"missing nested file", {{"m.csb", sceneDocument(R"({"children": [{"type": "scene", "file": "gone.csb"}]})")}},
     "m.csb", false, "m.csb: root/children/0/file: nested file 'gone.csb': file not found"},
    {"broken nested file",
     {{"outer.csb", sceneDocument(R"({"children": [{"type": "scene", "file": "inner.csb"}]})")},
      {"inner.csb", sceneDocument(R"({"position": [1]})")}},
     "outer.csb", false, "outer.csb: root/children/0/file: nested file 'inner.csb': root/position: expected [x, y]"},
    {"nested file without a tree",
     {{"host.csb", sceneDocument(R"({"type": "scene", "file": "anim.csb"})")}, {"anim.csb", timelineDoc("{}")}},
     "host.csb", false, "host.csb: root/file: nested file 'anim.csb' has no node tree"},
    {"nesting loop",
     {{"a.csb", sceneDocument(R"({"children": [{"type": "scene", "file": "b.csb"}]})")},
      {"b.csb", sceneDocument(R"({"type": "scene", "file": "a.csb"})")}},
     "a.csb", false, "a.csb: root/children/0/file: nested file 'b.csb': root/file: nesting loop: a.csb -> b.csb -> a.csb"},
    {"file nesting itself", {{"self.csb", sceneDocument(R"({"type": "scene", "file": "self.csb"})")}}, "self.csb",
     false, "self.csb: root/file: nesting loop: self.csb -> self.csb"},
    {"bad ease", {{"e.csb", trackDoc(R"([{"frame": 0, "value": [0, 0], "ease": "wobbly"}])")}}, "e.csb", true,
     "e.csb: timeline/tracks/0/keys/0/ease: unknown ease 'wobbly'"},
    {"backward animation range",
     {{"r.csb", timelineDoc(R"({"animations": [{"name": "x", "from": 30, "to": 10}]})")}}, "r.csb", true,
     "r.csb: timeline/animations/0: range 30..10 runs backwards"},
    {"animation past the duration",
     {{"d.csb", timelineDoc(R"({"duration": 120, "animations": [{"name": "x", "from": 0, "to": 200}]})")}},
     "d.csb", true, "d.csb: timeline/animations/0/to: frame 200 is after the duration 120"},
    {"animation twice",
     {{"a2.csb", timelineDoc(R"({"animations": [{"name": "x", "from": 0, "to": 1}, {"name": "x", "from": 2, "to": 3}]})")}},
     "a2.csb", true, "a2.csb: timeline/animations/1/name: second animation named 'x'"},
    {"animation without a name", {{"an.csb", timelineDoc(R"({"animations": [{"from": 0, "to": 1}]})")}}, "an.csb",
     true, "an.csb: timeline/animations/0: missing field 'name'"},
    {"keys out of order", {{"ko.csb", trackDoc(R"([{"frame": 20, "value": [0, 0]}, {"frame": 10, "value": [1, 1]}])")}},
     "ko.csb", true, "ko.csb: timeline/tracks/0/keys/1/frame: frame 10 does not come after frame 20"},
    {"fractional frame", {{"ff.csb", trackDoc(R"([{"frame": 1.5, "value": [0, 0]}])")}}, "ff.csb", true,
     "ff.csb: timeline/tracks/0/keys/0/frame: expected an integer"},
    {"key value of the wrong type", {{"kv.csb", trackDoc(R"([{"frame": 0, "value": 3}])")}}, "kv.csb", true,
     "kv.csb: timeline/tracks/0/keys/0/value: expected [x, y]"},
    {"track without keys", {{"tk.csb", trackDoc("[]")}}, "tk.csb", true,
     "tk.csb: timeline/tracks/0/keys: a track needs at least one key"},
    {"unknown property",
     {{"up.csb", timelineDoc(R"({"tracks": [{"node": "a", "property": "size", "keys": []}]})")}}, "up.csb", true,
     "up.csb: timeline/tracks/0/property: unknown property 'size'"},
    {"two tracks for one property",
     {{"tt.csb", timelineDoc(R"({"tracks": [
        {"node": "a", "property": "rotation", "keys": [{"frame": 0, "value": 0}]},
        {"node": "a", "property": "rotation", "keys": [{"frame": 5, "value": 9}]}]})")}},
     "tt.csb", true, "tt.csb: timeline/tracks/1: second track for 'rotation' of node 'a'"},
};

// Keeps the file helpers and the cache clearing of the plain suite and adds GetParam, through
// which each run receives one row of the table.
class BrokenSceneFile : public SceneLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

// The whole of stderr is compared, newline included, so an extra line fails a case just as wrong
// wording does. This also holds for errors deep in a nested file: they must be reported once, by
// the outer load, and not again at each level.
TEST_P(BrokenSceneFile, GivesOneClearErrorLineAndNull) {
  const BrokenCase& c = GetParam();
  // Every file of the case is written before the load, because an outer file leads the loader
  // straight on to the inner one.
  for (const auto& [name, text] : c.files) writeText(name, text);
  ::testing::internal::CaptureStderr();
  // The two loaders return different kinds of pointer, so each result is turned into a bool to
  // give the conditional a single type. Only null or not null matters here.
  const bool loaded = c.timeline ? bool(SceneLoader::loadTimeline(c.load)) : bool(SceneLoader::loadNode(c.load));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(loaded);
  EXPECT_EQ(err, "E/scene: " + std::string(c.error) + "\n");
}

// Runs the test once for each row. The function at the end builds the last part of the test's name
// from the row's title, so a single case can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenSceneFile, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                           // Works on a copy of the title. Titles must stay different from each
                           // other after the replacement below, as GoogleTest does not accept two
                           // cases of the same name in a suite.
                           std::string name = info.param.title;
                           for (char& ch : name) {
                             // Test names may hold only letters, digits and underscores, so "bad
                             // JSON" becomes bad_JSON. The cast is needed because isalnum is
                             // undefined for negative values, which a plain char can have.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
