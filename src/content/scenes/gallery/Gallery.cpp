#include "content/scenes/gallery/Gallery.h"

#include "content/scenes/Pager.h"
#include "content/scenes/gallery/Pages.h"

namespace scenes {
namespace {

const Page Pages[] = {
    // clang-format off
    {"HEROES", BuildHandsPage},
    {"UPGRADES", BuildUpgradesPage},
    {"PRIZES", BuildPrizesPage},
    {"EFFECTS", BuildEffectsPage},
    {"INTERFACE", BuildInterfacePage},  // Stays last: its play script turns back one page to reach it.
    // clang-format on
};

}  // namespace

void BuildGallery(engine::Scene& scene) {
    AddPager(scene, Pages);
}

}  // namespace scenes
