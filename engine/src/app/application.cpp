#include "engine/app/application.hpp"

namespace engine {
namespace {
Application* current = nullptr;
}

Application::Application() { current = this; }
Application::~Application() {
  if (current == this) current = nullptr;
}
Application* Application::instance() { return current; }

}  // namespace engine
