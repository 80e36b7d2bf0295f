#include "content/kit/Model.h"
#include "content/kit/Palette.h"
#include "content/scenes/city/CityScene.h"
#include "game/behaviours/AutoScaler.h"
#include "game/tutorials/IdleTutorial.h"

using namespace engine;

namespace scenes {
namespace {

/// A gold ring on the ground round the stand that a hero goes to. The stand's own finger points down into it.
SceneObject& AddStandMarker(Scene& scene, const char* name) {
    SceneObject& marker = scene.Add(name).SetActive(false);
    SceneObject& ring = marker.AddChild("Ring", {0, 0.05f, 0});
    ring.Add<AutoScaler>()._maxScale = 1.12f;
    kit::Mesh(ring, kit::Torus(0.7f, 0.07f, 24, 5).Paint(palette::Gold).Glowing(0.6f),
              {.name = "Gold", .material = kit::Unlit(), .castShadows = false});
    return marker;
}

}  // namespace

void AddCityTutorial(CityScene& s) {
    IdleTutorial& tutorial = s.scene.Add("City Tutorial").Add<IdleTutorial>();
    tutorial.FirstStandPoint = AddStandMarker(s.scene, "First Stand Point");
    tutorial.SecondStandPoint = AddStandMarker(s.scene, "Second Stand Point");
}

}  // namespace scenes
