/*
 * Measures text without drawing it, using fonts that are opened on first use and held in one shelf
 * shared by all calls. Widths come from SDL_ttf line by line, while the height follows from the
 * line count alone.
 */
#include "platform/text_metrics.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace engine::platform {
namespace {

// TTF_Init is counted, so our own Init/Quit pair leaves other users alone.
class FontShelf {
 public:
  ~FontShelf() {
    for (auto& [key, font] : fonts_) {
      if (font) TTF_CloseFont(font);
    }
    if (initialised_) TTF_Quit();
  }

  // Null when the file cannot be opened; a failure is remembered, not retried.
  TTF_Font* font(const std::string& file, int pointSize) {
    if (!initialised_) {
      // A failed start is not remembered, unlike a failed font: the next call tries again.
      if (TTF_Init() != 0) return nullptr;
      initialised_ = true;
    }
    const auto key = std::make_pair(file, pointSize);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) it = fonts_.emplace(key, TTF_OpenFont(file.c_str(), pointSize)).first;
    return it->second;
  }

 private:
  bool initialised_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace

std::optional<Size> measureText(const std::string& fontFile, int pointSize, std::string_view text) {
  static FontShelf shelf;
  TTF_Font* font = shelf.font(fontFile, pointSize);
  if (!font) return std::nullopt;
  int widest = 0;
  int lines = 0;
  std::size_t begin = 0;
  // The <= lets an empty last line count: "a\nb\n" has size 4, so begin runs 0, 2, 4 and gives
  // three lines. Empty text gives one line, so the height is never less than the font's.
  while (begin <= text.size()) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    const std::string line(text.substr(begin, end - begin));
    int w = 0, h = 0;
    // An empty line adds height but no width.
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    ++lines;
    begin = end + 1;
  }
  const int height = (lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
  return Size{double(widest), double(height)};
}

}  // namespace engine::platform
