#include "game/marketing/HumanSpawner.h"

#include "game/marketing/SimulationHuman.h"
#include "game/runner/targets/Human.h"

using namespace engine;

namespace {

constexpr float SideTurn = 90;

}  // namespace

void HumanSpawner::SendHuman() {
    const Ref<SceneObject> person = GetRandomHuman();
    if (!person) return;
    if (const Ref<Human> runner = person->Get<Human>()) runner->RemoveComponent();
    const Vec3 at = Position();
    person->SetPosition({at.x, at.y, Random::Range(at.z - zOffset, at.z + zOffset)});
    person->SetRotation(Euler(0, IsLeftSide ? SideTurn : -SideTurn, 0));
    SimulationHuman& human = *person->Get<SimulationHuman>();
    human.moneyAmount = moneyAmount;
    human.StartRun(IsLeftSide ? axis::Right : axis::Left);
}

Ref<SceneObject> HumanSpawner::GetRandomHuman() {
    if (Prefabs.empty()) return {};
    return Prefabs[Random::Range(0, Prefabs.Count())]->Copy(Object());
}
