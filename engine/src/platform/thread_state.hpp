#pragma once

namespace engine::platform {

// Frees what the platform libraries keep per thread (error texts, say); each
// thread of ours that used them calls it as it ends.
void releaseThreadState();

}  // namespace engine::platform
