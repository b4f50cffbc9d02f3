#pragma once

#include <memory>
#include <string>

#include "engine/base/math.hpp"

namespace engine {

class Application;

struct WindowOptions {
  std::string title = "Glimmora";
  int width = 960;
  int height = 640;
  bool fullscreen = false;
};

// The desktop window: turns mouse and touch input into single touches in design
// coordinates, the back keys (Escape, Backspace, the Android back key) into
// KeyCode::Back, and minimise or focus loss into enter-background.
class Window {
 public:
  static std::unique_ptr<Window> create(const WindowOptions& options, std::string* error = nullptr);
  virtual ~Window() = default;

  // Handles pending input and window events; false once the window was closed.
  virtual bool pollEvents(Application& app) = 0;
  virtual Size pixelSize() const = 0;
  // The platform's window handle, for the renderer.
  virtual void* nativeHandle() const = 0;
};

}  // namespace engine
