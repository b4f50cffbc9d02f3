// The texture trace line: code that gives an existing sprite another picture is
// seen; pictures that a scene file gives, at creation or from its timeline, are not.
#include <gtest/gtest.h>

#include "engine/nodes/menu_item_image.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/timeline/timeline.hpp"
#include "scene_file_fixture.hpp"
#include "trace_capture.hpp"

using namespace engine;

namespace {

class TextureTrace : public SceneFileTest {
 protected:
  void SetUp() override {
    SceneFileTest::SetUp();
    // Three different sizes, so that a content size tells which picture a node shows.
    writePng("face0.png", 4, 4);
    writePng("face1.png", 8, 8);
    writePng("face2.png", 2, 2);
  }
  TraceCapture trace_;
};

TEST_F(TextureTrace, CodeThatSwapsAPictureWritesALineNamingNodeAndFile) {
  // The node starts with face0.png and its track switches to face2.png, so the image name proves
  // that the timeline really changed the picture before the trace is checked for silence.
  writeText("rig.csb", sceneDocument(R"({"name": "rootNode", "children": [
      {"type": "sprite", "name": "face", "image": "face0.png"}]})",
                                     R"({"animations": [{"name": "blink", "from": 0, "to": 2}],
      "tracks": [{"node": "face", "property": "image", "keys": [{"frame": 0, "value": "face2.png"}]}]})"));
  Ptr<Node> rig = SceneLoader::loadNode("rig.csb");
  ASSERT_TRUE(rig);
  scene->addChild(rig);
  Ptr<Timeline> timeline = SceneLoader::loadTimeline("rig.csb");
  ASSERT_TRUE(timeline);
  rig->runAction(timeline);
  timeline->play("blink", false);
  runFrames(2);
  // The cast is unchecked and holds because the scene text above declares "face" as a sprite.
  auto* face = static_cast<Sprite*>(rig->findDescendant("face"));
  ASSERT_EQ(face->imageName(), "face2.png") << "the timeline key was played";
  // Must come before the first setImage, since the lines collected from here on belong to changes
  // made by code.
  EXPECT_TRUE(trace_.lines("texture").empty()) << "a scene file's own pictures are not traced";

  face->setImage("face1.png");
  EXPECT_EQ(face->contentSize(), (Size{8, 8}));
  auto created = Sprite::create("face0.png");
  created->setName("eyes");
  // A texture built in memory from a single RGBA pixel: the trace takes the name it was
  // constructed with, though no such file was written.
  created->setTexture(make<Texture>("downloads/eyes.png", Image{1, 1, {0, 0, 0, 255}}));
  // Comparing the whole list also shows that Sprite::create and setName wrote no line of their
  // own.
  EXPECT_EQ(trace_.lines("texture"),
            (std::vector<std::string>{R"({"t":0.000,"ev":"texture","node":"face","file":"face1.png"})",
                                      R"({"t":0.000,"ev":"texture","node":"eyes","file":"downloads/eyes.png"})"}));
}

TEST_F(TextureTrace, AButtonNamesItselfWhenItsPicturesChange) {
  auto item = MenuItemImage::create("face0.png", "face1.png");
  item->setName("soundButton");
  EXPECT_TRUE(trace_.lines("texture").empty()) << "not at creation";
  item->setNormalImage("face2.png");
  // The same file again, yet a second line is expected: the trace has one per call, not one per
  // picture, and both carry the item's name.
  item->setSelectedImage("face2.png");
  // Both pictures are face2.png by now, so the item must measure 2 by 2.
  EXPECT_EQ(item->contentSize(), (Size{2, 2}));
  EXPECT_EQ(trace_.lines("texture"),
            (std::vector<std::string>{R"({"t":0.000,"ev":"texture","node":"soundButton","file":"face2.png"})",
                                      R"({"t":0.000,"ev":"texture","node":"soundButton","file":"face2.png"})"}));
}

}  // namespace
