#pragma once

namespace engine {

class Renderer;

// Draws what a frame shows: the director's running scene back to front (a fade
// draws the scene it shows under its colour), then, on the desktop, the pages
// of visible web views over it. The tree must not change while it is drawn.
void drawFrameContents(Renderer& renderer);

}  // namespace engine
