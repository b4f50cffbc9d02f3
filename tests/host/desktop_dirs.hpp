#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/scenario.hpp"

// A desktop user of the test's own: HOME and XDG_CONFIG_HOME point into a
// fresh directory and XDG_PICTURES_DIR is unset, all put back when this goes.
class ScopedDesktop {
 public:
  ScopedDesktop() {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
      const char* value = getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("HOME", home().c_str(), 1);
    setenv("XDG_CONFIG_HOME", config().c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
  }
  ~ScopedDesktop() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  ScopedDesktop(const ScopedDesktop&) = delete;
  ScopedDesktop& operator=(const ScopedDesktop&) = delete;

  std::filesystem::path home() const { return dir_.path() / "home"; }
  std::filesystem::path config() const { return dir_.path() / "config"; }

  // Writes the user directories file that the desktop keeps in the config folder.
  void writeUserDirs(const std::string& text) const {
    std::filesystem::create_directories(config());
    std::ofstream(config() / "user-dirs.dirs") << text;
  }

 private:
  scenario::TempDir dir_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
