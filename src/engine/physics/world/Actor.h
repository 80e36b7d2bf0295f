#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <variant>

#include "engine/physics/geometry/Bullet.h"
#include "engine/physics/world/Presence.h"

namespace engine::physics {

/// One object in Bullet's world, shaped by colliders. They are described to it anew each step, and it disturbs Bullet
/// only for what has changed. Actors are kept and used again, so that their memory is too.
class Actor {
public:
    Actor();
    Actor(const Actor&) = delete;

    btRigidBody& Body() { return _body; }
    static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }
    /// The place in this step's list of the collider that Bullet knows as child `index`.
    uint32_t PresenceOf(int index) const { return _parts[size_t(index) < _partCount ? index : 0]->presence; }

    /// Room for that many colliders, made ahead.
    void ReserveParts(size_t count);
    /// Takes it out of the world, ready for another use.
    void Retire(btDiscreteDynamicsWorld& world);

protected:
    /// What `CommitParts` had to do.
    enum class Change { None, Resized, Rebuilt };

    void BeginParts() { _partCount = 0; }
    /// `local` is the collider's volume in the space of the actor's object.
    void AddPart(const Presence& presence, uint32_t index, const Volume& local, const Settings& settings);
    /// After a rebuild the actor is out of the world until `Join`.
    Change CommitParts(btDiscreteDynamicsWorld& world);
    void Join(btDiscreteDynamicsWorld& world);

    btRigidBody _body;
    btTransform _massFrame;  ///< Bullet's frame, which is at the centre of mass, in the space of the object.

private:
    struct Part {
        uint32_t presence = 0;
        uint64_t serial = 0;
        LayerMask layer = 0, meets = 0;
        Volume volume;
        CollisionMeshPtr mesh;  ///< Kept for as long as Bullet may look at it.
        std::variant<btEmptyShape, btBoxShape, btSphereShape, btCapsuleShape, CoreShape, btScaledBvhTriangleMeshShape>
            storage;

        btCollisionShape& Shape();
        void BuildShape();
    };

    void ArrangeParts();
    void Leave(btDiscreteDynamicsWorld& world);

    std::vector<std::unique_ptr<Part>> _parts;  ///< Never shrinks; Bullet points into them.
    size_t _partCount = 0, _committedCount = 0;
    Change _change = Change::Rebuilt;
    btEmptyShape _nothing;
    btCompoundShape _compound{false};
};

/// A solid collider that physics does not move, for as long as a dynamic body is near it.
class FixedActor : public Actor {
public:
    void Update(const Presence& presence, uint32_t index, const Settings& settings, btDiscreteDynamicsWorld& world);

    Collider* collider = nullptr;
    int64_t neededAtStep = 0;
    int64_t updatedAtStep = 0;
};

}  // namespace engine::physics
