#pragma once

namespace engine {

class Renderer;
class Scene;

// Draws a running scene back to front; a fade draws the scene it shows under its
// colour. The tree must not change while it is drawn.
void drawScene(Renderer& renderer, Scene& scene);

}  // namespace engine
