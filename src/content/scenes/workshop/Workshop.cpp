/*
 * Keeps the table of workshop stations and hands it to BuildShowroom, which builds the scene from
 * it.
 */
#include "content/scenes/workshop/Workshop.h"

#include "content/scenes/workshop/Stations.h"

using namespace engine;

namespace scenes {
namespace {

// A row needs a title, an icon and a builder. Rows that stop there leave the two trailing vectors
// at Page's defaults.
const Page Stations[] = {
    {"MOTION", "🌀", BuildMotionStation},
    {"SPAWNER", "📦", BuildSpawnerStation},
    {"RUNNER", "🏃", BuildRunnerStation, {-0.4f, 8, -10}, {-0.4f, 0, 4}},
    {"CHARACTERS", "🎭", BuildCharacterStation, {0, 6, -10.5f}, {0, 0.3f, 0}},
    {"HANDS", "🖐", BuildHandStation, {0, 4.2f, -7}, {0, 0, 0.5f}},
    {"BEHAVIOURS", "🎠", BuildBehaviourStation},
    {"PANELS", "🪟", BuildPanelStation},
    {"EASING", "📈", BuildEasingStation},
    {"SOUNDS", "🔊", BuildSoundStation},
    {"RECORD", "💾", BuildRecordStation},
    {"SERVICES", "📡", BuildServiceStation, {0, 4.2f, -7}, {0, 0.6f, 0.5f}},
    {"UNLOCKS", "🎁", BuildUnlockStation},
    {"WAVES", "🌊", BuildWaveStation, {0, 9, -12.5f}, {0, 1.6f, 2}},
    {"SLICERS", "🍉", BuildSlicerStation, {0, 5.5f, -10.5f}, {0, 1.3f, 0.5f}},
    {"ITEMS", "🎒", BuildItemStation},
    {"PET TOOLS", "🐾", BuildPetStation, {0, 4.2f, -7}, {0, 0.8f, 0.5f}},
};

}  // namespace

void BuildWorkshop(Scene& scene) {
    // The array is passed whole with no separate count, so adding a row needs no change here.
    BuildShowroom(scene, Stations);
}

}  // namespace scenes
