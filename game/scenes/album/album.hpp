#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/event/events.hpp"
#include "engine/nodes/label.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "game/foundation/Animations.hpp"
#include "game/foundation/Music.hpp"

namespace game {

// The album of the photos taken (PhotoAlbum.hpp), newest first, six to a page:
// thumbnails named albumPhoto1, albumPhoto2, … by their place in the album,
// "prev" and "next" to page, a tap on a thumbnail shows that photo large, and
// a tap on the large photo or "back" goes back to its page, and "delete" takes
// the large one out of the album once a grown-up has answered the parent
// gate. "close" takes the popup away. While it is up it claims every touch, so nothing below answers.
class album : public Animations, public Music {
 public:
  static constexpr int kPerPage = 6;

  // menu (may be null) is disabled and hidden; neither it nor layer is owned.
  // Null when the popup cannot be built.
  static engine::Ptr<album> createAlbum(engine::Menu* menu, engine::Layer* layer);
  std::string_view className() const override { return "album"; }
  bool init(engine::Menu* menu, engine::Layer* layer);

 private:
  bool touchBegan(const engine::Touch& touch);
  // Page page of the photos, in the frames; the first when there are none.
  void showPage(int page);
  void showLarge(int index);
  // Behind the parent gate: the photo shown large leaves the album, and its page shows again.
  void deleteShown();
  void close();

  std::vector<std::string> photos;
  int page = 0;
  // The photo shown large, by its place in photos; -1 while the page is shown.
  int shown = -1;
  // Owned by the popup's node tree.
  std::array<engine::Weak<engine::Node>, kPerPage> frames;
  std::array<engine::Weak<engine::Sprite>, kPerPage> thumbs;
  engine::Weak<engine::Node> closeButton, prevButton, nextButton, backButton, deleteButton, largeFrame,
      emptyNote;
  engine::Weak<engine::Sprite> largePhoto;
  engine::Weak<engine::Label> pageLabel;
};

}  // namespace game
