/*
 * Plays the runner by dragging a finger, a few frames per call. On the road it collects the
 * colliders ahead, gives each a worth, scores a fan of sideways positions against them and steers
 * to the best one. At a boss it probes the shape with rays instead, aims where the most is left,
 * and lets go. Nothing is remembered between calls, so each decision rests on the state of the
 * scene at that moment.
 */
#include "playtest/Pilot.h"

#include "content/Measures.h"
#include "engine/Physics.h"
#include "engine/core/App.h"
#include "engine/render/camera/Camera.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/motion/InputManager.h"
#include "game/runner/Layers.h"
#include "game/runner/fever/FeverGate.h"
#include "game/runner/fever/TeseractRocket.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/gates/Gate.h"
#include "game/runner/obstacles/Truck.h"
#include "game/runner/player/Player.h"
#include "game/runner/targets/Human.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float SightDistance = 16;
// Doubles as the mark of a gap: BestLine, Score and PilotIntoGap find gaps by comparing with
// exactly this value, so no other kind of thing may be given it.
constexpr float Deadly = -1000;
constexpr float RowReach = measures::RowColliderWidth / 2;
// Fractions of the window, turned into a point by Driver::PointAt.
constexpr Vec2 FingerRest{0.5f, 0.7f};

/// Something on the road ahead, and what it is worth to be in line with it.
struct Sighting {
    Bounds bounds;
    float distance;
    float worth;
};

/// About how many bullets will hit something before the row gets there.
float HitsOnTheWay(Player& row, float distance) {
    // Bullets count only within range, and at most four weapons are counted. FireRate is used as
    // seconds per shot: with 2 weapons, 1 second and a rate of 0.5, the result is 2 * (2 + 0.5) =
    // 5 hits.
    const float seconds = std::min(distance, row.Range()) / measures::RunSpeed;
    return float(std::min(row.WeaponCount(), 4)) * (seconds / row.FireRate() + 0.5f);
}

float WorthOf(const Gate& gate, float hits) {
    if (gate._rewardedGate) return -20;  // It would start a video.
    // The other heroes' slots are empty.
    if (const auto hero = HeroOf(gate._gateTypes)) return int(*hero) == DataManager::Instance().WeaponIndex ? 4 : -20;
    // Shots raise the count of a gate that is not blocked, so a gate at -5 with 8 hits on the way
    // is worth 3. The clamp keeps one huge number from drowning out everything else on the road.
    if (IsStatGate(gate._gateTypes)) return Clamp(gate.GateCount() + (gate.IsBlocked() ? 0 : hits), -15, 15);
    if (gate._gateTypes == GateEnumType::Coin || gate._gateTypes == GateEnumType::GiftBox) return 10;
    // For the remaining types a high count is a cost: with 5 hits expected, a count of 11 makes
    // the gate worth just 4, while 10 still earns the full value.
    if (gate.GateCount() > 2 * hits) return 4;
    return gate._gateTypes == GateEnumType::AddWeapon ? 60 : 20;
}

// The order matters: the gap's layer is tested before any component, and a collider that belongs
// to a gate is judged as that gate. What matches nothing falls through to a mild 2.
float WorthOf(const Collider& collider, Player& row, float distance) {
    if (collider.Layer() == Layers::Gap) return Deadly;
    if (const Ref<Gate> gate = collider.GetInParent<Gate>()) return WorthOf(*gate, HitsOnTheWay(row, distance));
    if (const Ref<FeverGate> gate = collider.Get<FeverGate>())
        return 30 * float(gate->_feverLevel);  // Only open ones show.
    if (collider.Get<TeseractRocket>()) return 30;
    // People pay when they are shot, and cost when they are run into.
    if (collider.Get<Human>() || collider.Get<Truck>()) return distance > 2.5f ? 1 : -3;
    return 2;
}

List<Sighting> LookAhead(Player& row) {
    constexpr LayerMask Notable =
        MaskOf(Layers::Gap, Layers::Gate, Layers::DefaultCollision, Layers::Charge, Layers::Money, Layers::Gem);
    // The shift of 0.5 and the extra 1 of length belong together: the box ends SightDistance ahead
    // and starts 1 behind the row, so that things alongside it still count.
    const Vec3 center(0, measures::RoadY, row.Position().z + SightDistance / 2 - 0.5f);
    List<Sighting> seen;
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(center, {measures::RoadWidth, 4, SightDistance + 1}, {}, Notable)) {
        const Bounds bounds = collider->WorldBounds();
        // Zero for what the row has already reached, which keeps the divisor in Score at 4 or
        // more.
        const float distance = std::max(bounds.min.z - row.Position().z, 0.0f);
        seen.push_back({bounds, distance, WorthOf(*collider, row, distance)});
    }
    return seen;
}

float Score(const List<Sighting>& seen, float from, float to) {
    // Tiny costs that decide only when little else does. The pull to the middle is twice the cost
    // of moving, so on an empty road a row at x = 1 goes back: 0 scores -0.001 and staying scores
    // -0.002.
    float score = -0.001f * std::abs(to - from) - 0.002f * std::abs(to);
    for (const Sighting& thing : seen) {
        // A wide berth for what harms, and squarely into what helps.
        const float margin = thing.worth < 0 ? RowReach + 0.2f : 0;
        const float left = thing.bounds.min.x - margin, right = thing.bounds.max.x + margin;
        const bool inLine = to >= left && to <= right;
        const bool beside = from < thing.bounds.min.x - RowReach || from > thing.bounds.max.x + RowReach;
        // Steering to the far side of a near gap would pass through it, even though the target
        // itself is clear. That costs the full worth, but only when the row is not already within
        // the gap's width.
        const bool crossesGap = thing.worth == Deadly && beside && thing.distance < 3 &&
                                std::min(from, to) < thing.bounds.Center().x &&
                                std::max(from, to) > thing.bounds.Center().x;
        const float offCenter = std::abs(to - thing.bounds.Center().x) / std::max(right - left, 0.1f);
        // Worth fades with the square of the distance and by a quarter at the edge of the span: a
        // worth of 10 dead ahead gives 10 / 25 = 0.4 at distance 3 and 2.5 at distance 0.
        if (inLine || crossesGap)
            score += thing.worth * (inLine ? 1 - offCenter / 2 : 1) / ((2 + thing.distance) * (2 + thing.distance));
    }
    return score;
}

bool IsPastTheLine(const Player& row) {
    const Ref<FinishRoad> finish = FinishRoad::instance;
    return finish && finish->Object().IsActive() && row.Position().z > finish->Position().z + measures::FinishLineZ;
}

float BestLine(Player& row, Steering steering) {
    if (IsPastTheLine(row)) return 0;  // A swerve among the tanks would end the run.
    constexpr int Lines = 12;          // On either side of the middle.
    List<Sighting> seen = LookAhead(row);
    // Only gaps are left to score, so the small costs in Score bring the row to the middle
    // whenever no gap is in the way.
    if (steering == Steering::Straight)
        std::erase_if(seen, [](const Sighting& thing) { return thing.worth != Deadly; });
    float best = 0, bestScore = -Infinity;
    for (int line = -Lines; line <= Lines; ++line) {
        const float x = measures::RowSteerX * float(line) / Lines, score = Score(seen, row.Position().x, x);
        // Twenty-five positions are tried from left to right, and a tie keeps the one further
        // left.
        if (score > bestScore) std::tie(best, bestScore) = std::pair(x, score);
    }
    return best;
}

void SteerTowards(Driver& driver, Player& row, float x) {
    constexpr float Urgency = 9, TopSpeed = 7;
    // Full speed until 7 / 9 of a unit from the target, then slower in proportion, so that the row
    // settles instead of swinging past: 0.5 away gives 4.5.
    const float speed = Clamp((x - row.Position().x) * Urgency, -TopSpeed, TopSpeed);
    const Vec2 drag(speed / row.Get<CharacterController>()->LeftRightSpeed * InputManager::Instance().SensitivityX, 0);
    // Steering depends on the finger's movement, not on its place, so a finger about to leave the
    // window can be set down again at rest and drag on from there.
    if (!driver.IsPressing() || !Rect{{}, Screen::Size()}.Contains(driver.Pointer() + drag))
        driver.Press(Driver::PointAt(FingerRest));
    driver.Move(driver.Pointer() + drag, 0);
}

void Follow(Driver& driver, Player& row, float line) {
    // The run can end between two frames, hence the check before each one. The line stays fixed
    // while the drag is worked out anew from the row's position.
    for (int frame = 0; frame < 6 && GameManager::Instance().IsGameInProgress(); ++frame)
        SteerTowards(driver, row, line);
}

/// A place on the boss's front, and how much of it there is behind that.
struct Spot {
    Vec3 point;
    float depth;
};

List<Spot> SurveyBoss(const Player& row) {
    constexpr int Steps = 24;
    constexpr float BeyondTheBoss = 60;
    List<Spot> spots;
    for (int i = 0; i < Steps * Steps; ++i) {
        // One ray through the centre of each cell of a 24 by 24 grid over the screen; the half
        // keeps the rays off the window's edges.
        const Ray ray =
            Camera::Main()->ScreenPointToRay(Screen::Size() * (Vec2(i % Steps, i / Steps) + 0.5f) / float(Steps));
        const auto front = Physics::Raycast(ray, Infinity, row.layermask);
        if (!front) continue;
        // A second ray comes back from 60 units behind the front hit and finds the rear surface.
        // If it travels 55, the boss is 5 deep there. Holes in between are not subtracted.
        const auto back = Physics::Raycast({front->point + ray.direction * BeyondTheBoss, -ray.direction},
                                           BeyondTheBoss, row.layermask);
        spots.push_back({front->point, back ? BeyondTheBoss - back->distance : 0});
    }
    return spots;
}

/// Where the most of the boss is left to hit.
Vec3 ThickOfTheBoss(const Player& row) {
    constexpr float CraterRadius = 6;
    const List<Spot> spots = SurveyBoss(row);
    const auto bulk = [&](const Spot& spot) {
        float sum = 0;
        for (const Spot& other : spots) sum += Distance(spot.point, other.point) < CraterRadius ? other.depth : 0;
        // The spot's own depth multiplies the depth around it, so a place with nothing behind it
        // scores 0 even in the middle of a thick region.
        return sum * spot.depth;
    };
    // The empty case must come first, because std::ranges::max needs at least one element.
    return spots.empty() ? row.bossHitPos : std::ranges::max(spots, {}, bulk).point;
}

void ShootAtBoss(Driver& driver, const Player& row) {
    driver.Release();
    driver.Wait(0.5f);
    if (!row.canAim) return;
    // Chosen once, in world space, before the press. Only its place on the screen is worked out
    // again during the zoom, so the finger follows a fixed point.
    const Vec3 target = ThickOfTheBoss(row);
    const auto onScreen = [&] { return Vec2(Camera::Main()->WorldToScreenPoint(target)); };
    driver.Press(onScreen());
    // The view zooms in on the press, and the crosshair takes a moment to settle.
    for (int look = 0; look < 12; ++look) driver.Move(onScreen(), 0.1f);
    driver.Release();
}

}  // namespace

void PilotRun(Driver& driver, Steering steering) {
    Player& row = *GameManager::Instance().Player;
    if (row.reachedBoss) return ShootAtBoss(driver, row);
    Follow(driver, row, BestLine(row, steering));
}

void PilotIntoGap(Driver& driver) {
    Player& row = *GameManager::Instance().Player;
    const List<Sighting> seen = LookAhead(row);
    // The first in the order that the overlap query returned, not necessarily the nearest. The
    // pointer leads into `seen`, which therefore has to outlive its use below.
    const Sighting* gap = seen.Find([](const Sighting& thing) { return thing.worth == Deadly; });
    gap ? Follow(driver, row, gap->bounds.Center().x) : PilotRun(driver, Steering::Sensible);
}

}  // namespace playtest
