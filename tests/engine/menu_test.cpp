/*
 * Checks how a menu turns touches into item activations. The tests feed touches to the director's
 * event dispatcher, the menu finds the item under the finger, and the item shows its selected
 * picture until the touch leaves, ends or is cancelled. Only a release over the item runs its
 * callback, which the fixture counts in activations.
 */
#include <gtest/gtest.h>

#include "asset_fixture.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/nodes/menu.hpp"

using namespace engine;

namespace {

class Menus : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    writePng("button.png", 100, 40);
    writePng("button-down.png", 100, 40);
    writePng("wide.png", 160, 60);
    item = MenuItemImage::create("button.png", "button-down.png", [this](MenuItemImage*) { ++activations; });
    item->setPosition(200, 100);  // box 150..250 x 80..120
    menu = Menu::create({item});
    scene->addChild(menu);
  }
  EventDispatcher& events() { return director().eventDispatcher(); }
  // Looks at both pictures, so a state in which both or neither are visible does not count as
  // selected.
  bool showsSelected() const { return item->selectedImage()->isVisible() && !item->normalImage()->isVisible(); }

  Ptr<MenuItemImage> item;
  Ptr<Menu> menu;
  int activations = 0;
};

}  // namespace

TEST_F(Menus, ATapOnTheItemSelectsThenActivatesIt) {
  EXPECT_EQ(item->boundingBox(), (Rect{{150, 80}, {100, 40}}));
  // The touch begins and ends near opposite corners of the box, so it may travel within the item
  // and still activate it.
  events().touchBegan(1, {160, 85});
  EXPECT_TRUE(showsSelected());
  EXPECT_EQ(activations, 0);
  events().touchEnded(1, {245, 118});
  EXPECT_FALSE(showsSelected());
  EXPECT_EQ(activations, 1);
}

TEST_F(Menus, TheSelectedPictureFollowsTheFingerAndOnlyAReleaseOverTheItemCounts) {
  events().touchBegan(1, {200, 100});
  events().touchMoved(1, {300, 100});
  EXPECT_FALSE(showsSelected());
  events().touchMoved(1, {210, 100});
  EXPECT_TRUE(showsSelected());
  events().touchMoved(1, {300, 100});
  events().touchEnded(1, {300, 100});
  EXPECT_EQ(activations, 0);

  events().touchBegan(1, {200, 100});
  // A cancel over the item must not activate it, unlike a release at the same point.
  events().touchCancelled(1, {200, 100});
  EXPECT_FALSE(showsSelected());
  EXPECT_EQ(activations, 0);
}

TEST_F(Menus, AClaimedTouchIsSwallowedAndAMissIsNot) {
  int behind = 0;
  auto listener = TouchListener::create();
  listener->onTouchBegan = [&](const Touch&) { return ++behind > 0; };
  events().addEventListenerWithFixedPriority(listener, 1);
  events().touchBegan(1, {200, 100});
  events().touchEnded(1, {200, 100});
  EXPECT_EQ(behind, 0);
  events().touchBegan(2, {400, 400});
  EXPECT_EQ(behind, 1);
}

struct Refusal {
  const char* what;
  // A plain function pointer, so the cases are lambdas without captures and reach the nodes only
  // through their arguments.
  void (*apply)(Menu&, MenuItemImage&);
};

class MenuRefuses : public Menus, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MenuRefuses, ATouchOnTheItem) {
  // The extra parent gives the hidden parent case a node to hide above the menu without hiding the
  // scene itself.
  auto parent = Node::create();
  scene->addChild(parent);
  menu->removeFromParent(false);
  parent->addChild(menu);
  GetParam().apply(*menu, *item);
  events().touchBegan(1, {200, 100});
  events().touchEnded(1, {200, 100});
  EXPECT_EQ(activations, 0);
  EXPECT_FALSE(showsSelected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuRefuses,
    ::testing::Values(Refusal{"disabled item", [](Menu&, MenuItemImage& i) { i.setEnabled(false); }},
                      Refusal{"hidden item", [](Menu&, MenuItemImage& i) { i.setVisible(false); }},
                      Refusal{"disabled menu", [](Menu& m, MenuItemImage&) { m.setEnabled(false); }},
                      Refusal{"hidden menu", [](Menu& m, MenuItemImage&) { m.setVisible(false); }},
                      Refusal{"hidden parent", [](Menu& m, MenuItemImage&) { m.parent()->setVisible(false); }},
                      Refusal{"menu off stage", [](Menu& m, MenuItemImage&) { m.removeFromParent(false); }}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in a case name, so "disabled item"
      // becomes "disableditem".
      std::string name = info.param.what;
      std::erase(name, ' ');
      return name;
    });

TEST_F(Menus, TheTouchIsTakenIntoTheMenusSpace) {
  auto parent = Node::create();
  parent->setPosition(100, 0);
  parent->setScale(2);
  scene->addChild(parent);
  menu->removeFromParent(false);
  parent->addChild(menu);
  // The item's box, 150..250 x 80..120 in the menu, lies at 400..600 x 160..240 in the world.
  events().touchBegan(1, {200, 100});
  // Undoing offset 100 and scale 2 puts (200, 100) at (50, 50) in the menu, outside the box; (590,
  // 230) lands at (245, 115), inside.
  EXPECT_FALSE(showsSelected());
  events().touchBegan(2, {590, 230});
  events().touchEnded(2, {590, 230});
  EXPECT_EQ(activations, 1);
}

TEST_F(Menus, TheFrontMostOfOverlappingItemsWins) {
  int frontActivations = 0;
  auto front = MenuItemImage::create("button.png", "button-down.png", [&](MenuItemImage*) { ++frontActivations; });
  front->setPosition(220, 100);
  menu->addChild(front);
  // An x of 230 lies in both boxes, 150..250 and 170..270, and goes to the item added last; 155
  // lies only in the first.
  events().touchBegan(1, {230, 100});
  events().touchEnded(1, {230, 100});
  events().touchBegan(1, {155, 100});
  events().touchEnded(1, {155, 100});
  EXPECT_EQ(frontActivations, 1);
  EXPECT_EQ(activations, 1);
}

TEST_F(Menus, AnActivationMayRemoveTheMenu) {
  Weak<Menu> watch(menu);
  item->setCallback([&](MenuItemImage* pressed) {
    ++activations;
    pressed->parent()->removeFromParent();
  });
  // With the fixture's references dropped, the scene tree is what keeps the menu alive, so the
  // callback takes away its own menu and item while the touch is still being handled.
  item = nullptr;
  menu = nullptr;
  events().touchBegan(1, {200, 100});
  events().touchEnded(1, {200, 100});
  EXPECT_EQ(activations, 1);
  EXPECT_FALSE(watch);
  EXPECT_EQ(events().listenerCount(), 0u);
}

TEST_F(Menus, PicturesSwapByName) {
  item->setNormalImage("wide.png");
  item->setSelectedImage("wide.png");
  EXPECT_EQ(item->normalImage()->imageName(), "wide.png");
  EXPECT_EQ(item->selectedImage()->imageName(), "wide.png");
  EXPECT_EQ(item->boundingBox(), (Rect{{120, 70}, {160, 60}}));
  // This point is outside the old 100 x 40 box, so a hit shows that the touch test uses the new
  // picture's size.
  events().touchBegan(1, {125, 75});
  events().touchEnded(1, {125, 75});
  EXPECT_EQ(activations, 1);
}

TEST_F(Menus, AMenuReenteredAfterItsCleanupListensAgain) {
  // The fixture's own reference keeps the menu alive while it has no parent.
  menu->removeFromParent(/*cleanup=*/true);
  scene->addChild(menu);
  events().touchBegan(1, {200, 100});
  events().touchEnded(1, {200, 100});
  EXPECT_EQ(activations, 1);
}
