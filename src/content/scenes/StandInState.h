#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "content/scenes/RunnerScene.h"
#include "game/core/flow/GameManager.h"

namespace scenes {

/// Stands in for one of the game's states, which would bring their screens with them: entering it only shows its
/// object, which a scene may hang its own screen under.
class StandInState : public GameManager::GameState {
public:
    std::string name;

    std::string_view GetName() const override { return name; }
    void Enter(engine::Ref<GameState>) override { Object().SetActive(true); }
};

/// One hidden object of the scene for each of those states, in that order, each carrying a `State`.
template <class State = StandInState>
void AddStandInStates(RunnerScene& s, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        State& state = s.scene.Add(std::string(name)).SetActive(false).template Add<State>();
        state.name = name;
        s.game.states.push_back(state);
    }
}

}  // namespace scenes
