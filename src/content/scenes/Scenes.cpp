#include "content/scenes/Scenes.h"

namespace scenes {

std::span<const Showcase> Showcases() {
    static const std::vector<Showcase> showcases = {};
    return showcases;
}

void Register() {}

}  // namespace scenes
