#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// A picture. Its content size is the picture's size in points; the anchor is
// the centre. A picture that cannot be loaded leaves an empty sprite (size 0).
class Sprite : public Node {
 public:
  static Ptr<Sprite> create(std::string_view image = {});
  std::string_view className() const override { return "Sprite"; }

  // Swaps the picture by name and takes its size. Code that swaps a picture is
  // seen in the trace: a texture line with the sprite's name and image.
  void setImage(std::string_view image);
  // The same without a trace line, for the pictures a scene file gives: at
  // creation and from timeline keys.
  void setSceneImage(std::string_view image);
  const std::string& imageName() const { return imageName_; }
  Texture* texture() const { return texture_.get(); }
  // Shows a picture already decoded (the texture line names its path).
  void setTexture(Ptr<Texture> texture);
  // The whole picture over the content size, tinted by color().
  void draw(Renderer& renderer, const Affine& world, double opacity) override;

  Sprite();

 private:
  void show(Ptr<Texture> texture);

  std::string imageName_;
  Ptr<Texture> texture_;
};

}  // namespace engine
