#pragma once

namespace engine::platform {

// What the platform libraries need of threads of ours.

// Frees what they keep per thread (error texts, say); each thread of ours that
// used them calls it as it ends.
void releaseThreadState();

}  // namespace engine::platform
