#include "game/marketing/GateValeuOverrider.h"

#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/motion/AutoMover.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/marketing/HandGateCPI.h"
#include "game/marketing/HandUpgradeGateCPI.h"
#include "game/runner/player/Player.h"
#include "game/runner/targets/HumanGroup.h"

using namespace engine;

namespace {

/// Crowds and gates wait this long after the start, so that the run is under way when they come.
constexpr int SettleMilliseconds = 1000;

/// The spare copies that a pool keeps out of sight are none of the course, though they are inactive objects of the
/// scene: a crowd placed in the scene founds its pool, with a spare, as soon as it is shown.
bool IsPoolSpare(SceneObject& object) {
    if (object.IsActiveSelf() || object.Parent() || !object.Get<PoolableObject>()) return false;
    const List<Ref<SceneObject>>& spares = LevelManager::Instance().GetOrAddPool(object).FreeInstances;
    return std::ranges::find(spares, Ref(&object)) != spares.end();
}

/// Every one in the scene, shown or not, from the start of the road on; those level with each other keep the order
/// found.
template <class T>
List<Ref<T>> AlongTheRoad() {
    List<Ref<T>> found = FindAll<T>(Inactive::Include);
    std::erase_if(found, [](const Ref<T>& each) { return IsPoolSpare(each->Object()); });
    std::ranges::stable_sort(found, {}, [](const Ref<T>& each) { return each->Position().z; });
    return found;
}

/// A scene with more objects than values is the scene's mistake: the rest keep what they have.
const int* ValueFor(const List<int>& values, int index, std::string_view what) {
    if (values.HasIndex(index)) return &values[index];
    Log::Warning("GateValeuOverrider has no value for {} {}, which keeps its own", what, index);
    return nullptr;
}

void SendTowardsRunner(Component& item, float speed) {
    AutoMover& mover = item.Object().Add<AutoMover>();
    mover.Direction = axis::Back;
    mover.Speed = speed;
}

}  // namespace

void GateValeuOverrider::OnEnable() {
    EventManager::OnClickStart.Join(this, &GateValeuOverrider::GetAndSet);
}

void GateValeuOverrider::OnDisable() {
    EventManager::OnClickStart.Leave(this);
}

void GateValeuOverrider::GetAndSet() {
    RunAsync(SetWhenReady());
}

Sequence GateValeuOverrider::SetWhenReady() {
    GameManager::Instance().Player->HitGate(GateEnumType::FireRate, initialAdditiveFireRate);
    co_await Milliseconds(SettleMilliseconds);

    humanGroups = AlongTheRoad<HumanGroup>();
    for (int i = 0; i < humanGroups.Count(); ++i) {
        if (const int* power = ValueFor(humanGroupPowers, i, "crowd")) {
            humanGroups[i]->SetPower(float(*power));
            humanGroups[i]->GenerateHumans();
        }
    }
    handGateCPIs = AlongTheRoad<HandGateCPI>();
    for (int i = 0; i < handGateCPIs.Count(); ++i) {
        if (const int* value = ValueFor(initialValues, i, "counting gate")) handGateCPIs[i]->Init(*value);
    }
    handUpgradeCPIs = AlongTheRoad<HandUpgradeGateCPI>();
    for (int i = 0; i < handUpgradeCPIs.Count(); ++i) {
        const int* value = ValueFor(initialValuesHand, i, "upgrade gate");
        const int* model = ValueFor(initialValuesHandModel, i, "upgrade gate's model");
        if (value && model) handUpgradeCPIs[i]->Init(*value, *model);
    }

    for (const Ref<HumanGroup>& crowd : humanGroups) SendTowardsRunner(*crowd, gateSpeed);
    for (const Ref<HandGateCPI>& gate : handGateCPIs) SendTowardsRunner(*gate, gateSpeed);
    for (const Ref<HandUpgradeGateCPI>& gate : handUpgradeCPIs) SendTowardsRunner(*gate, gateSpeed);
}
