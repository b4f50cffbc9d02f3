#pragma once

namespace engine {

// Colour, depth and stencil bits that the host asks for when it creates its view.
struct ContextAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

// The application object that the host drives through its lifecycle. Exactly one
// exists per process; constructing it makes it the instance.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* instance();

  // Called before the host creates its view.
  virtual ContextAttributes contextAttributes() const { return {}; }
  // Called once the view exists: configure the director and run the first scene.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}
};

// The host's side of the player leaving the game (the window loses focus or is
// minimised, a script says so) and coming back: the device's sound holds while
// the application is away, and the application hears each change.
void enterBackground(Application& app);
void enterForeground(Application& app);

}  // namespace engine
