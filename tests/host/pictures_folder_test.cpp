// Where the desktop puts photos: the pictures folder the desktop names.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "desktop_dirs.hpp"
#include "photo_gallery.hpp"

namespace {

namespace fs = std::filesystem;

TEST(PicturesFolder, IsTheOneTheUserDirectoriesName) {
  const struct {
    const char* userDirs;  // null: no such file
    const char* variable;  // XDG_PICTURES_DIR, null: unset
    const char* expected;  // below HOME when relative
  } cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, "Bilder"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"$HOME/My Pictures\"\n",
       nullptr, "My Pictures"},
      {"XDG_PICTURES_DIR=\"/srv/photos/\"\n", nullptr, "/srv/photos"},
      {"XDG_PICTURES_DIR=\"$HOME/One\"\nXDG_PICTURES_DIR=\"$HOME/Two\"\n", nullptr, "Two"},
      // The file wins over the variable, as with xdg-user-dir.
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/elsewhere", "Bilder"},
      {nullptr, "/elsewhere", "/elsewhere"},
      {nullptr, nullptr, "Pictures"},
      // Switched off (the home folder itself), relative, or broken: the fallback.
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr, "Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", nullptr, "Pictures"},
      {"XDG_PICTURES_DIR=\"Pictures2\"\n", nullptr, "Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/unclosed\n", nullptr, "Pictures"},
      {"#XDG_PICTURES_DIR=\"$HOME/Commented\"\n", nullptr, "Pictures"},
      {"XDG_PICTURES_DIR=\"$HOMEWORK\"\n", nullptr, "Pictures"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.userDirs ? c.userDirs : "(no file)");
    const ScopedDesktop desktop;
    if (c.userDirs) desktop.writeUserDirs(c.userDirs);
    if (c.variable) setenv("XDG_PICTURES_DIR", c.variable, 1);
    const fs::path expected = fs::path(c.expected).is_absolute() ? fs::path(c.expected) : desktop.home() / c.expected;
    EXPECT_EQ(host::picturesFolder(), expected / "Glimmora");
  }
}

TEST(PicturesFolder, ConfigFolderDefaultsToDotConfigAndNoHomeGivesNone) {
  const ScopedDesktop desktop;
  unsetenv("XDG_CONFIG_HOME");
  fs::create_directories(desktop.home() / ".config");
  std::ofstream(desktop.home() / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
  EXPECT_EQ(host::picturesFolder(), desktop.home() / "Fotos" / "Glimmora");
  unsetenv("HOME");
  EXPECT_EQ(host::picturesFolder(), fs::path());
}

}  // namespace
