/*
 * Gathers what the game shows and holds at this moment into one JSON object. The state name and
 * the row come from the game manager, the record from the data manager, and the texts and controls
 * from the interface. Whatever does not exist yet is written as null or as an empty name, so a
 * report can be made at any time.
 */
#include "playtest/GameReport.h"

#include "engine/storage/Archive.h"
#include "engine/ui/Inspection.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace playtest {
namespace {

// Lends the player a Fields method, through which ToJson can write the chosen values without the
// game's class knowing of it.
struct RowReport {
    Player& row;

    void Fields(Archive& archive) {
        int hands = row.WeaponCount();
        // The first hand names the hero. A row without hands has no element 0 to read, so it gives
        // the name of Null.
        std::string hero(NameOf(hands > 0 ? row.Weapons()[0]->SuperHeroType : SuperHeroType::Null));
        float fireRate = row.FireRate(), range = row.Range(), damage = row.DamageSum();
        Vec3 position = row.Position();
        archive("hands", hands)("hero", hero)("FireRate", fireRate)("Range", range)("DamageSum", damage)("position",
                                                                                                         position);
    }
};

}  // namespace

// No manager is asked for before it exists: on the loading screen that would make a blank one.

std::string CurrentStateName() {
    const bool known = GameManager::HasInstance() && GameManager::Instance().CurrentState;
    return known ? std::string(GameManager::Instance().CurrentState->GetName()) : "";
}

std::string GameReport() {
    // Null without a manager as well as without a player; either way "row" is written as null.
    const Ref<Player> row = GameManager::HasInstance() ? GameManager::Instance().Player : nullptr;
    std::vector<std::string> controls;
    for (const TapTarget& control : TappableControls()) controls.push_back(control.name);

    return fmt::format(
        R"({{"state":{},"time":{:.3f},"record":{},"row":{},"texts":{},"controls":{},"objects":{},"faults":{}}})",
        ToJson(CurrentStateName()), Time::UnscaledNow(),
        DataManager::HasInstance() ? ToJson(DataManager::Instance().Record()) : "null",
        row ? ToJson(RowReport{*row}) : "null", ToJson(ShownTexts()), ToJson(controls), Scenes::ObjectCount(),
        FaultCount());
}

}  // namespace playtest
