#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The sun, shining along its object's +z. The one enabled last counts; a scene without any has a default sun,
/// high behind the left shoulder of someone looking along +z.
class Light : public Component {
public:
    static constexpr Color DefaultColor = Color::Hex(0xFFF8EA);

    Color color = DefaultColor;
    float intensity = 1;  ///< At 1, what faces the sun shows about its own colour.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
