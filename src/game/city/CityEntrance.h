#pragma once

#include "engine/Core.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The menu's way into the city, shut under its lock until the second hero is unlocked.
class CityEntrance : public engine::Component {
public:
    /// `WeaponMaxIndex` from which the city opens: the second hero's.
    static constexpr int OpensAtHero = 1;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> lock;
    engine::Ref<engine::Text> caption;  ///< Says what opens it while it is shut.
    std::string openCaption = "City", lockedCaption = "2nd hero";

    static bool IsOpen();
    void EnterCity();

private:
    void OnFrame() override;
};
