/*
 * Ties scene numbers and showcase names to the functions that build them. `Showcases` hands out a
 * fixed table, while `Register` applies the layer matrix and files three builders under their
 * numbers. Neither calls a builder: both only pass functions on, so a scene is built when it is
 * opened by its number or its row's `build` is called.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/CrowdTrial.h"
#include "content/scenes/LayerMatrix.h"
#include "content/scenes/LoadingScreen.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/city/CityScene.h"
#include "content/scenes/gallery/Gallery.h"
#include "content/scenes/marketing/AdArea.h"
#include "content/scenes/marketing/AdBots.h"
#include "content/scenes/marketing/AdGates.h"
#include "content/scenes/marketing/AdStudio.h"
#include "content/scenes/marketing/IdlePrototype.h"
#include "content/scenes/voxels/VoxelShowcase.h"
#include "content/scenes/workshop/BoardBench.h"
#include "content/scenes/workshop/Workshop.h"

namespace scenes {

// A row's `build` is a plain function pointer, so a builder must take the scene alone; a lambda
// that captures something would not convert.
std::span<const Showcase> Showcases() {
    static const std::vector<Showcase> showcases = {
        {"gallery", "every model of the game, page by page", BuildGallery},
        {"crowds", "six hands at the fastest rate among full crowds, hero by hero", BuildCrowdTrial},
        {"workshop", "what normal play never uses, station by station", BuildWorkshop},
        {"voxels", "every way of breaking voxels, station by station", BuildVoxelShowcase},
        {"board", "the merge board with endless coins, where a tap raises a crystal", BuildBoardBench},
        {"pets", "every pet at every evolution, in whatever the items' catalogue has first for each slot but the coat",
         BuildPetShowcase},
        {"city", "a full city and the start of the second, with buildings of both looks", BuildCityShowcase},
        {"ad-gates", "an advertisement: counting and upgrade gates, then a fever of lobbed shots until a brute strikes",
         BuildAdGates},
        {"ad-studio", "the studio of the advertising videos: a hand to dress, a line-up, a shelf, the cheat keys",
         BuildAdStudio},
        {"idle-prototype", "the older idle battle with its own row, roster and runner, which never wins",
         BuildIdlePrototype},
        {"ad-bots", "a snake of spider bots that gates grow and cut, steered by dragging", BuildAdBots},
        {"ad-bot-mix", "the bot army led by five rows of heroes", BuildAdBotMix},
        {"ad-area", "a hero hand on a city square shoots people who run past and climb a tower", BuildAdArea},
    };
    // The span only points into the vector. That is static, built on the first call and constant
    // after it, so callers may keep the span.
    return showcases;
}

void Register() {
    ApplyLayerMatrix();
    engine::Scenes::Register(0, BuildLoadingScene);
    // The lambda is needed because `BuildRunnerScene` has a second parameter, and its default is
    // lost when a function is passed by pointer. Here `finish` stays empty and is skipped.
    engine::Scenes::Register(GameManager::RunnerSceneIndex, [](engine::Scene& scene) { BuildRunnerScene(scene); });
    engine::Scenes::Register(GameManager::CitySceneIndex, BuildCityScene);
}

}  // namespace scenes
