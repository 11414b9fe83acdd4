#pragma once
// How the game's art and font reach a renderer.
namespace engine {
class Renderer;
}

// Gives the renderer the generated art and the interface font; false when the font is missing.
bool PrepareRenderer(engine::Renderer& renderer);
