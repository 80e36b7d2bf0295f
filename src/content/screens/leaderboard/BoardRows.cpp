/*
 * Makes the rows of both leaderboard lists and the data that decides their looks. BuildRow is a
 * template builder: it creates every part a slot may need, such as medal, plain name, editable
 * name and sparkles, and LeaderboardPlayerSlot chooses among them for the player it shows.
 * BoardRanks supplies the sprites and colours by place, and AddLeagueRow makes the simpler rows of
 * the league list. Coins are added by one helper, so their column lines up in both lists.
 */
#include "content/kit/Interface.h"
#include "content/screens/leaderboard/Badges.h"
#include "content/screens/leaderboard/LeaderboardParts.h"
#include "game/behaviours/AutoScaler.h"
#include "game/services/leaderboard/League.h"

using namespace engine;
using namespace KorvelUtilities::Meta;

namespace screens {
namespace {

constexpr float RowRadius = 18;
// Shared by the plain name and the field, so the text keeps its place when one stands in for the
// other. On a 420 wide row it covers 144 to 300, between the flag, which ends at 138, and the
// coins, which start at 304.
constexpr kit::Place NamePlace{kit::Left, {222, 2}, {156, 50}};
constexpr float PencilRoom = 14;  ///< More than the field keeps right of its words, so that they end before the pencil.

Sprite RowSprite(Color color) {
    return kit::PanelSprite(color, RowRadius, kit::Finish::Card);
}

Text& AddCoins(SceneObject& row) {
    kit::Icon(row, kit::icon::Coin, {kit::Right, {-26, 2}, {30, 30}});
    return kit::Label(row, "", {kit::Right, {-80, 2}, {72, 40}},
                      {.size = 23, .align = TextAlign::Right, .name = "Coins"});
}

TextInput& AddNameField(SceneObject& row) {
    TextInput& field = kit::TextField(row, "PlayerName", NamePlace, "Your name");
    field.maxLength = 14;
    // Tags are off here and on the plain label too, so a typed name is treated alike in both;
    // change them together.
    field.label->tags = false;
    field.Get<Image>()->sprite = kit::PanelSprite(palette::Good.Darker(0.4f), 14, kit::Finish::Sunken);
    field.Get<UiRect>()->size.y = 48;
    // A name that can be changed looks like any other until it is tapped, so the pencil says so; the name stops short
    // of it.
    field.editCue = kit::Icon(field.Object(), kit::icon::Pencil, {kit::Right, {-2, 0}, {32, 32}}).Object();
    UiRect& line = *field.label->Get<UiRect>();
    line.size.x -= PencilRoom;
    // Narrowing by 14 takes 7 from each side, and moving left by 7 puts the left edge back, so the
    // words start where they did and end 14 sooner.
    line.SetAnchoredPosition(line.AnchoredPosition() - Vec2(PencilRoom / 2, 0));
    return field;
}

SceneObject& AddSparkle(SceneObject& row, const kit::Place& place, float seconds) {
    SceneObject& sparkle = kit::Picture(row, "Sparkle", place, kit::SparkleSprite()).Object().SetActive(false);
    auto& twinkle = sparkle.Add<AutoScaler>();
    twinkle._minScale = 0.3f;
    twinkle._maxScale = 1.2f;
    twinkle._animationDuration = seconds;
    return sparkle;
}

void BuildRow(SceneObject& root) {
    UiRect& rect = root.Add<UiRect>();
    // Anchored to the top, to match the pivot of the container in which the rows hang downwards.
    rect.anchorMin = rect.anchorMax = kit::Top.min;
    rect.size = BoardRowSize;

    auto& slot = root.Add<LeaderboardPlayerSlot>();
    slot._background = kit::Stretched(root, "Background", kit::Inset());
    slot._playerSprite = RowSprite(palette::Good);
    // The frame reaches 2 beyond the row on each side, and its radius is 2 larger, so its corners
    // run parallel to the row's.
    slot._outline = kit::Stretched(root, "Outline", kit::Inset(-2),
                                   kit::PanelSprite(palette::Gold, RowRadius + 2, kit::Finish::Frame))
                        .Object();

    slot._rankBackground = kit::Stretched(root, "Plate", {kit::Left, {46, 1}, {72, 40}},
                                          kit::PanelSprite(palette::White, 13, kit::Finish::Flat));
    // Placed 3 below the rank text because the medal's disc sits 3 above the middle of its sprite;
    // the number then falls on the disc.
    slot._medal = kit::Picture(root, "Medal", {kit::Left, {46, -1}, {68, 68}});
    slot._rankTxt = kit::Label(root, "", {kit::Left, {46, 2}, {64, 36}}, {.size = 25, .name = "Rank"});

    slot._flagIcon = kit::Picture(root, "Flag", {kit::Left, {113, 1}, {50, 50}});
    kit::Tappable(slot._flagIcon->Object()).onClick.Wire(slot, &LeaderboardPlayerSlot::OnFlagClicked);
    slot._playerName = kit::Label(root, "", NamePlace, {.size = 24, .align = TextAlign::Left, .name = "Name"});
    slot._playerName->tags = false;
    slot._playerNameInputField = AddNameField(root);
    slot._playerNameInputField->onChange.Wire(slot, &LeaderboardPlayerSlot::OnNameEdited);
    slot._playerNameInputField->onFull.Wire(slot, &LeaderboardPlayerSlot::OnNameFull);
    slot._score = AddCoins(root);

    // The three sparkles run at different speeds, so they do not pulse in step.
    slot._fxValidation = {AddSparkle(root, {kit::TopLeft, {14, -4}, {54, 54}}, 0.4f),
                          AddSparkle(root, {kit::Bottom, {70, 2}, {38, 38}}, 0.55f),
                          AddSparkle(root, {kit::TopRight, {-50, 0}, {46, 46}}, 0.48f)};
}

}  // namespace

SceneObject& BoardRow() {
    return Template("BoardRow", BuildRow);
}

LeaderboardRankData BoardRanks() {
    struct Podium {
        const char* medal;
        Color metal, row;
    };
    constexpr Podium Podiums[] = {{"GoldMedal", palette::Gold, palette::Action},
                                  {"SilverMedal", Color::Hex(0xD5DEF2), Color::Hex(0x9AA9D6)},
                                  {"BronzeMedal", Color::Hex(0xF2A468), Color::Hex(0xD17F45)}};

    LeaderboardRankData ranks;
    // Each look pairs the place's own colour with a second version in Good, and both use the same
    // plate.
    const auto addLook = [&](Int2 places, Color row, Color plate) {
        ranks.colorData.push_back(
            {{places}, row, plate, palette::Good, plate, RowSprite(row), RowSprite(palette::Good)});
    };
    for (int i = 0; i < int(std::size(Podiums)); ++i) {
        // The podium's plate is clear because the medal takes the same spot.
        addLook({i, i + 1}, Podiums[i].row, palette::Clear);
        ranks.medalData.push_back({{{i, i + 1}}, {Podiums[i].medal, Medal(Podiums[i].metal)}});
    }
    // This range begins at 0 and so overlaps the podium's: place 0 fits both {0, 1} and this one.
    // Keep it last, behind the special places.
    addLook({0, LeaderboardConst::lastRank}, palette::Card, palette::Ink.WithAlpha(0.45f));
    return ranks;
}

League& AddLeagueRow(SceneObject& list) {
    Image& background = kit::Stretched(list, "League", {.size = {BoardRowSize.x, 58}});
    SceneObject& row = background.Object();
    auto& league = row.Add<League>();
    league.BgImage = background;
    league.LeagueImage = kit::Picture(row, "Badge", {kit::Left, {44, 3}, {70, 70}});
    league.LeagueName = kit::Label(row, "", {kit::Left, {166, 2}, {156, 40}}, {.size = 27, .align = TextAlign::Left});
    league.PlayerIcon = kit::Picture(row, "You", {kit::Left, {272, 2}, {42, 42}}, kit::Emoji("👋"));
    league.LeagueCoin = AddCoins(row);
    return league;
}

}  // namespace screens
