/*
 * Puts a LeaderboardSlotInfo on one row's widgets and keeps it as the row's state. Refresh
 * replaces that state as a whole and then runs the same setters that can be called singly for a
 * new position, rank or score. The showScore flag decides between two looks: the player's row gets
 * its own background, an outline, a name field and a clickable flag, while the others show a plain
 * name. Edits of the name go out through nameChanged.
 */
#include "game/services/leaderboard/board/LeaderboardPlayerSlot.h"

#include "engine/Ui.h"
#include "game/core/flow/GameManager.h"
#include "game/core/interface/NumberFormatter.h"

using namespace engine;

namespace KorvelUtilities::Meta {
namespace {

constexpr Color White{1, 1, 1, 1};

// Goes by a part of the medal's name, with case counting; a name that holds neither word gets the
// last colour.
Color NumberColorOn(const LeaderboardMedal& medal) {
    if (medal.name.find("Gold") != std::string::npos) return Color::Hex(0xEA764E);
    if (medal.name.find("Silver") != std::string::npos) return Color::Hex(0x4C549F);
    return Color::Hex(0xA63724);
}

}  // namespace

float LeaderboardPlayerSlot::Height() const {
    return Get<UiRect>()->Height();
}

void LeaderboardPlayerSlot::SetAnchoredPosition(Vec2 position) {
    _slotInfo.anchoredPosition = position;
    Get<UiRect>()->SetAnchoredPosition(position);
}

// The state is stored before the setters run, because SetRank reads showScore from it.
void LeaderboardPlayerSlot::Refresh(LeaderboardSlotInfo info) {
    _slotInfo = std::move(info);
    const bool isPlayer = _slotInfo.showScore;
    const auto& [flag, name] = _slotInfo.playerInfo;

    SetAnchoredPosition(_slotInfo.anchoredPosition);
    SetRank(_slotInfo.rank, _slotInfo.backgroundColors, _slotInfo.medal);
    SetScore(_slotInfo.score);

    _flagIcon->sprite = flag;
    SetActive(_flagIcon, bool(flag));
    _flagIcon->Get<Button>()->SetEnabled(isPlayer);
    _playerName->text = _playerNameInputField->text = name;
    SetActive(_playerName, !isPlayer);
    SetActive(_playerNameInputField, isPlayer);
    SetActive(_outline, isPlayer);
    if (isPlayer) _score->color = _playerName->color = White;
}

void LeaderboardPlayerSlot::SetRank(int rank, const LeaderboardBackgroundColors& colors,
                                    const LeaderboardMedal* medal) {
    _slotInfo.rank = rank;
    Object().SetActive(rank >= LeaderboardConst::firstRank);

    // Without a sprite in `colors` the background stays as it was. The player's sprite is set
    // second, so that it wins over the rank's.
    if (colors.backgroundSprite) _background->sprite = colors.backgroundSprite;
    if (_slotInfo.showScore) _background->sprite = _playerSprite;
    _rankBackground->color = colors.rankBackgroundColor;

    ShowPlace(rank);
    _rankTxt->color = medal ? NumberColorOn(*medal) : White;
    _rankTxt->outlineColor = medal ? White : _score->outlineColor;  // A medal's number is dark.
    SetActive(_medal, medal);
    if (medal) _medal->sprite = medal->picture;
}

void LeaderboardPlayerSlot::ShowPlace(int rank) {
    // The stored rank is left alone, so Rank() and ShownPlace() differ until the next SetRank.
    _shownPlace = rank;
    _rankTxt->text = std::to_string(rank);
}

void LeaderboardPlayerSlot::SetScore(int score) {
    _slotInfo.score = std::max(score, 0);
    _score->text = NumberFormatter::FormatNumber(float(_slotInfo.score), 2);
}

void LeaderboardPlayerSlot::OnNameEdited(std::string name) {
    if (name == _slotInfo.playerInfo.playerName) return;
    // Stored before the event is raised, so a listener that asks PlayerName() already gets the new
    // name.
    _slotInfo.playerInfo.playerName = name;
    nameChanged.Raise(std::move(name));
}

void LeaderboardPlayerSlot::OnNameFull() {
    constexpr Vec3 Sway{5, 0, 0};
    constexpr float ShakeSeconds = 0.3f;
    // One shake at a time, since one cut short would leave the field off its place.
    SceneObject& field = _playerNameInputField->Object();
    if (!tween::IsTweening(field)) tween::ShakePosition(field, Sway, ShakeSeconds);
}

void LeaderboardPlayerSlot::OnFlagClicked() {
    GameManager::Instance().ShowCountrySelect(_flagIcon);
}

}  // namespace KorvelUtilities::Meta
