/*
 * Knocks one piece off the crystal for each bullet and puts them all back when the crystal is
 * enabled again. OnCreate records how the pieces rest and OnEnable restores them by the same
 * index, so the list must not change in between. A loose piece jumps aside, changes parent on
 * landing and from then on moves itself.
 */
#include "game/runner/obstacles/Crystal.h"
#include "game/core/tweening/TweenExtension.h"

#include "engine/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"

using namespace engine;

void CrystalPiece::OnFrame() {
    if (autoMoveForward) Object().Move(axis::Forward * moveSpeed * Time::Delta());
}

void Crystal::OnCreate() {
    _restScale = Object().LocalScale();
    _crystalPieceStartPosList.clear();
    _crystalPieceStartScaleList.clear();
    for (const Ref<CrystalPiece>& piece : _crystalPieces) {
        _crystalPieceStartPosList.push_back(piece->Object().LocalPosition());
        // Only x is kept, so a piece comes back with the same scale on all axes.
        _crystalPieceStartScaleList.push_back(piece->Object().LocalScale().x);
    }
}

void Crystal::OnEnable() {
    _allPiecesSent = false;
    _hitCount = 0;
    for (int i = 0; i < _crystalPieces.Count(); ++i) {
        _crystalPieces[i]->autoMoveForward = false;
        SceneObject& piece = _crystalPieces[i]->Object();
        // A jump still under way would otherwise finish after the reset, take the piece away again
        // and set it moving.
        tween::Kill(piece);
        piece.SetParent(Object(), Keep::Local).SetActive(true);
        piece.SetLocalPosition(_crystalPieceStartPosList[i]).SetLocalScale(_crystalPieceStartScaleList[i]);
    }
}

void Crystal::OnTriggerEnter(Collider& other) {
    const Ref<Bullet> bullet = other.Get<Bullet>();
    if (other.Layer() != Layers::Bullet || !bullet || _allPiecesSent) return;
    bullet->OnHit();
    Pulse();
    KnockLoose(*_crystalPieces[_hitCount]);
    // With 3 pieces the hits take indices 0, 1 and 2. The third sets the flag and leaves the index
    // at 2, and later bullets are ignored.
    _allPiecesSent = _hitCount == _crystalPieces.Count() - 1;
    if (!_allPiecesSent) ++_hitCount;
}

void Crystal::Pulse() {
    _scaleTween.Kill();
    _scaleTween = TweenExtension::Pulse(Object(), _restScale, 1.1f, 0.1f);
    if (_hitEffect) _hitEffect->Play();
    SoundManager::Play(&SoundManager::TeseractBulletHit);
}

void Crystal::KnockLoose(CrystalPiece& piece) {
    constexpr float BeltX = -3;
    const Vec3 from = piece.Position();
    tween::Jump(piece.Object(), {BeltX, from.y, from.z}, 2, 1, 0.5f).OnComplete(this, [this, &piece] {
        piece.Object().SetParent(_emptyParent);
        piece.autoMoveForward = true;
    });
}
