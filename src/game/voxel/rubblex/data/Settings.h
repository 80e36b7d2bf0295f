#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Rubblex {

/// A value that several objects may have in common, as those made from the models of one file do. A copy of it is a
/// value of its own, so that tuning the copy of a template leaves the template alone.
template <class T>
class Shared {
public:
    Shared(T value = {}) : _value(std::make_shared<T>(std::move(value))) {}
    Shared(const Shared& source) : _value(std::make_shared<T>(*source._value)) {}
    /// From now on both are the same value.
    Shared& operator=(const Shared&) = default;

    T& operator*() const { return *_value; }
    T* operator->() const { return _value.get(); }

private:
    std::shared_ptr<T> _value;
};

/// How hard a hit must be, and what it does.
struct DestructionGeneralSettings {
    float minCollisionMag = 0.35f;    ///< A strength up to this does nothing.
    float collisionStrength = 30;     ///< Voxels for each unit of strength.
    float collisionForce = 0.1f;      ///< The impulse that a piece gets along the hit's normal.
    float explosionForce = 25;        ///< On precomputed fragments.
    float explosionDistance = 10;     ///< Its radius in the world.
    bool physicsOnCollision = false;  ///< The first hit makes the whole object a body.
    float maxVoxelDistance = 10;      ///< From the hit: cells for voxels, world units for precomputed fragments.
};

/// The sounds that suit an object. It plays none itself: they are for whoever listens to its events.
struct DestructionSoundSettings {
    std::vector<std::string> collisionClip{"Destruction1"};
    float soundVolumeScale = 100;  ///< Per cent.
};

/// The voxels in a loose fragment of random size.
struct DestructionFragmentNRSettings {
    int minFragmentSize = 2;
    int maxFragmentSize = 10;  ///< Never reached.
};

/// The voxels in a loose fragment whose size follows the hit.
struct DestructionFragmentRSettings {
    float relativeFragmentScale = 0.5f;  ///< For each unit of strength.
};

/// How precomputed fragments are cut and chosen.
struct DestructionPreFragmentSettings {
    bool useJobFragmentation = true;
    /// In cells. The larger they are, the fewer a hit releases, also of those that come from a file.
    float fragSphereRadiusMin = 2, fragSphereRadiusMax = 5;
};

}  // namespace Rubblex
