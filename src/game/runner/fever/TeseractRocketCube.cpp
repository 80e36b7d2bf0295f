/*
 * Takes a loose cube through tweens and then moves it frame by frame. Explode detaches it for a
 * hop and a smaller bounce, GlideToBelt slides it sideways and reports it to the level manager,
 * and StartMoveForward lets OnFrame carry it until a gate sends it to its pool. SetMaterial also
 * stops the forward motion, so it belongs before Explode.
 */
#include "game/runner/fever/TeseractRocketCube.h"

#include "engine/physics/Collider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/runner/fever/FillHeight.h"

using namespace engine;

namespace {

constexpr float PaceOfTheRow = 1.7f;
constexpr float LeftmostX = -3.4f, RightmostX = 1.9f;
constexpr float BounceShare = 0.3f;  ///< Of the first hop's length, and of both hops' time.
constexpr float BounceHeight = 0.1f, RestSeconds = 0.3f;

float RandomAngle() {
    return float(Random::Range(0, 360));
}

}  // namespace

void TeseractRocketCube::OnCreate() {
    // Read once, so a later change of the default speed does not reach cubes already created.
    _moveSpeed = GameManager::Instance()._characterController->DefaultSpeed() * PaceOfTheRow;
}

void TeseractRocketCube::SetMaterial(const MaterialPtr& material) {
    _autoMoveForward = false;
    _meshRenderer->SetSharedMaterial(material);
    // Writing it would give each of hundreds of cubes a material of its own.
    if (material->GetFloat(FillHeight::Name) != FillHeight::Whole)
        _meshRenderer->SetFloat(FillHeight::Name, FillHeight::Whole);
}

void TeseractRocketCube::Explode(Vec3 origin) {
    // Detached first, so that the flight does not follow the slot or the rocket's scale.
    SceneObject& cube = Object().SetParent({});
    const Vec3 away = cube.Position() - origin;
    // A cube right at the origin has no direction to normalize; it gets a zero offset and comes
    // straight down.
    const Vec3 offset = (Length(away) > 0.00001f ? Normalized(away) : Vec3(0)) * Random::Range(1.5f, 3.0f);
    // The default of 0.75 gives 0.5 to 1 second. A duration of 0.25 or less could end up at zero
    // or below.
    const float seconds = _jumpDuration + Random::Range(-0.25f, 0.25f);
    const float height = _jumpPower + Random::Range(-0.25f, 0.45f);
    const Vec3 tumble{RandomAngle(), RandomAngle(), RandomAngle()};

    const auto onRoad = [this](Vec3 point) {
        return Vec3(Clamp(point.x, LeftmostX, RightmostX), _dropPointY, point.z);
    };
    const Vec3 landing = onRoad(cube.Position() + offset);
    // A flight of 1 second is split into 0.7 for the hop and 0.3 for the bounce. An offset of 2
    // units likewise bounces 0.6 further, unless the road's edge clamps it.
    const float hopSeconds = seconds * (1 - BounceShare), bounceSeconds = seconds * BounceShare;
    _flight = tween::Chain(cube)
                  .Then(tween::Jump(cube, landing, height, 1, hopSeconds).Eased(_easing))
                  .With(tween::Rotate(cube, tumble, hopSeconds, tween::Turn::Past360))
                  .Then(tween::Jump(cube, onRoad(landing + offset * BounceShare), BounceHeight, 1, bounceSeconds)
                            .Eased(_easing))
                  .With(tween::Rotate(cube, {}, bounceSeconds))
                  .OnComplete(this, &TeseractRocketCube::GlideToBelt);
}

void TeseractRocketCube::GlideToBelt() {
    // Keeps the present z, so the slide only goes across. The random spread stops the cubes from
    // lining up in one exact row.
    const Vec3 place{_magnetPointX + Random::Range(-0.5f, 0.5f), _dropPointY + Random::Range(-0.02f, 0.02f),
                     Position().z};
    _flight = tween::Move(Object(), place, _magnetDuration + Random::Range(-0.15f, 0.25f))
                  .Delayed(RestSeconds)
                  .Eased(Ease::InOutQuad)
                  .OnComplete(this, &TeseractRocketCube::StartMoveForward);
    LevelManager::Instance().AddTeseractCube(*this);
}

void TeseractRocketCube::OnFrame() {
    if (_autoMoveForward) Object().Move({0, 0, _moveSpeed * Time::Delta()});
}

void TeseractRocketCube::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Gate) SendToPool();
}

void TeseractRocketCube::SendToPool() {
    _autoMoveForward = false;
    if (!_poolableObject) _poolableObject = Get<PoolableObject>();
    _poolableObject->Destroy();
}
