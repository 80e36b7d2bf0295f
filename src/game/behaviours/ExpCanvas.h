#pragma once

#include "game/core/flow/Singleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The badge that floats up from a slot when its hero gains experience.
class ExpCanvas : public PersistentSingleton<ExpCanvas> {
public:
    engine::Ref<engine::Image> image;  ///< The badge. Its parent is moved to the slot.
    engine::List<engine::Ref<engine::Text>> texts;

    void PlayExpAnim(bool firstSlot);
};
