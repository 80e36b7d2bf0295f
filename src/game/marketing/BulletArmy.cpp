/*
 * Runs an army of bullets that gates widen, lengthen or shrink, and that ends by charging the
 * boss. The first row is a hidden leader whose container records the path, and the rows behind
 * follow that recorder. Triggers drive the rest: a gate changes the rows, the prize stops the row
 * and starts the aiming countdown, and the finish line makes the boss jump. `Charge` can come
 * before the countdown ends or from it, counts once, and calls the boss's `Finale` when the last
 * bullet lands.
 */
#include "game/marketing/BulletArmy.h"

#include "engine/Physics.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/ui/Text.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/marketing/Boss.h"
#include "game/marketing/CpiSettings.h"
#include "game/marketing/GateArmy.h"
#include "game/marketing/PositionRecorder.h"
#include "game/marketing/Row.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/HandRotationFollower.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

using namespace engine;
using Marketing::Row;

namespace {

/// Metres: the charge's spread round its point and, at the end of the count, its height on the monster; how far ahead
/// of a gate the count starts to rise and how far past it it stays up; and how quickly it rises, a second.
constexpr float ChargeScatter = 1.2f, ChargeHeight = 4.5f, CountLiftAhead = 4.5f, CountPassed = 0.5f,
                CountLiftRate = 10;

}  // namespace

// Counts active bullets only, which leaves out the hidden leader's.
int BulletArmy::_bulletCount() const {
    int shown = 0;
    for (const BulletRow& row : _rows) {
        for (const Ref<SceneObject>& bullet : row.Bullets) shown += bullet && bullet->IsActive() ? 1 : 0;
    }
    return shown;
}

SceneObject& BulletArmy::TakeBullet() {
    return LevelManager::Instance().GetOrAddPool(_bullet).Get(Position());
}

void BulletArmy::Remove(SceneObject& bullet) {
    // The particle comes first, while the bullet still has its position. The tweens are killed
    // before the bullet goes back, or an old one could go on moving it after the pool hands it out
    // again.
    SpawnDestroyParticle(bullet);
    tween::Kill(bullet);
    bullet.Get<PoolableObject>()->Destroy();
}

void BulletArmy::SpawnDestroyParticle(const SceneObject& bullet) {
    LevelManager::Instance().GetOrAddPool(_destroyParticle).Get(bullet.Position() + Vec3(0, 1.5f, 0));
}

// The recorder lives on the leader's container, so it is null once a length gate has taken that
// row too.
Ref<PositionRecorder> BulletArmy::Recorder() const {
    return _rows.empty() ? Ref<PositionRecorder>() : _rows.front().Container->Get<PositionRecorder>();
}

void BulletArmy::OnFirstFrame() {
    BulletRow leader{.Container = Object().AddChild("Leader Row")};
    PositionRecorder& recorder = leader.Container->Add<PositionRecorder>();
    recorder.SetMaxHistory(_positionRecorderMaxHistory);
    recorder.SetZOffset(_bulletSize.z);
    recorder.SetDeltaTimeMultiplier(_positionRecorderDeltaTimeMultiplier);

    // The leader stays hidden: it only lays the path that the rows behind it follow.
    SceneObject& first = TakeBullet().SetParent(leader.Container, Keep::Local).SetLocalPosition({});
    leader.Bullets.push_back(first.SetActive(false));
    _rows.push_back(std::move(leader));
    // The leader already holds one bullet, so one column fewer is added. New rows copy the width
    // of the last row, and so the leader's bullets set the first width.
    Run(IncreaseWidth(_startCount - 1));
}

Sequence BulletArmy::IncreaseWidth(int columns) {
    // The containers are copied because `_rows` can grow or shrink while this waits between rows,
    // which would break a loop over the list itself.
    const List<Ref<SceneObject>> containers = [&] {
        List<Ref<SceneObject>> all;
        for (const BulletRow& row : _rows) all.push_back(row.Container);
        return all;
    }();
    for (const Ref<SceneObject>& container : containers) {
        // A row that a length gate took away meanwhile is passed over.
        const auto row = std::ranges::find(_rows, container, &BulletRow::Container);
        if (row != _rows.end()) {
            const bool isLeader = row == _rows.begin();
            for (int c = 0; c < columns; ++c) {
                // New bullets slide out from the middle one. A row that a width gate has emptied
                // still knows its depth and starts from there.
                const Vec3 start = row->Bullets.empty() ? Vec3(0, 0, row->depth) : row->Bullets[0]->LocalPosition();
                SceneObject& bullet = TakeBullet().SetParent(row->Container, Keep::Local).SetLocalPosition(start);
                if (isLeader) bullet.SetActive(false);
                const int n = int(row->Bullets.size());
                // Columns are laid out alternately to both sides: with 1 bullet there the next
                // goes one width to the right, with 2 one to the left, with 3 two to the right.
                const float step = _bulletSize.x * std::ceil(float(n) / 2);
                tween::MoveLocalX(bullet, n % 2 == 1 ? step : -step, _widthAnimationDuration);
                row->Bullets.push_back(bullet);
            }
        }
        // The pause lets the widening run back through the army row by row.
        for (int frame = 0; frame < _rowFrameDelay; ++frame) co_await EndOfFrame();
    }
}

void BulletArmy::DecreaseWidth(int columns) {
    for (BulletRow& row : _rows) {
        for (int c = 0; c < columns && !row.Bullets.empty(); ++c) {
            // The last bullet is the outermost, so the rest stay centred and the next width gate
            // fills the same place. Rows left empty stay in the list.
            const Ref<SceneObject> bullet = row.Bullets.back();
            row.Bullets.pop_back();
            if (bullet) Remove(*bullet);
        }
    }
}

Sequence BulletArmy::IncreaseLength(int rows) {
    // Once the leader has gone there is no path left to follow.
    const Ref<PositionRecorder> recorder = Recorder();
    if (!recorder) co_return;
    // A copy, since `push_back` below may move the list's elements and leave a reference dangling.
    const BulletRow tail = _rows.back();
    for (int i = 1; i <= rows; ++i) {
        // Depths count back from the tail: with a tail at -2 and a bullet length of 1, three new
        // rows go to -3, -4 and -5.
        BulletRow row{.Container = CreateObject("Army Row"), .depth = tail.depth - _bulletSize.z * float(i)};
        recorder->AddBodyPart(*row.Container);
        for (const Ref<SceneObject>& copied : tail.Bullets) {
            // From the depth that the last row slides to, so that a gate that comes while it still slides stacks too.
            const Vec3 at(copied->LocalPosition().x, copied->LocalPosition().y, tail.depth);
            SceneObject& bullet = TakeBullet().SetParent(row.Container, Keep::Local).SetLocalPosition(at);
            bullet.SetActive(true);
            tween::MoveLocalZ(bullet, row.depth, _lengthAnimationDuration);
            row.Bullets.push_back(bullet);
        }
        _rows.push_back(std::move(row));
    }
    co_return;
}

void BulletArmy::DecreaseLength(int rows) {
    // Fetched before the loop, which may remove the leader that holds it.
    const Ref<PositionRecorder> recorder = Recorder();
    // Rows go from the back. A gate that takes more than there are empties the list, leader
    // included, and later length gates then add nothing.
    for (int r = 0; r < rows && !_rows.empty(); ++r) {
        BulletRow& row = _rows.back();
        for (const Ref<SceneObject>& bullet : row.Bullets) {
            if (bullet) Remove(*bullet);
        }
        row.Container->SetActive(false);
        if (recorder) recorder->RemoveBodyPart(*row.Container);
        _rows.pop_back();
    }
}

void BulletArmy::OnFrame() {
    if (_countText) _countText->text = std::to_string(_bulletCount());
    if (!_vCam) return;
    float& fieldOfView = _vCam->lens.fieldOfView;
    const float goal = BaseFieldOfView + _vCamFovMuliplier * float(_rows.size());
    // Closes a share of the gap each frame. The clamp to 1 keeps a long frame from overshooting
    // the goal.
    fieldOfView += (goal - fieldOfView) * std::clamp(Time::Delta() * _vCamDeltaMuliplier, 0.0f, 1.0f);
}

void BulletArmy::OnTriggerEnter(Collider& other) {
    switch (other.Layer()) {
        case Layers::Gate: {
            if (const Ref<GateArmy> gate = other.GetInParent<GateArmy>()) {
                const bool length = gate->GateType == GateArmy::GateArmyType::Length;
                // A gain is run as a sequence, since widening spreads over frames; a loss happens
                // at once, and a count of 0 changes nothing.
                if (gate->Count > 0) Run(length ? IncreaseLength(gate->Count) : IncreaseWidth(gate->Count));
                if (gate->Count < 0) length ? DecreaseLength(-gate->Count) : DecreaseWidth(-gate->Count);
                // The gate goes as soon as it is used, so that it does not count again.
                gate->Object().Destroy();
            } else {
                other.Object().Destroy();
            }
            return;
        }
        case Layers::FinishWeapon: return ReachPrize();
        case Layers::FinishLine: return CrossFinishLine();
    }
}

void BulletArmy::ReachPrize() {
    Player& row = Row();
    row.CharacterController()->SetMovement(false);
    row.reachedBoss = true;
    if (const Ref<CpiSettings> settings = CpiSettings::instance) {
        SetActive(settings->taptoShootObj, true);
        SetActive(settings->inputCont, false);
    }
    // Without a timer there is no fire and no countdown here, so the charge has to be started from
    // elsewhere.
    if (!row.Timer) return;
    row.Timer->SetActive(true);
    Run(StartFire());
    // Rounded up, so that 6.2 s left reads "7s" and the label reaches "0s" only at the end.
    const auto show = [label = row.Timer->GetInChildren<Text>()](float left) {
        if (label) label->text = FormatNumber(std::ceil(left), "0") + "s";
    };
    // A player who has not let go by the end of the count sees the army charge all the same.
    tween::Value(*this, Boss::CountdownSeconds, 0, Boss::CountdownSeconds, show)
        .Eased(Ease::Linear)
        .OnComplete(this, [this] {
            Row().StopFire();
            SetActive(Row().Timer, false);
            // Does nothing if the player has already sent the army off, as `Charge` runs once.
            if (Boss::instance) Charge(Boss::instance->Position() + Vec3(0, ChargeHeight, 0));
        });
}

void BulletArmy::Charge(Vec3 target) {
    if (_charged) return;
    _charged = true;
    Row().StopFire();
    if (const Ref<Text> count = _countText) count->Object().SetActive(false);

    float last = 0;
    for (int r = 0; r < int(_rows.size()); ++r) {
        // The rows leave one after another. The leader at index 0 is hidden and sends nothing, so
        // the first visible row starts after one `_chargeRowSeconds`.
        const float delay = _chargeRowSeconds * float(r);
        for (const Ref<SceneObject>& shown : _rows[r].Bullets) {
            if (!shown || !shown->IsActive()) continue;
            // Taken out of its row, so that the row's own movement no longer carries it along.
            SceneObject& bullet = shown->SetParent({});
            const Vec3 spot = target + Vec3(Random::Range(-ChargeScatter, ChargeScatter),
                                            Random::Range(-ChargeScatter, ChargeScatter), 0);
            tween::Move(bullet, spot, _chargeSeconds)
                .Delayed(delay)
                .Eased(Ease::InQuad)
                .OnComplete(this, [this, bullet = Ref<SceneObject>(bullet)] {
                    if (!bullet) return;
                    if (Boss::instance) Boss::instance->screenShakeFeedback.Play();
                    Remove(*bullet);
                });
            // Ends up as the time at which the last bullet lands. With no visible bullet it stays
            // 0, and the finale follows without a flight.
            last = std::max(last, delay + _chargeSeconds);
        }
        // Only the hidden leader's bullets stay in their row; the rest have gone to the charge.
        if (r > 0) _rows[r].Bullets.clear();
    }
    Schedule(last, [] {
        if (Boss::instance) Boss::instance->Finale();
    });
}

void BulletArmy::CrossFinishLine() {
    if (!BossManager::instance) return;
    Player& row = Row();
    SetActive(row.finishBossCam, true);
    if (row.handRotationFollower) {
        row.handRotationFollower->SetEnabled(true);
        row.handRotationFollower->_lookAtPoint = {0, 0, 100};
    }
    if (CpiSettings::instance) {
        // With the settings present the row goes on at a speed of 8 with its fire stopped.
        row.StopFire();
        row.CharacterController()->ForwardSpeed = 8;
    }
    row.StopFire();
    if (Boss::instance) {
        // The row learns of its boss before the boss leaps to its fighting place.
        row.finishBoss = Boss::instance;
        Boss::instance->Jump();
    }
}

Sequence BulletArmy::StartFire() {
    // The hands are gathered a frame later, from everything under the army's parent.
    co_await NextFrame();
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) co_return;
    const List<Ref<Hand>> hands = parent->GetAllInChildren<Hand>();
    // Neighbouring hands get opposite flags: hands 0 and 2 get true, 1 and 3 false.
    for (int i = 0; i < int(hands.size()); ++i) hands[i]->Fire(Row().FireRate(), i % 2 == 0);
}
