#pragma once

#include "engine/scene/node.hpp"

namespace engine {

// The root of a running node tree; sized to the design resolution.
class Scene : public Node {
 public:
  static Ptr<Scene> create();
  Scene();
  std::string_view className() const override { return "Scene"; }
  // The name that the trace reports when this scene is entered: the class name of
  // its first child (the scene's layer), or its own.
  virtual std::string traceName() const;

  // Director and transitions only. Brings the scene on stage and reports it to
  // the trace.
  void enter();
  // Takes a running scene off stage; either way its actions, updates and
  // listeners stop.
  void leave();
};

// A full-screen container; the base of every scene layer and popup.
class Layer : public Node {
 public:
  static Ptr<Layer> create();
  Layer();
  std::string_view className() const override { return "Layer"; }
};

}  // namespace engine
