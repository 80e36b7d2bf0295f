#pragma once

#include "engine/Core.h"
#include "game/pets/PetItemCategory.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class FragmentSlider;

/// The list of one slot's items that the player has drawn, each on its card, and how many of the slot's are open.
class PetItemInventory : public engine::Component {
public:
    static inline engine::Ref<PetItemInventory> Instance;

    engine::Ref<engine::Text> itemsHeader, itemsCount;
    engine::Ref<engine::Image> blackBox;
    engine::Ref<engine::SceneObject> emptyNote;  ///< Shown while the slot has no item open.
    bool blockClose = false;                     ///< Set by the pet tutorial.

    static constexpr float DimmedAlpha = 0.6f, FadeSeconds = 0.2f;

    const engine::List<engine::Ref<FragmentSlider>>& fragmentSliders() const;
    void SetupFor(PetItemCategory category);
    void Open();
    void Close();
    void FadeBackGround();

private:
    void OnCreate() override { Instance = this; }
};
