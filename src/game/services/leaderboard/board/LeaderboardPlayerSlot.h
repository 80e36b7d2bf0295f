#pragma once

#include "game/services/leaderboard/board/LeaderboardData.h"

namespace engine {
class Image;
class Text;
class TextInput;
}  // namespace engine

namespace KorvelUtilities::Meta {

/// All that a row shows.
struct LeaderboardSlotInfo {
    engine::Vec2 anchoredPosition;
    LeaderboardBackgroundColors backgroundColors;
    const LeaderboardMedal* medal = nullptr;  ///< Owned by the board's rank data.
    LeaderboardPlayerInfo playerInfo;
    int rank = 0;
    int score = 0;
    bool showScore = false;  ///< Marks the player's own row.
};

/// One row of a board. On the player's own, the name can be typed over and the flag opens the country picker.
class LeaderboardPlayerSlot : public engine::Component {
public:
    engine::Event<std::string> nameChanged;

    engine::Ref<engine::Text> _rankTxt, _playerName, _score;
    engine::Ref<engine::Image> _background, _rankBackground, _medal, _flagIcon;
    engine::Ref<engine::SceneObject> _outline;
    engine::List<engine::Ref<engine::SceneObject>> _fxValidation;  ///< Celebrate the end of the climb.
    engine::Ref<engine::TextInput> _playerNameInputField;
    engine::Sprite _playerSprite;  ///< The background of the player's row.

    int Rank() const { return _slotInfo.rank; }
    /// The number on the row, which on the player's counts the places passed during a climb.
    int ShownPlace() const { return _shownPlace; }
    int Score() const { return _slotInfo.score; }
    const std::string& PlayerName() const { return _slotInfo.playerInfo.playerName; }
    float Height() const;
    engine::Vec2 AnchoredPosition() const { return _slotInfo.anchoredPosition; }
    void SetAnchoredPosition(engine::Vec2 position);

    void Refresh(LeaderboardSlotInfo info);
    /// A row whose place would be better than the first is hidden.
    void SetRank(int rank, const LeaderboardBackgroundColors& colors, const LeaderboardMedal* medal);
    /// Only the number, as the player passes the rows on the way to a place.
    void ShowPlace(int rank);
    void SetScore(int score);
    void ShowValidation(bool shown) { engine::SetActive(_fxValidation, shown); }

    // For the row's controls.
    void OnNameEdited(std::string name);
    /// Letters past the longest name were left out: the field shakes, so that none goes unseen.
    void OnNameFull();
    void OnFlagClicked();

private:
    LeaderboardSlotInfo _slotInfo;
    int _shownPlace = 0;
};

}  // namespace KorvelUtilities::Meta

using KorvelUtilities::Meta::LeaderboardPlayerSlot;
