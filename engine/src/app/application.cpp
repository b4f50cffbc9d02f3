/*
 * Tracks the current Application and orders sound around its lifecycle callbacks: sound pauses
 * before the app goes to the background and resumes after its foreground callback.
 */
#include "engine/app/application.hpp"

#include "engine/audio/audio_engine.hpp"

namespace engine {
namespace {
Application* current = nullptr;
}

Application::Application() { current = this; }
Application::~Application() {
  // A newer Application may have taken the slot already.
  if (current == this) current = nullptr;
}
Application* Application::instance() { return current; }

void enterBackground(Application& app) {
  AudioEngine::instance().pauseAll();
  app.applicationDidEnterBackground();
}

void enterForeground(Application& app) {
  app.applicationWillEnterForeground();
  AudioEngine::instance().resumeAll();
}

}  // namespace engine
