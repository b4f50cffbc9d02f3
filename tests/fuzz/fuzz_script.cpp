// Any bytes as an automation script.
#include "engine/automation/script.hpp"
#include "fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  engine::parseScript(fuzz::text(data, size), &error);
  return 0;
}
