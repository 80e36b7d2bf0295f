#include "content/scenes/Scenes.h"

#include "content/scenes/gallery/Gallery.h"

namespace scenes {

std::span<const Showcase> Showcases() {
    static const std::vector<Showcase> showcases = {
        {"gallery", "every model of the game, page by page", BuildGallery},
    };
    return showcases;
}

void Register() {}

}  // namespace scenes
