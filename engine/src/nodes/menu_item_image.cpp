/*
 * Shows one of two centred sprites as a button and runs a call-back when activated. The normal
 * picture alone sets the item's size. select, unselect and setEnabled all go through showSelected,
 * which decides the visible sprite, while activate depends only on the enabled flag and the
 * call-back.
 */
#include "engine/nodes/menu_item_image.hpp"

#include "engine/base/trace.hpp"

namespace engine {

Ptr<MenuItemImage> MenuItemImage::create(std::string_view normalImage, std::string_view selectedImage,
                                         Callback onActivate) {
  auto item = make<MenuItemImage>();
  item->placeNormal(normalImage);
  item->placeSelected(selectedImage);
  item->onActivate_ = std::move(onActivate);
  return item;
}

MenuItemImage::MenuItemImage() : normal_(make<Sprite>()), selected_(make<Sprite>()) {
  setAnchorPoint({0.5, 0.5});
  addChild(normal_);
  addChild(selected_);
  selected_->setVisible(false);
}

void MenuItemImage::centre(Sprite& picture) const {
  const Size size = contentSize();
  picture.setPosition(size.width / 2, size.height / 2);
}

// Reports the change to the trace, which create avoids by calling placeNormal directly.
void MenuItemImage::setNormalImage(std::string_view image) {
  placeNormal(image);
  trace::texture(name(), image);
}

void MenuItemImage::setSelectedImage(std::string_view image) {
  placeSelected(image);
  trace::texture(name(), image);
}

void MenuItemImage::placeNormal(std::string_view image) {
  normal_->setSceneImage(image);
  // The size comes first because centre reads it. The selected picture is moved as well, since its
  // middle depends on the same size: 100 x 40 puts both at (50, 20).
  setContentSize(normal_->contentSize());
  centre(*normal_);
  centre(*selected_);
}

void MenuItemImage::placeSelected(std::string_view image) {
  selected_->setSceneImage(image);
  centre(*selected_);
}

void MenuItemImage::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) unselect();
}

void MenuItemImage::showSelected(bool selected) {
  // Records the request even when there is no selected picture to show.
  isSelected_ = selected;
  // A missing selected picture keeps the normal one on show.
  const bool swap = selected && selected_->texture();
  normal_->setVisible(!swap);
  selected_->setVisible(swap);
}

void MenuItemImage::select() {
  if (enabled_) showSelected(true);
}

void MenuItemImage::unselect() { showSelected(false); }

void MenuItemImage::activate() {
  if (!enabled_ || !onActivate_) return;
  // The call-back may drop the last reference to this item, or replace itself.
  const Ptr<MenuItemImage> keep(this);
  const Callback fn = onActivate_;
  fn(this);
}

}  // namespace engine
