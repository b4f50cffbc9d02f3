// Any bytes as the privacy page that the web view turns into text.
#include "fuzz_target.hpp"
#include "web/html_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::web::htmlToText(fuzz::text(data, size));
  return 0;
}
