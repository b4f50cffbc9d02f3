#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/event/events.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/Music.hpp"

namespace game {

// One category of a grid: the button that opens it and the girl it dresses.
struct GridCategory {
  int girl = 0;
  std::string_view button;
};

// The grid categories of an activity's category rows, each with a girl and a button.
template <class Row, std::size_t N>
constexpr std::array<GridCategory, N> gridCategoriesOf(const std::array<Row, N>& rows) {
  std::array<GridCategory, N> out{};
  for (std::size_t c = 0; c < N; ++c) out[c] = {rows[c].girl, rows[c].button};
  return out;
}

// What an activity gives its grid.
struct GridTable {
  // Below the scene file's root: the grid, and its paging buttons below it.
  std::string_view grid = "grid";
  std::string_view nextButton;
  std::string_view prevButton;
  // Where each thumbnail of a page sits, in the grid's space; a page holds one
  // item a slot.
  std::span<const engine::Vec2> slots;
  int pages = 4;
  double thumbScale = 1;
  int thumbZ = 2;
  // The grid's z order among its siblings; none keeps the scene file's.
  int gridZ = -1;
  // Showing a page stops every sound effect.
  bool quietPages = false;
  // A girl switch shows the buttons of the girl on stage only; otherwise the
  // scene shows and hides them (a panel each girl brings in).
  bool showOnlyHerButtons = false;
  std::span<const GridCategory> categories;
  // The thumbnail picture of item (0-based) of category.
  std::string (*thumbnail)(int category, int item) = nullptr;
};

// The paged item grid of the make-up and the dress-up: a category button of
// the girl on stage opens its category on the current page (the page is kept
// from one category to the next); the paging buttons turn the pages round; a
// shown thumbnail is an item to pick. Thumbnails are named thumb1 to thumb12 by
// their item number within their category, so that scripts find the shown one.
class CategoryGrid {
 public:
  // Finds the grid, its paging buttons and the category buttons below root
  // and builds the thumbnails, closed; music outlives the grid. False when a
  // node is missing.
  bool build(engine::Node* root, const GridTable& table, Music& music);

  // From then on a category button answers (the activity's introduction is over).
  void enable() { enabled_ = true; }
  // The girl on stage; only her categories answer.
  void setGirl(int girl);
  int girl() const { return girl_; }

  // The category whose button is touched, of the girl on stage; -1 for none or
  // before enable().
  int categoryAt(const engine::Touch& touch) const;
  // Shows the current page of category.
  void open(int category);
  // Turns the page of the open grid when a paging button is touched; whether one was.
  bool page(const engine::Touch& touch);
  // The item of the open category whose shown thumbnail is touched; -1 for none.
  int itemAt(const engine::Touch& touch) const;
  // Hides every thumbnail, then the grid.
  void close();

  int category() const { return category_; }
  // The first thumbnail of the page shown, or null while the grid is shut.
  const engine::Node* firstShown() const;
  // The first category button of the girl on stage that is shown, or null.
  const engine::Node* firstButton() const;
  engine::Node* gridNode() const { return grid_.get(); }
  engine::Node* button(int category) const;

 private:
  void showPage();
  engine::Sprite* thumb(int category, int item) const;

  const GridTable* table_ = nullptr;
  Music* music_ = nullptr;
  engine::Weak<engine::Node> grid_, next_, prev_;
  std::vector<engine::Weak<engine::Node>> buttons_;
  // category * items per category + item.
  std::vector<engine::Weak<engine::Sprite>> thumbs_;
  int itemsPerCategory_ = 0;
  int category_ = 0;
  int page_ = 0;
  int girl_ = 0;
  bool enabled_ = false;
};

}  // namespace game
