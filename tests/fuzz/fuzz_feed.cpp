// Any bytes as the answer to either promotion feed: the first byte picks the
// feed, the rest is its body. The pictures it names are asked for and fail
// (they point into a folder that does not exist), which runs the error path.
#include "engine/files/file_utils.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"
#include "fuzz_target.hpp"
#include "game/promotion/Promotion.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::quietOnce();
  engine::FileUtils::instance().setWritablePath((fuzz::scratchDir() / "data").string());
  engine::Director& director = engine::Director::instance();
  director.reset();
  director.runWithScene(engine::Scene::create());

  engine::HttpResponse response;
  response.url = (fuzz::scratchDir() / "missing" / "mobileGameAd.xml").string();
  response.url.insert(0, "file://");
  response.succeeded = true;
  response.body = std::string(fuzz::text(data + 1, size - 1));
  game::Promotion& promotion = *game::Promotion::instance();
  if (data[0] & 1) {
    promotion.onHttpRequestCompletedMoreApps(response);
  } else {
    promotion.onHttpRequestCompletedBigBanner(response);
  }
  for (int frame = 0; frame < 3; ++frame) director.mainLoop();
  director.reset();
  return 0;
}
