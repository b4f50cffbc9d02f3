#include "engine/nodes/sprite.hpp"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5, 0.5}); }

Ptr<Sprite> Sprite::create(std::string_view image) {
  auto sprite = make<Sprite>();
  if (!image.empty()) sprite->setImage(image);
  return sprite;
}

void Sprite::setImage(std::string_view image) {
  imageName_ = std::string(image);
  setTexture(TextureCache::instance().addImage(image));
}

void Sprite::setTexture(Ptr<Texture> texture) {
  texture_ = std::move(texture);
  setContentSize(texture_ ? Size{double(texture_->width()), double(texture_->height())} : Size{});
}

}  // namespace engine
