#pragma once

#include <chrono>

namespace engine::net {

// Whether an HTTP request or a download is waiting to start or running.
bool transfersInFlight();

// Lets the running transfers move data until deadline (real time), waking on
// their sockets; returns at once when nothing is in flight. Completions still
// arrive from the frame loop. A headless frame loop calls it so that its frames
// never outrun the network.
void waitForTransfers(std::chrono::steady_clock::time_point deadline);

}  // namespace engine::net
