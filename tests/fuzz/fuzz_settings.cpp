// Values written with one type and read back with every type, in a real store:
// the first byte picks the writer, the next the key, the rest is the value.
#include <cstring>
#include <string>

#include "engine/storage/settings.hpp"
#include "fuzz_target.hpp"

namespace {

constexpr const char* kKeys[] = {"touchState", "adData", "BigBannerName", "a", ""};

int asInt(std::string_view bytes) {
  int value = 0;
  std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  fuzz::quietOnce();
  engine::Settings& settings = engine::Settings::instance();
  static const bool opened = settings.open(fuzz::scratchDir().string());
  (void)opened;

  const std::string_view key = kKeys[data[1] % std::size(kKeys)];
  const std::string_view value = fuzz::text(data + 2, size - 2);
  switch (data[0] % 3) {
    case 0: settings.setBool(key, !value.empty() && value[0] & 1); break;
    case 1: settings.setInt(key, asInt(value)); break;
    default: settings.setString(key, value); break;
  }
  for (std::string_view other : kKeys) {
    settings.getBool(other, true);
    settings.getInt(other, -1);
    settings.getString(other, "fallback");
  }
  return 0;
}
