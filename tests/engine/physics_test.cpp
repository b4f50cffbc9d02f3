/*
 * Runs a PhysicsScene through the Director and checks how bodies follow their nodes and which
 * contact callbacks fire. The fixture hangs a layer with a static edge box and a movable box in
 * the scene, and its listener counts begin, pre-solve, post-solve and separate calls. Tests move a
 * node, run some frames and read the counters, since contacts are found while a frame runs and not
 * when the position is set. The Director is one shared instance, so it is reset both before and
 * after a test.
 */
#include "engine/physics/physics_world.hpp"

#include <gtest/gtest.h>

#include "engine/scene/director.hpp"

using namespace engine;

namespace {

void expectRect(const Rect& got, const Rect& want) {
  // Box2D adds a skin of about 0.3 points around polygons.
  EXPECT_NEAR(got.minX(), want.minX(), 0.5);
  EXPECT_NEAR(got.minY(), want.minY(), 0.5);
  EXPECT_NEAR(got.maxX(), want.maxX(), 0.5);
  EXPECT_NEAR(got.maxY(), want.maxY(), 0.5);
}

// The setup the activities use: a static edge box around the screen on a plain
// node at its centre, and a listener on the layer.
class PhysicsTest : public testing::Test {
 protected:
  void SetUp() override {
    Director::instance().reset();
    Director::instance().runWithScene(scene);
    scene->addChild(layer);
    edgeNode->setPosition(480, 320);
    layer->addChild(edgeNode);
    world().addBody(edgeBody, edgeNode.get());
    // The answer decides whether a contact is solved at all; a test sets acceptBegin to false
    // before the frame that starts the contact.
    listener->onContactBegin = [this](const PhysicsContact& c) {
      ++begins;
      EXPECT_NE(c.bodyA(), c.bodyB());
      return acceptBegin;
    };
    listener->onContactPreSolve = [this](const PhysicsContact&) {
      ++preSolves;
      return true;
    };
    listener->onContactPostSolve = [this](const PhysicsContact&) { ++postSolves; };
    listener->onContactSeparate = [this](const PhysicsContact&) { ++separations; };
    world().addContactListener(listener, layer.get());
    box->setPosition(480, 320);
    layer->addChild(box);
    world().addBody(boxBody, box.get());
  }
  void TearDown() override { Director::instance().reset(); }

  PhysicsWorld& world() { return scene->physicsWorld(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().mainLoop();
  }

  Ptr<PhysicsScene> scene = PhysicsScene::create();
  Ptr<Layer> layer = Layer::create();
  Ptr<Node> edgeNode = Node::create();
  Ptr<Node> box = Node::create();
  Ptr<PhysicsBody> edgeBody = PhysicsBody::createEdgeBox({960, 640}, {}, 3);
  Ptr<PhysicsBody> boxBody = PhysicsBody::createBox({100, 60});
  Ptr<PhysicsContactListener> listener = PhysicsContactListener::create();
  bool acceptBegin = true;
  int begins = 0, preSolves = 0, postSolves = 0, separations = 0;
};

// The border is 3 thick and centred on the edges of the 960 x 640 box, so it reaches 1.5 outwards:
// from -1.5 to 961.5, which is 963 wide.
TEST_F(PhysicsTest, EdgeBoxWallsStraddleTheScreenEdges) {
  EXPECT_FALSE(edgeBody->isMoving());
  EXPECT_TRUE(boxBody->isMoving());
  EXPECT_EQ(edgeBody->node(), edgeNode.get());
  expectRect(edgeBody->bounds(), {{-1.5, -1.5}, {963, 643}});
}

TEST_F(PhysicsTest, BodiesInsideTheBoxDoNotTouch) {
  frames(10);
  EXPECT_EQ(begins, 0);
}

TEST_F(PhysicsTest, AcceptedContactIsSolvedAndSeparates) {
  // The box is 100 wide, so at x = 20 it spans -30 to 70 and crosses the wall at 0. Staying there
  // for several frames still counts as one begin.
  box->setPosition(20, 320);  // overlaps the left wall only
  frames(3);
  EXPECT_EQ(begins, 1);
  EXPECT_GE(preSolves, 1);
  EXPECT_GE(postSolves, 1);
  EXPECT_EQ(box->position(), (Vec2{20, 320})) << "physics moved the node";
  box->setPosition(480, 320);
  frames(2);
  EXPECT_EQ(separations, 1);
}

TEST_F(PhysicsTest, RefusedContactIsNeverSolved) {
  acceptBegin = false;
  box->setPosition(20, 320);
  frames(5);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(preSolves, 0);
  EXPECT_EQ(postSolves, 0);
  box->setPosition(480, 320);
  frames(2);
  // A contact refused at its beginning does not report its end either, unlike the accepted one in
  // the test above.
  EXPECT_EQ(separations, 0);
  // The box now spans 890 to 990 and crosses the right wall at 960.
  box->setPosition(940, 320);  // a new contact asks again
  frames(2);
  EXPECT_EQ(begins, 2);
}

// The layer's (100, 50) and the box's (200, 200) put the centre at (300, 250). A quarter turn
// makes 100 x 60 into 60 x 100, so the lower left corner is (270, 200).
TEST_F(PhysicsTest, BodyFollowsItsNodeThroughTheTree) {
  layer->setPosition(100, 50);
  box->setPosition(200, 200);
  box->setRotation(90);
  frames(1);
  expectRect(boxBody->bounds(), {{270, 200}, {60, 100}});
}

TEST_F(PhysicsTest, ListenerOfAGoneNodeHearsNothingAndBodiesOfGoneNodesAreDropped) {
  auto other = Layer::create();
  scene->addChild(other);
  auto heard = 0;
  auto second = PhysicsContactListener::create();
  second->onContactBegin = [&](const PhysicsContact&) { return ++heard, true; };
  world().addContactListener(second, other.get());
  other->removeFromParent();
  // Removing the layer from the scene is not enough: this pointer would keep it alive.
  other = nullptr;
  box->setPosition(20, 320);
  frames(2);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(begins, 1);

  box->removeFromParent();
  box = nullptr;
  frames(1);
  // The edge body is left. The fixture still holds boxBody, so it is the loss of the node, not of
  // the body's last pointer, that takes a body out of the world.
  EXPECT_EQ(world().bodyCount(), 1u);
}

}  // namespace
