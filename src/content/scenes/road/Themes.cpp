/*
 * Reads the themes from their table and builds an environment and a camera for each. The
 * environment holds a fixed ground, a sun and a Surroundings component, which bakes the scenery
 * when first shown, then moves a fixed set of stretches round the traveller in a loop. While it is
 * enabled it also owns the global atmosphere, which it hands back on being disabled.
 */
#include "content/scenes/road/Themes.h"

#include "content/Measures.h"
#include "content/kit/Model.h"
#include "engine/jobs/Job.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/storage/Stores.h"
#include "game/core/NameTable.h"

using namespace engine;
using models::StretchCount;
using models::StretchLength;

namespace scenes {
namespace {

constexpr Named<const models::Scenery*> Sceneries[] = {
    {&models::Islands, "islands"},
    {&models::NeonCity, "neon city"},
    {&models::GlassCity, "glass city"},
    {&models::OldTown, "old town"},
};

struct ThemeTable {
    List<Theme> themes;

    void Fields(Archive& archive) { archive("themes", themes).Require(!themes.empty(), "themes", "must not be empty"); }
};

/// Sets the air and light of a theme for as long as it shows, and keeps its scenery round the traveller.
class Surroundings : public Component {
public:
    // A copy, since the scenery is modelled long after AddTheme has returned and the caller's list
    // may be gone by then.
    Theme theme;
    Ref<SceneObject> traveller;

private:
    // Modelled on first showing: most sittings see only one or two of the themes.
    void OnCreate() override {
        std::array<MeshPtr, StretchCount> meshes;
        // Each job writes only to its own slot, so no lock is needed. The scene objects are added
        // afterwards, one by one and in order, because OnLateFrame takes _stretches[i] to be
        // stretch i.
        ParallelFor(StretchCount, [&](int i) { meshes[i] = kit::Bake(theme.scenery->stretch(theme.colors, i)); });
        for (const MeshPtr& mesh : meshes) {
            _stretches.push_back(
                kit::Mesh(Object(), mesh, {.name = "Stretch", .material = kit::Matte(), .castShadows = false})
                    .Object());
        }
        const MaterialPtr beyondTheFog = Share(Material{.shading = Shading::Unlit, .fog = false});
        _horizon = kit::Mesh(Object(), theme.scenery->horizon(theme.colors),
                             {.name = "Horizon", .material = beyondTheFog, .castShadows = false})
                       .Object();
    }

    void OnEnable() override {
        Atmosphere& air = Use<Graphics>().atmosphere;
        _airBefore = air;
        air.fogStart = measures::FogStart;
        air.fogEnd = measures::FogEnd;
        air.skyFill = theme.shade;
        // Places everything at once, so that no stretch shows where it stood when the theme was
        // last on. It needs the objects from OnCreate.
        OnLateFrame();
    }

    // Puts back the whole atmosphere as OnEnable found it. When themes change, the old one must
    // therefore go off before the new one comes on, or it would overwrite the new air.
    void OnDisable() override { Use<Graphics>().atmosphere = _airBefore; }

    void OnLateFrame() override {
        constexpr float LoopLength = StretchCount * StretchLength;
        constexpr float Behind = StretchLength + 4;  // By then even its tallest tower has left the picture.
        constexpr float RiseLength = 24, RiseHeight = 16;
        const float z = traveller->Position().z;
        for (int i = 0; i < StretchCount; ++i) {
            // Runs from -Behind up to LoopLength - Behind. Stretch 0 stays at z 0 until the
            // traveller is more than Behind past it, then jumps one whole loop forward.
            const float ahead = Repeat(float(i) * StretchLength - z + Behind, LoopLength) - Behind;
            // It comes up from below, or its fog-coloured outline would pop in against the skyline.
            const float sunk = SmoothStep(InverseLerp(LoopLength - Behind - RiseLength, LoopLength - Behind, ahead));
            // At the far end a stretch lies 16 down, 12 nearer it is 8 down, and from 24 on it is
            // level. The traveller's world z is used as a local one, so the environment itself
            // must stay at the origin.
            _stretches[i]->SetLocalPosition({0, -RiseHeight * sunk, z + ahead});
        }
        _horizon->SetLocalPosition({0, 0, z});
    }

    List<Ref<SceneObject>> _stretches;
    Ref<SceneObject> _horizon;
    Atmosphere _airBefore;
};

void BuildEnvironment(SceneObject& root, const Theme& theme, SceneObject& traveller) {
    MeshRenderer& ground = root.Add<MeshRenderer>();
    // Sixteen quads at steps of 50 make a ground 800 long. It stays put, unlike the scenery.
    ground.mesh = kit::Bake(kit::Quad(400, 50).Move(0, theme.scenery->groundY, -25).Row(16, {0, 0, 50}));
    ground.castShadows = false;
    root.AddChild("Sun").SetLocalAngles(theme.sunAngles).Add<Light>().color = theme.sun;

    Surroundings& surroundings = root.Add<Surroundings>();
    surroundings.theme = theme;
    surroundings.traveller = traveller;
}

void BuildCamera(SceneObject& root, const Theme& theme) {
    Camera& camera = root.SetTag(std::string(Camera::MainTag)).Add<Camera>();
    camera.background = theme.sky;
    camera.skyHeight = 12;
    root.Add<CameraBrain>();
}

}  // namespace

void Theme::Fields(Archive& archive) {
    // The archive holds the scenery as a name. One that is not in Sceneries turns into a null
    // pointer, which the check below reports.
    std::string kind(FindName(Sceneries, scenery));
    archive("name", name)("scenery", kind)("sky", sky)("haze", colors.haze)("ground", colors.ground);
    archive("accent", colors.accent)("walls", colors.walls)("sun", sun)("shade", shade)("sunAngles", sunAngles);
    scenery = FindValue(Sceneries, kind).value_or(nullptr);
    archive.Require(scenery, "scenery", "is not a known landscape")
        .Require(!colors.walls.empty(), "walls", "must not be empty");
}

List<Theme> LoadThemes() {
    return LoadTable<ThemeTable>("themes").themes;
}

GameManager::ThemeData AddTheme(SceneObject& parent, const Theme& theme, SceneObject& traveller) {
    // Switched off before anything is added: Surroundings gets its theme and traveller only after
    // it has been added, and its OnCreate reads the theme.
    SceneObject& environment = parent.AddChild(theme.name).SetActive(false);
    SceneObject& camera = parent.AddChild(theme.name + " Camera").SetActive(false);
    BuildEnvironment(environment, theme, traveller);
    BuildCamera(camera, theme);
    return {.Environment = environment,
            .Camera = camera,
            .Material = Share(Material{.shading = Shading::Unlit, .color = theme.colors.ground}),
            .FogColor = theme.colors.haze};
}

}  // namespace scenes
