/*
 * Spells a format by using its enumerator as an index; `Count` makes `at` throw.
 */
#include "engine/services/Advertising.h"

namespace engine {

std::string_view NameOf(AdFormat format) {
    constexpr std::array Names{"BANNER", "INTERSTITIAL", "REWARDED", "REWARDED_INTERSTITIAL", "MEDIUM_RECTANGLE"};
    return Names.at(size_t(format));
}

}  // namespace engine
