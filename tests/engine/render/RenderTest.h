#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "support/EngineTest.h"

/// A small screen, seen by an orthographic camera so that one metre is ten pixels and the origin is in the middle.
class RenderTest : public EngineTest {
protected:
    static constexpr engine::Color Black{0, 0, 0}, White{}, Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

    RenderTest() {
        engine::Screen::SetSize({100, 100});
        camera->Object().SetPosition({0, 0, -10});
        camera->lens = {.orthographic = true, .orthographicSize = 5};
        camera->clear = engine::ClearMode::Color;
        camera->background = Black;
        camera->shadows = false;
    }

    /// A metre square that faces the camera.
    static engine::Mesh Square() {
        return {.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
                .uvs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
                .indexes = {0, 1, 2, 2, 1, 3}};
    }
    static engine::MaterialPtr Flat(engine::Color color, engine::Shading shading = engine::Shading::Unlit) {
        return Share(engine::Material{.shading = shading, .color = color});
    }

    template <class T>
    T& AddAt(engine::Vec3 position) {
        return engine::CreateObject().SetPosition(position).Add<T>();
    }
    engine::MeshRenderer& AddSquare(engine::Vec3 position, engine::MaterialPtr material) {
        auto& renderer = AddAt<engine::MeshRenderer>(position);
        renderer.mesh = square;
        renderer.materials = {std::move(material)};
        return renderer;
    }

    /// Runs a frame without GL.
    engine::FrameStats Cost() {
        graphics.mode = engine::DrawMode::PlanOnly;
        RunFrames();
        return graphics.Stats();
    }
    /// What is drawn now at that place in the world.
    engine::Vec3 Seen(engine::Vec3 point) {
        return graphics.Screenshot().Pixel(engine::Vec2(camera->WorldToScreenPoint(point))).ToVec4();
    }
    static auto Is(engine::Color color) { return IsNear(color.ToVec4(), 0.03f); }

    engine::Graphics& graphics = engine::Use<engine::Graphics>();
    engine::Ref<engine::Camera> camera = engine::CreateObject().Add<engine::Camera>();
    engine::MeshPtr square = Share(Square());
};
