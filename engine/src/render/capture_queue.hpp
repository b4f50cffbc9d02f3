#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/image.hpp"

// The captures waiting for a frame, between captureScreen() and the frame
// renderer that reads the frame back.
namespace engine::capture {

struct Request {
  std::function<void(bool ok, const std::string& path)> done;
  std::string filename;  // relative to the writable path
};

bool pending();
// Hands over every waiting request; later requests wait for the next frame.
std::vector<Request> takePending();
// Writes frame (null when it could not be read back) for each request, in order;
// traces each and runs its done.
void complete(std::vector<Request> requests, const Image* frame);

}  // namespace engine::capture
