/*
 * Keeps a flat list of thumbnail sprites, all children of one grid node, and pages through it by
 * changing visibility only. build must come first, since the other methods read the table it
 * stores. category_ and page_ pick the sprites that showPage reveals, while girl_ and enabled_
 * decide which category buttons answer. Touch queries return indices and leave it to the scene to
 * act on them; page is the exception and turns the page itself.
 */
#include "game/scenes/grid/CategoryGrid.hpp"

#include "engine/render/texture.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/Hits.hpp"

namespace game {

using namespace engine;

bool CategoryGrid::build(Node* root, const GridTable& table, Music& music) {
  // Only the address is kept, so the table must outlive the grid.
  table_ = &table;
  music_ = &music;
  Node* grid = findNode(root, table.grid);
  if (!grid) return false;
  grid_ = grid;
  if (table.gridZ >= 0) grid->setLocalZOrder(table.gridZ);
  next_ = findNode(grid, table.nextButton);
  prev_ = findNode(grid, table.prevButton);
  bool complete = next_ && prev_;
  for (const GridCategory& row : table.categories) {
    Node* button = findNode(root, row.button);
    complete = complete && button;
    // A missing button is stored as null, so that positions in buttons_ still match category
    // numbers.
    buttons_.emplace_back(button);
  }

  const int slots = static_cast<int>(table.slots.size());
  itemsPerCategory_ = slots * table.pages;
  const int categories = static_cast<int>(table.categories.size());
  // The thumbnails decode side by side while the grid is built.
  std::vector<std::string> pictures;
  // The table's thumbnail function is called unchecked and defaults to null, so a table with
  // categories and slots must set it.
  for (int c = 0; c < categories; ++c) {
    for (int n = 0; n < itemsPerCategory_; ++n) pictures.push_back(table.thumbnail(c, n));
  }
  TextureCache::instance().prefetch(pictures);
  for (int c = 0; c < categories; ++c) {
    for (int n = 0; n < itemsPerCategory_; ++n) {
      Ptr<Sprite> thumb = Sprite::create(table.thumbnail(c, n));
      thumb->setName("thumb" + std::to_string(n + 1));
      // Items of different pages share slots: with 3 slots, item 7 sits in slot 1 of page 2.
      thumb->setPosition(table.slots[static_cast<std::size_t>(n % slots)]);
      thumb->setTag(n);
      if (table.thumbScale != 1) thumb->setScale(table.thumbScale);
      thumbs_.emplace_back(thumb.get());
      grid->addChild(thumb, table.thumbZ);
    }
  }
  close();
  setGirl(0);
  return complete;
}

// Changes neither the open category nor the grid's visibility; a caller that switches girls closes
// the grid itself.
void CategoryGrid::setGirl(int girl) {
  girl_ = girl;
  if (!table_->showOnlyHerButtons) return;
  for (std::size_t c = 0; c < buttons_.size(); ++c) {
    if (Node* b = buttons_[c].get()) b->setVisible(table_->categories[c].girl == girl);
  }
}

int CategoryGrid::categoryAt(const Touch& touch) const {
  if (!enabled_) return -1;
  for (std::size_t c = 0; c < buttons_.size(); ++c) {
    if (table_->categories[c].girl == girl_ && buttonTouched(buttons_[c].get(), touch)) return static_cast<int>(c);
  }
  return -1;
}

void CategoryGrid::open(int category) {
  category_ = category;
  showPage();
}

bool CategoryGrid::page(const Touch& touch) {
  int step = 0;
  if (buttonTouched(next_.get(), touch)) {
    step = 1;
  } else if (buttonTouched(prev_.get(), touch)) {
    // Going back is a step of pages - 1, which avoids a negative remainder: from page 0 of 4, (0 +
    // 3) % 4 = 3.
    step = table_->pages - 1;
  }
  if (step == 0) return false;
  page_ = (page_ + step) % table_->pages;
  showPage();
  return true;
}

// Goes through the items of all pages and relies on hidden thumbnails not counting as touched. The
// result is the number within the category, not the slot.
int CategoryGrid::itemAt(const Touch& touch) const {
  for (int n = 0; n < itemsPerCategory_; ++n) {
    if (buttonTouched(thumb(category_, n), touch)) return n;
  }
  return -1;
}

void CategoryGrid::close() {
  for (const Weak<Sprite>& t : thumbs_) {
    if (Sprite* sprite = t.get()) sprite->setVisible(false);
  }
  if (Node* grid = grid_.get()) grid->setVisible(false);
}

Node* CategoryGrid::button(int category) const {
  if (category < 0 || category >= static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<std::size_t>(category)].get();
}

void CategoryGrid::showPage() {
  // Hides everything first, so thumbnails of the previous page or category do not stay visible
  // under the new ones.
  close();
  if (Node* grid = grid_.get()) grid->setVisible(true);
  if (table_->quietPages) music_->stopAllEffect();
  const int slots = static_cast<int>(table_->slots.size());
  for (int s = 0; s < slots; ++s) {
    // With 3 slots, page 2 shows items 6, 7 and 8.
    if (Sprite* t = thumb(category_, page_ * slots + s)) t->setVisible(true);
  }
}

const Node* CategoryGrid::firstShown() const {
  const Node* grid = grid_.get();
  if (!grid || !grid->isVisible()) return nullptr;
  return thumb(category_, page_ * static_cast<int>(table_->slots.size()));
}

const Node* CategoryGrid::firstButton() const {
  for (std::size_t c = 0; c < buttons_.size(); ++c) {
    const Node* b = buttons_[c].get();
    // Checks the whole tree, because a button can be visible itself while the panel above it is
    // hidden.
    if (table_->categories[c].girl == girl_ && b && b->isVisibleInTree()) return b;
  }
  return nullptr;
}

Sprite* CategoryGrid::thumb(int category, int item) const {
  // With 12 items a category, item 5 of category 2 is at 29. Item must stay below
  // itemsPerCategory_, or the index runs into the next category; past the end of the list the
  // result is null.
  const std::size_t at = static_cast<std::size_t>(category * itemsPerCategory_ + item);
  return at < thumbs_.size() ? thumbs_[at].get() : nullptr;
}

}  // namespace game
