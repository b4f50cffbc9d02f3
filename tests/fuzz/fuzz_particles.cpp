// Any bytes as a particle .plist file: parsed, then a system built from it and
// stepped for a second, so that what the numbers ask for is also simulated.
#include <fstream>

#include "engine/nodes/particle_config.hpp"
#include "engine/nodes/particle_system.hpp"
#include "fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietOnce();
  std::string error;
  if (!engine::parseParticleConfig(fuzz::text(data, size), &error)) return 0;

  const std::string file = (fuzz::scratchDir() / "fuzz.plist").string();
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  engine::Ptr<engine::ParticleSystem> system = engine::ParticleSystem::create(file);
  if (!system) return 0;
  for (int frame = 0; frame < 30; ++frame) system->update(1.0 / 30);
  return 0;
}
