/*
 * Turns hits into cubes that leave an ordered list of slots, while a height value in the outer
 * mesh's material follows the layer reached. GetHit empties slots from the front of the list;
 * after the last one StartRefill grows the inner mesh, and Fill then recolours everything and
 * makes the slots active again. Touching the player shrinks the rocket and sends it to its pool.
 */
#include "game/runner/fever/TeseractRocket.h"

#include <span>

#include "engine/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/data/DataManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/fever/FillHeight.h"
#include "game/runner/fever/TeseractDamageText.h"
#include "game/runner/fever/TeseractRocketCubeHolder.h"

using namespace engine;

namespace {

using Holder = Ref<TeseractRocketCubeHolder>;

constexpr int FirstLevelDamage = 20, BlastDamage = 40;
constexpr int HighestSlot = 25;
constexpr float RefillSeconds = 0.25f, ShrinkSeconds = 0.5f;

float HeightOf(const Holder& slot) {
    return slot->Object().LocalPosition().y;
}

}  // namespace

void TeseractRocket::OnCreate() {
    // The parent is what StartRefill scales, so its small size is kept here for Fill to restore.
    _innerMeshStartScale = _innerMesh->Object().Parent()->LocalScale();
}

void TeseractRocket::OnEnable() {
    FreeCubes();
    Object().SetLocalScale(FullScale);
    Fill(0);
}

void TeseractRocket::OnDisable() {
    _refill.Kill();
    _shrink.Kill();
}

void TeseractRocket::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Bullet) {
        const Ref<Bullet> bullet = other.Get<Bullet>();
        if (!bullet) return;
        bullet->OnHit();
        GetHit(int(bullet->Damage));
        SoundManager::Play(&SoundManager::TeseractBulletHit);
    } else if (other.Layer() == Layers::Player) {
        // No hit may land while the rocket shrinks, as it could start a refill that turns the
        // collider on again.
        _collider->SetEnabled(false);
        _shrink = tween::Scale(Object(), 0.0f, ShrinkSeconds).OnComplete(this, &TeseractRocket::SendToPool);
    } else if (other.Layer() == Layers::TNT) {
        GetHit(BlastDamage);
    }
}

void TeseractRocket::GetHit(int damage) {
    // Slots go in order, so those that are left are the end of the list.
    const auto isGone = [](const Holder& slot) { return !slot->Object().IsActiveSelf(); };
    // This is a binary search, so it is right only while every inactive slot comes before every
    // active one. With 30 of 100 slots gone, `left` holds the last 70.
    const std::span left(std::ranges::partition_point(_cubes, isGone), _cubes.end());
    const int asked = DataManager::Instance().Level == 1 ? FirstLevelDamage : damage;
    const int count = std::min(asked, int(left.size()));
    // Also keeps `left[count - 1]` below from being read at -1.
    if (count <= 0) return;

    const Vec3 origin = _origin->Position();
    // The height of the last slot to go, cut to a whole number and capped. A slot at 18 gives 18,
    // and the material gets 18 + 13 = 31.
    const auto lowestY = float(std::min(HighestSlot, int(HeightOf(left[count - 1]))));
    for (const Holder& slot : left.first(count)) slot->SpawnCube(origin, true);
    // What remains of the layer just reached is called without `animate`, so those slots stay
    // active and count in the next hit. The list runs downwards, so the first lower slot ends the
    // search.
    for (const Holder& slot : left.subspan(count)) {
        if (HeightOf(slot) < lowestY) break;
        if (HeightOf(slot) == lowestY) slot->SpawnCube(origin, false);
    }
    _outerMesh->SetFloat(FillHeight::Name, lowestY + FillHeight::RocketFloor);

    if (count == int(left.size())) return StartRefill();
    // The first slot this hit emptied is inactive by now, but still has its position.
    const Vec3 position = left.front()->Position();
    // The label is pooled and may be serving another rocket, which is why the block is checked and
    // not just the reference.
    if (!_number || !_number->IsShowingFor(Object()))
        _number =
            LevelManager::Instance().GetOrAddPool(_damageTextPrefab->Object()).Get(position).Get<TeseractDamageText>();
    _number->SetText(count, position, Object());
}

void TeseractRocket::StartRefill() {
    _outerMesh->Object().SetActive(false);
    // Stays off until Fill, so no hit can reach the empty rocket.
    _collider->SetEnabled(false);
    _refill = tween::Scale(*_innerMesh->Object().Parent(), 1.0f, RefillSeconds).OnComplete(this, [this] {
        Fill(_colorCount + 1);
    });
}

// The inner mesh already wore the colours of `colorCount` while it grew, so the outer mesh takes
// over in the same ones.
void TeseractRocket::Fill(int colorCount) {
    _colorCount = colorCount;
    _outerMesh->Object().SetActive(true);
    _innerMesh->Object().Parent()->SetLocalScale(_innerMeshStartScale);
    SetCubesColor();
    SetWholeMeshColors();
    _collider->SetEnabled(true);
}

void TeseractRocket::SendToPool() {
    // Cubes standing in the slots have a pool of their own and leave before the rocket does.
    FreeCubes();
    _poolableObject->Destroy();
}

void TeseractRocket::FreeCubes() {
    for (const Holder& slot : _cubes) slot->FreeCube();
}

void TeseractRocket::OrderCubes() {
    std::ranges::sort(_cubes, {}, [](const Holder& slot) {
        const Vec3 place = slot->Position();
        return std::tuple(-place.y, place.z, place.x);
    });
}

std::array<MaterialPtr, TeseractRocket::Bands> TeseractRocket::GetColorList(int startIndex) const {
    std::array<MaterialPtr, Bands> colors;
    // Wraps round the palette: a start of 4 picks materials 1, 2 and 0. The list needs at least
    // `Bands` entries.
    for (int i = 0; i < Bands; ++i) colors[i] = _rocketMaterials[(startIndex + i) % Bands];
    return colors;
}

void TeseractRocket::SetCubesColor() {
    const auto colors = GetColorList(_colorCount);
    for (int band = 0; band < Bands; ++band)
        for (const Holder& slot : _colorPartsList[band].CubeHolders) slot->SetMaterial(colors[band]);
}

void TeseractRocket::SetWholeMeshColors() {
    const auto present = GetColorList(_colorCount), next = GetColorList(_colorCount + 1);
    for (int i = 0; i < Bands; ++i) {
        _outerMesh->SetSharedMaterial(present[BandOfMaterial[i]], i);
        _innerMesh->SetSharedMaterial(next[BandOfMaterial[i]], i);
    }
}
