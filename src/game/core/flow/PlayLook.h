#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// Lets the Play button say, before it is pressed, that it will ask for energy instead of starting a run: its face
/// dims and a tag shows the empty count. Pressing it still opens the out-of-energy popup.
class PlayLook : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Sprite face, pressedFace;            ///< As it is when a run can start.
    engine::Sprite tiredFace, tiredPressedFace;  ///< While it would ask for energy.
    engine::Ref<engine::SceneObject> emptyTag;

private:
    void OnFrame() override;
};
