#include "content/scenes/workshop/Workshop.h"

#include "content/scenes/Pager.h"
#include "content/scenes/PlayerRow.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerWorld.h"
#include "content/scenes/workshop/Stations.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace scenes {
namespace {

const Page Stations[] = {
    {"MOTION", BuildMotionStation},
    {"SPAWNER", BuildSpawnerStation},
    {"RUNNER", BuildRunnerStation, {-0.4f, 8, -10}, {-0.4f, 0, 4}},
    {"CHARACTERS", BuildCharacterStation, {0, 6, -10.5f}, {0, 0.3f, 0}},
    {"HANDS", BuildHandStation, {0, 4.2f, -7}, {0, 0, 0.5f}},
    {"EASING", BuildEasingStation},
    {"SOUNDS", BuildSoundStation},
};

/// Stands in for one of the game's states, which would bring their screens with them.
class BenchState : public GameManager::GameState {
public:
    std::string name;

    std::string_view GetName() const override { return name; }
    void Enter(Ref<GameState>) override {
        Object().SetActive(true);
        if (name != GameStateName::GameInProgress) Schedule(0, &BenchState::CarryOn);
    }

private:
    void CarryOn() {
        manager->SwitchState(GameStateName::GameInProgress);
        WorkshopRunEnded.Raise();
    }
};

}  // namespace

Bench::Bench(SceneObject& stage, std::string captionText)
    : screen(kit::Screen(stage.AddChild("Bench"))),
      caption(kit::Label(screen, std::move(captionText), {kit::Top, {0, -138}, {480, 72}}, {.size = 22, .wrap = true})),
      buttons(kit::Row(screen, "Buttons", {kit::Bottom, {0, 140}, {520, 68}})) {}

Event<>& Bench::AddButton(const std::string& text, Color color) const {
    return kit::Button(buttons, text, {.size = {156, 64}}, {.text = text, .color = color}).onClick;
}

void BuildWorkshop(Scene& scene) {
    RunnerScene s(scene);
    for (const std::string_view name : {GameStateName::GameInProgress, GameStateName::GameOver, GameStateName::Win}) {
        BenchState& state = scene.Add(std::string(name)).SetActive(false).Add<BenchState>();
        state.name = name;
        s.game.states.push_back(state);
    }
    s.AddManager<LevelManager>("LevelManager");
    AddPlayerRow(s);
    s.game.Player->Object().SetActive(false);
    s.game._characterController->SetEnabled(false);
    AddSounds(s);
    AddTouchInput(s);
    AddPager(scene, Stations);
}

}  // namespace scenes
