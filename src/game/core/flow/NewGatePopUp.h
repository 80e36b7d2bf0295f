#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The pieces of the popup that presents a new kind of gate.
struct NewGatePopUp {
    engine::Ref<engine::SceneObject> popUpParent;
    engine::Ref<engine::SceneObject> videoPlayer;  ///< The gate's clip plays as its only child.
    engine::Ref<engine::Image> gateIcon;
    engine::Ref<engine::Text> gateName;
    engine::Ref<engine::Text> gateInfo;
    engine::Ref<engine::Text> gateHeader;
    engine::Ref<engine::Text> title;

    /// Without a clip or an icon the last one stays.
    void Setup(engine::Ref<engine::SceneObject> clip, const engine::Sprite& icon, std::string_view name,
               std::string_view information);
    /// Turns the popup into one that presents a pet.
    void PetPopupSetup(const engine::Sprite& sprite, std::string_view name);
};
