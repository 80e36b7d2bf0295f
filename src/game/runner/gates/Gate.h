#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"
#include "engine/storage/Archive.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/GateEnumType.h"
#include "game/runner/fever/FeverParticles.h"

namespace engine {
class BoxCollider;
class Image;
class MeshRenderer;
class SpriteRenderer;
class Text;
class UiRect;
}  // namespace engine

class GateBarrier;
class ObstacleItem;

/// A hero that a hero gate can offer.
struct SuperheroGate {
    GateEnumType Superhero = GateEnumType::Weblin;
    engine::Sprite Sprite;
};

/// An element that an element gate can offer.
struct ElementGates {
    GateEnumType Element = GateEnumType::Fire;
    engine::Sprite Sprite;
};

/// How a gate that grows when shot grows, by what it pays: damage, fire rate or range, coins, or crystals.
struct GateGrowth {
    // Gates that count down never grow, and keep these.
    float perHit = 0;                 ///< For each bullet.
    float perBlast = 0;               ///< For a blast of TNT.
    engine::List<float> perFever{0};  ///< For its first fever shot, by fever level from 1.
    engine::List<float> starts;       ///< One is drawn as it leaves its pool; with none it keeps what it was given.

    void Fields(engine::Archive& archive) {
        archive("perHit", perHit)("perBlast", perBlast)("perFever", perFever)("starts", starts);
        archive.Require(!perFever.empty(), "perFever", "must hold a value for fever level 1 at least");
    }
};

/// A pane across the road that changes the row passing through it, and whose value bullets change beforehand.
/// Stat, coin and gift gates grow when shot. All others count down, and give nothing until they have reached 0.
class Gate : public engine::Component {
public:
    engine::Ref<engine::Text> _gateHeaderText;
    engine::Ref<engine::Text>
        _gateCountText;  ///< A stat gate's signed value, or the hits that a countdown still takes.
    engine::Ref<PoolableObject> _poolableObject;
    engine::Ref<engine::MeshRenderer> _glassMeshRenderer;  ///< None on a gate that keeps a colour of its own.
    engine::List<engine::Ref<engine::MeshRenderer>> _borderMeshRenderer;
    GateEnumType _gateTypes = GateEnumType::RandomDefault;
    engine::Ref<engine::UiRect> _indicator;  ///< Runs from local x -2, closed, to 2, open.
    engine::Ref<engine::SpriteRenderer> _greenGradient;
    engine::Ref<engine::Image> _iconImage;  ///< Child 1 of its parent is the "one more hand" badge.
    engine::Ref<engine::SceneObject> _obstacle;
    engine::List<engine::Ref<ObstacleItem>> _obstacleItems;             ///< In the order in which they fall.
    engine::List<SuperheroGate> _superheroGates;                        ///< In hero order.
    engine::List<ElementGates> _elementGates;                           ///< Fire, ice, lightning.
    engine::List<FeverParticles> _feverParticles;                       ///< Likewise.
    engine::List<engine::Ref<engine::SceneObject>> _objectsToBeClosed;  ///< Hidden by a fever hit.
    engine::Ref<engine::BoxCollider> _gateBoxCollider;
    GateEnumType _curentGateType = GateEnumType::RandomDefault;
    bool _rewardedGate = false;  ///< Passing costs a video or a ticket.
    engine::Ref<engine::SceneObject> _rewardedGateVideoIcon;
    engine::Ref<engine::SceneObject> _rewardedGateTicketIcon;
    int randomElementGateIndex = 0;
    int randomDefaultGateIndex = 0;  ///< What `RandomDefault` stands for: damage, fire rate or range.
    int barrierLevel = 0;
    engine::Ref<engine::Text> _gateCounterText;  ///< The value of a coin or gift gate.
    engine::List<int> _elementUnLockLevels;      ///< The level from which each element after fire is drawn.
    bool cpiAddWeaponHand = false;               ///< For marketing scenes: passing adds one hand of the gate's hero.
    engine::List<engine::Ref<engine::SceneObject>> _statIcons;  ///< Damage, fire rate, range.
    engine::Ref<engine::SceneObject> _passEffect;  ///< Template of what is left where the row went through.
    GateGrowth _growth;                            ///< Of the gates that grow when shot.

    float GateCount() const { return _gateCount; }
    bool _superheroGate() const;
    bool _elementGate() const { return IsElementGate(_gateTypes); }
    /// Its barrier stands, and keeps bullets and the row from it.
    bool IsBlocked() const;
    /// Its own kind, or the stat that it drew.
    GateEnumType ShownKind() const;

    /// Sets up a gate that has just left its pool. A value of 0 asks it to draw one.
    void SetValue(int value, GateEnumType type);
    void SetType(GateEnumType type);
    void SetBarrier();
    void SetMaterials();
    void RefreshIndicators();
    void DropAllPieces(engine::Vec3 explosionPosition);
    void OnHitFeverMode(const engine::SceneObject& other);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsCountdown() const;
    int DrawValue(GateEnumType type) const;
    void ChooseHero();
    void Prepare();
    void ResetParts();
    void ResetValue();
    void ChooseElement();
    void ShowIcon(const engine::Sprite& sprite, bool withBadge);
    void RefreshTexts();
    void Pulse();
    void ForgetBarrier();
    void ReturnBarrier();

    void OnBullet(engine::SceneObject& bullet);
    void ChipObstacle();
    void OnBlast(engine::Vec3 position);
    void Boost(float growth, engine::Vec3 from);
    void OnRow();
    bool GiveOwnReward();
    void GiveGifts();
    void AddOwnHand();
    void ChangeRow();

    float _gateCount = 0;
    float _gateMaxCount = 0;  ///< The value it started with.
    engine::Tween _scaleTween;
    bool _isGateGreen = true;
    bool _isPowerSet = false;
    bool didGateCountIncreased = false;  ///< Fever bullets change the value only once.
    bool _hasBarrier = false;
    engine::Ref<GateBarrier> _gateBarrier;
};
