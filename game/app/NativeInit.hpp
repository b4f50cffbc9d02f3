#pragma once

#include "engine/app/application.hpp"

namespace game {

// The native initialisation entry that the host calls once the game's library is
// loaded: logs that it ran and creates the one application object, which lives
// for the rest of the process.
engine::Application* nativeInit();

}  // namespace game
