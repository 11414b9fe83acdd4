/*
 * Connects a renderer to the game's own art and to the system's DejaVu font.
 */
#include "app/GameView.h"

#include <filesystem>
#include <iostream>

#include "content/art/Art.h"
#include "engine/render/Renderer.h"

bool PrepareRenderer(engine::Renderer& renderer) {
    // Images are made on request by name, so no picture files are needed.
    renderer.imageProvider = [](const std::string& name) { return content::MakeSprite(name); };
    // DejaVu covers Cyrillic; it is what fonts-dejavu-core installs.
    const char* regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const char* bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // The bold face is optional and passed as empty when it isn't installed; without the regular
    // one the renderer can still draw, only without texts.
    if (!renderer.SetFont(regular, std::filesystem::exists(bold) ? bold : "")) {
        std::cerr << "veldrake: the font " << regular << " is missing (install fonts-dejavu-core); texts won't show\n";
        return false;
    }
    return true;
}
