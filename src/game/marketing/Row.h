#pragma once

class Player;

namespace Marketing {

/// The player's row of hands, which every marketing scene has.
Player& Row();

}  // namespace Marketing
