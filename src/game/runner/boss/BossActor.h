#pragma once

#include "engine/Core.h"

class VoxelBoss;

namespace Cubrix::VoxelObjects {
class DynamicVoxelObj;
}

/// The show that a boss puts on, which no rule reads: it rises as the row draws near, flinches at hits and keels over
/// when it is beaten. It moves its own object, which holds the parts and stands on its origin.
class BossActor : public engine::Component {
public:
    float height = 0;                            ///< How far it must sink to be out of sight.
    engine::Ref<engine::SceneObject> hitEffect;  ///< A template that removes itself.

private:
    enum class Act { Lurking, Standing, Wounded, Fallen };

    void OnCreate() override;
    void OnFrame() override;
    void Lurk();
    void Rise();
    void Flinch(const Cubrix::VoxelObjects::DynamicVoxelObj& part);
    void LosePiece(engine::SceneObject& island);
    void Tumble(engine::SceneObject& fragment, float radiansPerSecond);
    void Fall();

    engine::Ref<VoxelBoss> _boss;
    engine::Vec3 _home;
    Act _act = Act::Lurking;
    engine::Tween _recoil;
    engine::Generator _chance;
};
