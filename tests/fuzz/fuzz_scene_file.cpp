// Any bytes as a scene file: loaded as a node tree and as a timeline, and the
// timeline, bound to the tree, played through every frame it has.
#include <fstream>

#include "engine/files/file_utils.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietOnce();
  engine::FileUtils& files = engine::FileUtils::instance();
  files.setAssetRoot(fuzz::scratchDir().string());
  std::ofstream(fuzz::scratchDir() / "fuzz.csb", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::SceneLoader::clearCache();

  engine::Ptr<engine::Node> root = engine::SceneLoader::loadNode("fuzz.csb");
  engine::Ptr<engine::Timeline> timeline = engine::SceneLoader::loadTimeline("fuzz.csb");
  if (root && timeline) {
    timeline->start(root.get());
    timeline->gotoFrameAndPlay(0);
    // At most ten seconds of timeline frames, at 60 a second.
    for (int step = 0; step < 600 && timeline->isPlaying(); ++step) timeline->step(1.0 / 60);
  }
  return 0;
}
