#include "playtest/Autoplayer.h"

#include "engine/ui/Inspection.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/flow/MenuButtons.h"
#include "game/pets/items/PetItemBox.h"
#include "game/pets/items/PetItemEconomy.h"
#include "game/services/energy/EnergyManager.h"
#include "game/tutorials/MenuTutorial.h"
#include "playtest/CardKeeper.h"
#include "playtest/CityKeeper.h"
#include "playtest/GameReport.h"
#include "playtest/Merger.h"
#include "playtest/PaceLog.h"
#include "playtest/PetItems.h"
#include "playtest/PetKeeper.h"

using namespace engine;

namespace playtest {
namespace {

/// Time enough to lose a level several times over.
constexpr double PatienceSeconds = 600;
/// Between two runs. With a fortune to spend there would be no end to buying and merging.
constexpr int MostBoardMoves = 80;
constexpr int MostItemMoves = 30;
constexpr float ReactionSeconds = 0.4f;
/// Every so many levels the hand on show is given another colour.
constexpr int RecolourEvery = 3;

/// The controls that get a player past whatever is in the way without watching a video, the likeliest first.
constexpr const char* WaysOn[] = {"Accept", "Close", "Continue", "Restart", "Collect"};

std::optional<Vec2> PointOfControl(const std::vector<TapTarget>& controls, std::string_view name) {
    const auto found = std::ranges::find(controls, name, &TapTarget::name);
    return found == controls.end() ? std::nullopt : std::optional(found->screenPoint);
}

std::optional<Vec2> WayOn(const std::vector<TapTarget>& controls) {
    for (const char* name : WaysOn) {
        if (const auto point = PointOfControl(controls, name)) return point;
    }
    return std::nullopt;
}

bool IsRevealing() {
    const Ref<PetItemBox> box = PetItemEconomy::HasInstance() ? PetItemEconomy::Instance().PetItemBox() : nullptr;
    return box && box->Object().IsActive();
}

/// One of autoplay's calls: a goal, and a watch on whether it is getting nearer.
class Autoplayer {
public:
    struct Goal {
        int wins = 0, losses = 0;
        Steering steering = Steering::Sensible;
    };

    Autoplayer(Driver& driver, Goal goal) : _driver(driver), _left(goal) {}

    void Play() {
        _driver.RequirePlaying();
        while (!_done) {
            WatchProgress();
            _pace.Watch();
            Act();
        }
    }

private:
    void WatchProgress() {
        const int level = DataManager::HasInstance() ? DataManager::Instance().Level : 0;
        if (level != _level) _since = Time::PreciseUnscaledNow();
        if (_level > 0) _left.wins -= level - _level;
        if (_left.losses > 0 && _left.wins < 0)
            throw StepFailure(fmt::format("level {} has no gap to lose in", _level));
        _level = level;
        const bool hasLost = CurrentStateName() == GameStateName::GameOver;
        if (!std::exchange(_hasLost, hasLost) && hasLost && _left.losses > 0) {
            --_left.losses;
            _since = Time::PreciseUnscaledNow();
        }
        if (Time::PreciseUnscaledNow() - _since > PatienceSeconds) throw StepFailure("stuck at " + GameReport());
    }

    void Act() {
        const std::vector<TapTarget> controls = TappableControls();
        const std::string state = CurrentStateName();
        if (state == GameStateName::Loadout && FollowTutorial(_driver)) {
        } else if (const auto way = WayOn(controls)) {
            _driver.Tap(*way);
        } else if (state == GameStateName::GameInProgress) {
            return _left.losses > 0 ? PilotIntoGap(_driver) : PilotRun(_driver, _left.steering);
        } else if (state == GameStateName::Loadout) {
            UseMenu(controls);
        }
        _driver.Release();
        if (!_done) _driver.Wait(ReactionSeconds);
    }

    void UseMenu(const std::vector<TapTarget>& controls) {
        const auto play = PointOfControl(controls, "Play");
        // The hands page has a Play button too, but the board is tended from the home page.
        const Ref<SceneObject> home = MenuButtons::Instance().loadoutState->_homePanel;
        // The pet tutorial's chest shows its item until a tap anywhere.
        if (MenuTutorial::Running() && IsRevealing()) return _driver.Tap(Driver::PointAt({0.5f, 0.5f}));
        // A visit, or a monkey, can leave the city on show, and the board lies behind it.
        if (GameManager::Instance().IsIdleScene) {
            LeaveCity(_driver);
            return;
        }
        if (!play || !home || !home->IsActive()) {
            if (const auto home = PointOfControl(controls, "HomeTab")) _driver.Tap(*home);
            return;
        }
        // The last winnings are left unspent, for the script to look at.
        _done = _left.wins <= 0 && _left.losses <= 0;
        if (!_petsTended) CountGemsWon();
        // Once between two runs: the gems go on the pet, and the newest pet runs.
        if (!_done && !std::exchange(_petsTended, true) && TendPets(_driver)) return;
        // Then spare gems go on cards, and the city is looked after.
        if (!_done && !std::exchange(_cardsTended, true) && TendCards(_driver)) return;
        if (!_done && !std::exchange(_cityVisited, true) && VisitCity(_driver)) return;
        if (!_done && (Recolour(controls) || MoveOnBoard())) return;
        // The next evolution is the bigger step for the gems: while it is in reach, chests get only what lies beyond.
        if (!_done && _itemMoves < MostItemMoves && TendPetItems(_driver, GemsKeptForEvolution(GemsPerRun()))) {
            ++_itemMoves;
            return;
        }
        _pace.Report();
        if (_done) return;

        const EnergyManager& energy = EnergyManager::Instance();
        if (energy._isEnergyActive && !energy.IsEnergyEnough()) return Clock::Shift(3600);
        _boardMoves = _itemMoves = 0;
        _petsTended = _cardsTended = _cityVisited = false;
        _gemsAtPlay = DataManager::Instance().Diamonds;
        _driver.Tap(*play);
    }

    /// What the last run brought in gems, before any is spent.
    void CountGemsWon() {
        if (!_gemsAtPlay) return;
        _gemsWon += DataManager::Instance().Diamonds - *std::exchange(_gemsAtPlay, std::nullopt);
        ++_runs;
    }

    float GemsPerRun() const { return _runs ? float(_gemsWon) / float(_runs) : 0; }

    /// A player tries a colour on the hand or its sleeve now and then; the popup's Close is the way on afterwards.
    bool Recolour(const std::vector<TapTarget>& controls) {
        const int level = DataManager::Instance().Level;
        const auto open = PointOfControl(controls, "Customize");
        if (!open || level % RecolourEvery != 0 || std::exchange(_recolouredAt, level) == level) return false;
        _driver.Tap(*open);
        _driver.Wait(ReactionSeconds);
        const int turn = level / RecolourEvery;
        const bool sleeve = turn % 2 == 1;
        if (const auto tab = PointOfControl(TappableControls(), sleeve ? "Color2Button" : "Color1Button"))
            _driver.Tap(*tab);
        _driver.Wait(ReactionSeconds);
        std::vector<Vec2> swatches;
        const std::string row = sleeve ? "Sleeve Colour " : "Hand Colour ";
        for (const TapTarget& control : TappableControls())
            if (control.name.starts_with(row)) swatches.push_back(control.screenPoint);
        if (!swatches.empty()) _driver.Tap(swatches[size_t(turn) % swatches.size()]);
        return true;
    }

    /// Only a move that worked is counted, so that a board which takes no input still ends as being stuck.
    bool MoveOnBoard() {
        const List<GridData> before = DataManager::Instance().GridData;
        if (_boardMoves >= MostBoardMoves || !TendBoard(_driver)) return false;
        if (DataManager::Instance().GridData != before) ++_boardMoves;
        return true;
    }

    Driver& _driver;
    Goal _left;
    bool _hasLost = false;
    PaceLog _pace;
    int _level = 0;
    int _boardMoves = 0;
    bool _petsTended = false;
    bool _cardsTended = false;
    bool _cityVisited = false;
    int _recolouredAt = 0;
    int _itemMoves = 0;
    std::optional<int> _gemsAtPlay;
    int _gemsWon = 0, _runs = 0;
    double _since = Time::PreciseUnscaledNow();
    bool _done = false;
};

}  // namespace

void Autoplay(Driver& driver, int levels, Steering steering) {
    Autoplayer(driver, {.wins = levels, .steering = steering}).Play();
}

void Replay(Driver& driver, int times) {
    Autoplayer(driver, {.losses = times}).Play();
}

}  // namespace playtest
