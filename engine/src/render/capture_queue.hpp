#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.hpp"

// The captures between captureScreen() and their done: waiting for a frame,
// then written by a worker while the game goes on.
namespace engine::capture {

struct Request {
  std::function<void(bool ok, const std::string& path)> done;
  std::string filename;  // relative to the writable path
};

bool pending();
// Hands over every waiting request; later requests wait for the next frame.
std::vector<Request> takePending();
// Has the frame written for each request, in order, off the main thread.
// makeFrame runs there and gives the pixels, or nullopt when there are none.
void startWriting(std::vector<Request> requests, std::function<std::optional<Image>()> makeFrame);
// Answers the requests refused since the last call (traced as failed), then
// traces each request whose file is complete and runs its done, in the order
// they were taken; with wait, first waits for every write under way.
void completeWritten(bool wait);

}  // namespace engine::capture
