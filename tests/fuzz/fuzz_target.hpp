#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/log.hpp"

// Every fuzz target defines this one entry: libFuzzer calls it with generated
// inputs, replay_main.cpp with the files of the target's corpus. It must take
// any bytes without crashing, hanging or leaking.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Log lines cost more than most inputs; a fuzzer reads crashes, not logs.
inline void quietOnce() {
  static const bool done = (engine::setLogQuiet(true), true);
  (void)done;
}

// A folder of the process's own for files a target writes, removed at exit.
inline const std::filesystem::path& scratchDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmora-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(scratchDir(), ec);
    });
    return std::filesystem::path(pattern);
  }();
  return dir;
}

}  // namespace fuzz
