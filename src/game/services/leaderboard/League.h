#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One row of the list of leagues.
class League : public engine::Component {
public:
    enum class RankStatus { Passed, Current, Next };

    /// How the rows of one status look.
    struct RankUiSettings {
        League::RankStatus RankStatus;
        engine::Color TextColor;
        engine::Sprite Sprite;
    };

    engine::Ref<engine::Image> LeagueImage, BgImage;
    engine::Ref<engine::Image> PlayerIcon;  ///< May be none.
    engine::Ref<engine::Text> LeagueName, LeagueCoin;

    void SetLeague(const engine::Sprite& icon, const std::string& name, int coins, const RankUiSettings& ui);
};
