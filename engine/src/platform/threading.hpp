#pragma once

namespace engine::platform {

// What the platform libraries need of threads of ours.

// Frees what they keep per thread (error texts, say); each thread of ours that
// used them calls it as it ends.
void releaseThreadState();
// Readies the picture decoders once, on the main thread, before pictures are
// decoded on several threads at once.
void prepareImageDecoding();

}  // namespace engine::platform
