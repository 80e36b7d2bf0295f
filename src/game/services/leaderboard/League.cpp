/*
 * Fills one row with a league's icon, name and coin figure in the look of its status, and marks
 * the row whose status is Current as the player's.
 */
#include "game/services/leaderboard/League.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/interface/NumberFormatter.h"

void League::SetLeague(const engine::Sprite& icon, const std::string& name, int coins, const RankUiSettings& ui) {
    LeagueImage->sprite = icon;
    LeagueName->text = name;
    LeagueCoin->text = NumberFormatter::FormatNumber(float(coins), 2);
    BgImage->sprite = ui.Sprite;
    LeagueName->color = LeagueCoin->color = ui.TextColor;
    engine::SetActive(PlayerIcon, ui.RankStatus == RankStatus::Current);
}
