#pragma once

namespace engine::platform {

// What the platform libraries need of threads of ours.

// False where the program runs on one thread only (the browser build without
// shared memory): work meant for other threads then runs where it is handed over.
bool hasThreads();
// Frees what they keep per thread (error texts, say); each thread of ours that
// used them calls it as it ends.
void releaseThreadState();

}  // namespace engine::platform
