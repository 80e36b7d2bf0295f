#pragma once

#include "engine/Core.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// One hero in the list from which a special mission is manned: a tap selects the hero, a tap on a stand seats it.
class IdleHandSocket : public engine::Component {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> BgImage;
    engine::Ref<engine::Image> BgImageOutline;  ///< White, green while selected.
    engine::Ref<engine::Image> HeroImage;
    engine::Ref<engine::SceneObject> LockObj;  ///< Over a hero not unlocked yet.
    int heroIndex = 0;                         ///< Its place in the list, set before the first frame.
    engine::Ref<engine::SceneObject> HandTutorialObj;

    /// The button's action: selects this socket's hero.
    void PlaceHero();
    /// Seats this socket's hero on `standPlace` when nobody stands there.
    void GetFreeSeat(engine::SceneObject& standPlace);

private:
    void OnFrame() override;
};
