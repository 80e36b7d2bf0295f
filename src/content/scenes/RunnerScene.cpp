#include "content/scenes/RunnerScene.h"

#include "content/scenes/BossFight.h"
#include "content/scenes/Fever.h"
#include "content/scenes/PlayerRow.h"
#include "content/scenes/RunnerWorld.h"
#include "content/scenes/Services.h"
#include "content/scenes/Targets.h"
#include "content/scenes/city/CityScene.h"
#include "content/scenes/menu/MenuStage.h"
#include "content/screens/Screens.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/interface/BackKey.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/marketing/CpiManager.h"
#include "game/merge/board/MergeManager.h"

namespace scenes {
namespace {

/// The managers that need no wiring. One that gains a screen moves into that screen's recipe.
void AddPlainManagers(RunnerScene& s) {
    s.marketing = s.AddManager<CpiManager>("CpiManager");
}

/// A recipe may use whatever those above it have added.
constexpr void (*Features[])(RunnerScene&) = {
    AddPlainManagers,
    screens::AddCanvas,
    AddMenuStage,
    screens::AddMenu,
    AddServices,
    AddMenuServices,
    screens::AddBalances,
    screens::AddEnergy,
    screens::AddWinScreen,
    screens::AddUnlockPopup,
    screens::AddLossScreen,
    screens::AddNetworkPopups,
    screens::AddCelebrations,
    // The runner.
    AddPlayerRow,
    AddEffects,
    AddTargets,
    AddRunnerWorld,
    AddFever,
    AddSounds,
    AddTouchInput,

    // What shows or sets the runner, and what fills the menu.
    screens::AddRunScreen,
    AddBossFight,
    screens::AddSettings,
    screens::AddHomeTab,
    AddMergeBoard,
    screens::AddColourPopup,
    screens::AddHandsTab,
    screens::AddGatesTab,
    screens::AddCardsTab,
    screens::AddPetsTab,
    screens::AddShopTab,
    screens::AddOfferPopups,
    screens::AddLeaderboards,
    screens::AddTutorials,
    screens::AddCheatKeys,
};

}  // namespace

RunnerScene::RunnerScene(engine::Scene& scene)
    : scene(scene),
      game(AddManager<GameManager>("GameManager")),
      data(AddManager<DataManager>("DataManager")),
      cameras(AddManager<CameraManager>("CameraManager")),
      score(AddManager<ScoreManager>("ScoreManager")),
      diamonds(AddManager<DiamondManager>("DiamondManager")),
      tickets(AddManager<SkipItManager>("SkipItManager")),
      prefabs(AddManager<PrefabManager>("PrefabManager")),
      merge(AddManager<MergeManager>("MergeManager")) {
    data.VoxelObject.resize(DataManager::BossPartCount);
    data.HeadquarterInitialPos = HeadquarterCells();
    data.IdleDataBase = CityDatabase();
    merge.SetEnabled(false);  // Until it is given a board.
    game.Object().Add<BackKey>();
}

void BuildRunnerScene(engine::Scene& scene, const engine::Function<void(RunnerScene&)>& finish) {
    RunnerScene s(scene);
    for (const auto add : Features) add(s);
    if (finish) finish(s);

    // Enabling the manager enters the menu, whose first frame may start level 1: all else must be ready by then.
    s.game.Object().SetAsLastSibling();
    s.loadout->Object().SetAsLastSibling();
}

}  // namespace scenes
