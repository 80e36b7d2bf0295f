#include "engine/navigation/Navigation.h"

#include "engine/core/Fault.h"
#include "engine/core/Time.h"

namespace engine {

void Navigation::Run(Stage stage) {
    if (stage == Stage::Services) {
        for (const Ref<NavMeshSurface>& surface : std::exchange(asked, {})) {
            if (!surface) continue;
            surface->_asked = false;
            Contain(surface.Pointer(), [&] { surface->BuildNow(); });
        }
        return;
    }
    // An arrival's listeners may send others off or stop them, so the agents go by a list of their own.
    _walking.assign(walkers.begin(), walkers.end());
    for (const Ref<NavAgent>& agent : _walking) {
        if (agent && agent->_walking) Contain(agent.Pointer(), [&] { agent->Walk(Time::Delta()); });
    }
}

}  // namespace engine
