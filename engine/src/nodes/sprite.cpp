/*
 * Holds a texture and takes its content size from it, falling back to an empty size without one.
 * Every change ends in show; setImage and setTexture also report to the trace, while create and
 * setSceneImage do not.
 */
#include "engine/nodes/sprite.hpp"

#include "engine/base/trace.hpp"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5, 0.5}); }

Ptr<Sprite> Sprite::create(std::string_view image) {
  auto sprite = make<Sprite>();
  if (!image.empty()) sprite->setSceneImage(image);
  return sprite;
}

void Sprite::setImage(std::string_view image) {
  setSceneImage(image);
  trace::texture(name(), image);
}

void Sprite::setSceneImage(std::string_view image) {
  imageName_ = std::string(image);
  show(TextureCache::instance().addImage(image));
}

void Sprite::setTexture(Ptr<Texture> texture) {
  // Traced first, because the next line moves the pointer away.
  trace::texture(name(), texture ? std::string_view(texture->path()) : std::string_view());
  show(std::move(texture));
}

void Sprite::show(Ptr<Texture> texture) {
  texture_ = std::move(texture);
  setContentSize(texture_ ? Size{double(texture_->width()), double(texture_->height())} : Size{});
}

}  // namespace engine
