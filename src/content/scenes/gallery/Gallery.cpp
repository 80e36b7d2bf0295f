#include "content/scenes/gallery/Gallery.h"

#include "content/scenes/Showroom.h"
#include "content/scenes/gallery/Pages.h"

namespace scenes {
namespace {

/// Far and steep, so that the rows of a grid come out much the same size.
constexpr engine::Vec3 Overhead{0, 11, -5};

/// The city's camera looks down from the low corner; far off through a narrow lens it is nearly without perspective.
constexpr engine::Vec3 CityTarget{0.9f, 0.4f, 0.9f};
constexpr engine::Vec3 CityEye = CityTarget + engine::Vec3(-25.5f, 31.9f, -25.5f);

const Page PetsPage{"PETS", "🐶", BuildPetsPage, {0, 13.5f, -9.2f}, {0, 0, 0.6f}};

const Page Pages[] = {
    // clang-format off
    {"KORVEL RUN", "🛣", BuildRoadPage, {-0.15f, 4.8f, -8}, {-0.15f, 1.2f, 4.6f}, 62, false},
    {"SHOTS", "🎯", BuildShotsPage, {0, 6, -8.6f}, {0, 0.3f, 0.75f}},
    {"HEROES", "🖐", BuildHandsPage, Overhead},
    {"UPGRADES", "💪", BuildUpgradesPage, Overhead},
    {"PRIZES", "🏆", BuildPrizesPage},
    {"EFFECTS", "✨", BuildEffectsPage, Overhead},
    {"GATES", "⛩", BuildGatesPage, {0, 13, -16.4f}, {0, 0.3f, -0.4f}},
    {"GATE CLIPS", "🎬", BuildGateClipsPage},
    {"BANDITS", "🥷", BuildHumansPage, {0, 7.5f, -9.5f}, {0, 0.5f, 0.6f}},
    {"FALLS", "💫", BuildFallsPage, {0, 7.5f, -9.5f}, {0, 0.5f, 0.6f}},
    {"FUEL", "🧊", BuildFuelPage, {-0.5f, 7.5f, -9}, {-0.5f, 1.5f, 3}, 56},
    {"FEVER", "🚀", BuildFeverPage, {0, 6.5f, -9.5f}, {0, 1.2f, 3.5f}, 56},
    {"BOSSES", "👹", BuildBossesPage, {0, 4, -18.3f}, {0, 3.75f, 0}, 30},
    {"OBSTACLES", "🚧", BuildObstaclesPage, {0, 10, -15}, {0, 0.5f, 0.4f}},
    {"RANGE", "🧨", BuildShootingRangePage, {0, 7.5f, -10.5f}, {0, 1.9f, 1}},
    {"CRYSTALS", "💎", BuildCrystalsPage, {0, 10.7f, -12.9f}, {0, 6, 0}},
    PetsPage,
    {"EVOLUTIONS", "🌱", BuildPetEvolutionsPage, {0, 7, -8.5f}, {0, 0.3f, 0.6f}},
    {"INTERFACE", "📱", BuildInterfacePage},
    {"PET ITEMS", "🎒", BuildItemsPage, {0, 12.5f, -12.5f}, {0, 0.3f, 1}},
    {"CARDS", "🃏", BuildCardsPage},
    {"CITY", "🏰", BuildCityPage, CityEye, CityTarget, 20},
    {"UMBRA CITY", "🌙", BuildUmbraCityPage, CityEye, CityTarget, 20},
    {"CITY GROUND", "🏝", BuildCityGroundPage, CityEye, CityTarget, 20},
    // clang-format on
};

}  // namespace

void BuildGallery(engine::Scene& scene) {
    BuildShowroom(scene, Pages);
}

void BuildPetShowcase(engine::Scene& scene) {
    BuildShowroom(scene, {&PetsPage, 1});
}

}  // namespace scenes
