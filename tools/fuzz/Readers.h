#pragma once

#include <span>
#include <string_view>

namespace fuzz {

/// A way to hand any bytes to one of the game's file readers. It throws when the reader breaks a promise.
struct Reader {
    std::string_view name;  ///< Also that of its folder of seeds, in tests/fixtures/fuzz.
    void (*feed)(std::string_view bytes);
};

/// Some start a `Runtime` of their own, so none may be running.
std::span<const Reader> Readers();

}  // namespace fuzz
