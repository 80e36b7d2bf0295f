#pragma once

#include "engine/Physics.h"
#include "support/EngineTest.h"

/// A test with a few ready-made things to bump into each other.
class PhysicsTest : public EngineTest {
protected:
    using Vec3 = engine::Vec3;
    using Lines = std::vector<std::string>;

    struct Bump {
        Vec3 point, normal, relativeVelocity;
    };

    /// Writes down what its object hears: "Gate>Bullet" when the gate is entered, "Gate<Bullet" when it is left.
    struct Ear : engine::Component {
        Lines* heard = nullptr;
        std::vector<Bump> bumps;
        std::function<void(engine::Collider&)> onEnter;

        void Note(char sign, engine::Collider& other) {
            heard->push_back(Object().Name() + sign + other.Object().Name());
            if (sign == '>' && onEnter) onEnter(other);
        }
        void OnTriggerEnter(engine::Collider& other) override { Note('>', other); }
        void OnTriggerExit(engine::Collider& other) override { Note('<', other); }
        void OnCollisionExit(const engine::Collision& collision) override { Note('<', collision.other); }
        void OnCollisionEnter(const engine::Collision& collision) override {
            bumps.push_back({collision.point, collision.normal, collision.relativeVelocity});
            Note('>', collision.other);
        }
    };

    engine::SceneObject& Listener(std::string name, Vec3 position = {}) {
        engine::SceneObject& object = engine::CreateObject(std::move(name)).SetPosition(position);
        object.Add<Ear>().heard = &heard;
        return object;
    }

    engine::SceneObject& Solid(std::string name, Vec3 position = {}, Vec3 size = Vec3(1)) {
        engine::SceneObject& object = Listener(std::move(name), position);
        object.Add<engine::BoxCollider>().size = size;
        return object;
    }

    engine::SceneObject& Trigger(std::string name, Vec3 position = {}, Vec3 size = Vec3(1)) {
        engine::SceneObject& object = Solid(std::move(name), position, size);
        object.Get<engine::Collider>()->isTrigger = true;
        return object;
    }

    /// Its top is at height 0.
    engine::SceneObject& Ground() { return Solid("Ground", {0, -0.5f, 0}, {100, 1, 100}); }

    engine::RigidBody& Crate(Vec3 position, Vec3 size = Vec3(1)) {
        return Solid("Crate", position, size).Add<engine::RigidBody>();
    }

    /// Unit cubes at those centres, each with all six faces.
    static engine::MeshPtr Cubes(std::initializer_list<Vec3> centers) {
        engine::Mesh mesh;
        for (Vec3 center : centers) {
            for (int face = 0; face < 6; ++face) {
                Vec3 out, across;
                out[face % 3] = face < 3 ? 1 : -1;
                across[(face + 1) % 3] = 1;
                const Vec3 up = glm::cross(out, across);
                const auto first = uint32_t(mesh.positions.size());
                for (Vec3 corner : {-across - up, across - up, across + up, up - across})
                    mesh.positions.push_back(center + (out + corner) * 0.5f);
                for (uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indexes.push_back(first + corner);
            }
        }
        return Share(std::move(mesh));
    }

    /// Two pillars at x = -2 and x = 2, the second twice as tall, with nothing between them.
    engine::MeshCollider& Pillars(Vec3 position = {}) {
        auto& collider = Listener("Pillars", position).Add<engine::MeshCollider>();
        collider.mesh = Cubes({{-2, 0, 0}, {2, 0, 0}, {2, 1, 0}});
        return collider;
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) runtime->RunFrame(engine::Time::PhysicsStep + 1e-6f);
    }

    /// What has been heard since the last time.
    Lines Heard() { return std::exchange(heard, {}); }

    Lines heard;
};
