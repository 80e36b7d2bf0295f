#include "content/scenes/Showroom.h"

#include "content/Measures.h"
#include "content/scenes/Fever.h"
#include "content/scenes/PlayerRow.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerWorld.h"
#include "content/scenes/Services.h"
#include "content/scenes/StandInState.h"
#include "content/scenes/Targets.h"
#include "content/templates/voxels/VoxelObjects.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace scenes {
namespace {

// `RowY` counts from the world's zero, where the road lies at `RoadY`; the difference is the row's
// height above a floor at 0.
constexpr Vec3 RowPlace{0, measures::RowY - measures::RoadY, -2};

/// Keeps the row firing on the spot for as long as its page shows.
class FiringRow : public Component {
    void OnEnable() override {
        _row = GameManager::Instance().Player;
        _row->Object().SetActive(true);
        _row->ResetGun();
        _row->Object().SetPosition(RowPlace);
        _row->SetFireRateCount(12);
        // Comes last, so that the first shots already leave from `RowPlace` at the new rate.
        _row->StartFire();
    }

    /// Shots and their victims are not part of the page, and would be left lying on the next one.
    void OnDisable() override {
        // When the whole scene closes, these managers may go before the page does, and then there
        // is nothing left to tidy.
        if (!_row || !LevelManager::HasInstance() || !ElementModeManager::HasInstance()) return;
        // The weapons stop before the pools are freed, or a late shot could outlive the clearing.
        _row->DisableAllWeapons();
        _row->Object().SetActive(false);
        LevelManager::Instance().FreePools();
        ElementModeManager::Instance().DisableElementMode();
    }

    Ref<Player> _row;
};

/// A page's run never ends: a loss or a win is told, and the run goes on.
class BenchState : public StandInState {
public:
    void Enter(Ref<GameState> previous) override {
        StandInState::Enter(previous);
        // One class serves all three states, so the name decides. `GameInProgress` must not
        // schedule, or it would re-enter itself for ever. The others wait for the scheduler, as
        // the manager is still entering this state.
        if (name != GameStateName::GameInProgress) Schedule(0, &BenchState::CarryOn);
    }

private:
    void CarryOn() {
        manager->SwitchState(GameStateName::GameInProgress);
        WorkshopRunEnded.Raise();
    }
};

}  // namespace

void AddFiringRow(SceneObject& stage) {
    stage.Add<FiringRow>();
}

void NextElement() {
    ElementModeManager& elements = ElementModeManager::Instance();
    // Tested first, for lightning is the last step. From none the level asked for is 1, then 1 + 1
    // = 2, then 3, and the next call ends the mode.
    if (elements.LightningMode()) return elements.DisableElementMode();
    elements.Run(elements.EnableElementMode(elements.IsInElementMode() ? elements.ElementLevel() + 1 : 1));
}

// The members are references to objects under the stage, so a `Bench` may be dropped once its
// buttons are wired, but must not be used after its stage is gone.
Bench::Bench(SceneObject& stage, std::string captionText)
    : screen(kit::Screen(stage.AddChild("Bench"))),
      caption(kit::Label(screen, std::move(captionText), {kit::Top, {0, -138}, {480, 72}}, {.size = 22, .wrap = true})),
      buttons(kit::Row(screen, "Buttons", {kit::Bottom, {0, 140}, {520, 68}})) {}

Event<>& Bench::AddButton(const std::string& text, Color color) const {
    // Three buttons take 3 * 156 = 468 of the row's 520, which leaves 52 for gaps; a fourth would
    // need 624.
    return kit::Button(buttons, text, {.size = {156, 64}}, {.text = text, .color = color}).onClick;
}

void BuildShowroom(Scene& scene, std::span<const Page> pages) {
    RunnerScene s(scene);
    AddStandInStates<BenchState>(s, {GameStateName::GameInProgress, GameStateName::GameOver, GameStateName::Win});
    // Gets no level table; `FiringRow` needs it to free the pools.
    s.AddManager<LevelManager>("LevelManager");
    AddPlayerRow(s);
    AddEffects(s);
    AddTargets(s);
    AddFever(s);
    // Possible only after `AddPlayerRow`, which sets the player. Pages without a `FiringRow` thus
    // show no hands.
    s.game.Player->Object().SetActive(false);
    s.game._characterController->SetEnabled(false);
    AddSounds(s);
    AddServices(s);
    AddTouchInput(s);
    templates::BuildVoxelManager(scene.Add("VoxelManager"));
    // The pages come last, so that the managers are there when a stage asks for them.
    AddPager(scene, pages);
}

}  // namespace scenes
