#pragma once

#include "engine/Core.h"

namespace engine {
class ParticleSystem;
}

/// One shard of a crystal. Once loose it rides the belt to the fever gate, which knows it by its layer.
class CrystalPiece : public engine::Component {
public:
    bool autoMoveForward = false;
    float moveSpeed = 0;  ///< Units a second.

private:
    void OnFrame() override;
};

/// A cluster of shards, of which every bullet knocks one loose.
class Crystal : public engine::Component {
public:
    engine::List<engine::Ref<CrystalPiece>> _crystalPieces;  ///< In the order in which they come loose.
    engine::Ref<engine::SceneObject> _emptyParent;           ///< Holds the loose ones, clear of the crystal's pulse.
    engine::Ref<engine::ParticleSystem> _hitEffect;          ///< May be none.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Pulse();
    void KnockLoose(CrystalPiece& piece);

    engine::List<engine::Vec3> _crystalPieceStartPosList;
    engine::List<float> _crystalPieceStartScaleList;
    engine::Vec3 _restScale{1};
    engine::Tween _scaleTween;
    int _hitCount = 0;  ///< The index of the next piece.
    bool _allPiecesSent = false;
};
