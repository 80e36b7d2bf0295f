#include "content/kit/Model.h"
#include "content/kit/Palette.h"
#include "content/scenes/city/CityScene.h"
#include "game/behaviours/AutoScaler.h"
#include "game/tutorials/IdleTutorial.h"

using namespace engine;

namespace scenes {
namespace {

/// A gold ring on the ground with a chevron over it, which the tutorial puts on the stand that a hero goes to.
SceneObject& AddStandMarker(Scene& scene, const char* name) {
    SceneObject& marker = scene.Add(name).SetActive(false);
    const kit::Shape ring = kit::Torus(0.7f, 0.07f, 24, 5).Paint(palette::Gold).Glowing(0.6f);
    kit::Mesh(marker, ring,
              {.name = "Ring", .position = {0, 0.05f, 0}, .material = kit::Unlit(), .castShadows = false});
    SceneObject& chevron = marker.AddChild("Chevron", {0, 2.4f, 0});
    chevron.Add<AutoScaler>()._maxScale = 1.2f;
    const kit::Shape arrow = kit::Cone(0.32f, 0.5f, 4).Turn(180, 0, 0).Paint(palette::Action).Glowing(0.4f);
    kit::Mesh(chevron, arrow, {.name = "Arrow", .castShadows = false});
    return marker;
}

}  // namespace

void AddCityTutorial(CityScene& s) {
    IdleTutorial& tutorial = s.scene.Add("City Tutorial").Add<IdleTutorial>();
    tutorial.FirstStandPoint = AddStandMarker(s.scene, "First Stand Point");
    tutorial.SecondStandPoint = AddStandMarker(s.scene, "Second Stand Point");
}

}  // namespace scenes
