/*
 * Taps points of a world seen from above and checks which object hears the press. Pads write their
 * names into one shared list, so a test reads who was pressed and in what order from a single
 * comparison. A tap starts as a world point, is turned into screen pixels by the main camera and
 * goes to the interface first. The last test leaves the world aside and checks which click
 * listeners of a button outlive a clearing.
 */
#include "engine/Physics.h"
#include "engine/Ui.h"
#include "engine/render/camera/Camera.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down the presses on its object's collider.
struct Pad : Component {
    // Points at the fixture's list and must be set before the first press, as the handler uses it
    // unchecked.
    std::vector<std::string>* pressed = nullptr;
    void OnColliderPressed() override { pressed->push_back(Object().Name()); }
};

/// A camera high above, looking straight down on pads laid out along x, and a screen of buttons over the left edge.
class ColliderPressTest : public EngineTest {
protected:
    ColliderPressTest() {
        SceneObject& eye = CreateObject("Eye").SetTag(std::string(Camera::MainTag));
        eye.SetPosition({0, 20, 0}).SetAngles({90, 0, 0});
        eye.Add<Camera>().lens = {.orthographic = true, .orthographicSize = 10};
        screen.Add<Canvas>();
    }

    SceneObject& AddPad(std::string name, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& object = parent ? parent->AddChild(std::move(name), position) : CreateObject(std::move(name));
        // A child was given its position by AddChild, relative to its parent, so only an object
        // without a parent is placed here.
        if (!parent) object.SetPosition(position);
        object.Add<BoxCollider>().size = {2, 1, 2};
        object.Add<Pad>().pressed = &pressed;
        return object;
    }

    void TapOver(Vec3 point) {
        TapAt(Vec2(Camera::Main()->WorldToScreenPoint(point)));
        RunFrames(2);
    }

    SceneObject& screen = CreateObject("Screen");
    std::vector<std::string> pressed;
};

TEST_F(ColliderPressTest, APressThatNoControlTookGoesToTheFirstEnabledColliderUnderIt) {
    SceneObject& low = AddPad("Low", {0, 0, 0});
    SceneObject& high = AddPad("High", {0, 2, 0});
    // A collider on a child of a body is heard by the child alone.
    SceneObject& cart = CreateObject("Cart").SetPosition({5, 0, 0});
    cart.Add<RigidBody>().isKinematic = true;
    cart.Add<Pad>().pressed = &pressed;
    AddPad("Wheel", {}, &cart);
    RunFrames();

    TapOver({0, 0, 0});
    TapOver({5, 0, 0});
    // With its collider off, High no longer stops the press and Low below it is reached.
    high.Get<Collider>()->SetEnabled(false);
    TapOver({0, 0, 0});
    high.Get<Collider>()->SetEnabled(true);
    // The collider is on again while the Pad is off: High still takes the press and nobody writes
    // it down, so Low is not heard either. The last tap meets bare ground, which leaves three
    // names from five taps.
    high.Get<Pad>()->SetEnabled(false);
    TapOver({0, 0, 0});
    TapOver({-5, 0, 0});
    EXPECT_THAT(pressed, ElementsAre("High", "Wheel", "Low"));
    EXPECT_TRUE(low.IsActive());
}

TEST_F(ColliderPressTest, AControlOverAColliderKeepsThePressFromIt) {
    AddPad("Pad", {0, 0, 0});
    SceneObject& cover = screen.AddChild("Cover");
    UiRect& rect = cover.Add<UiRect>();
    // Larger than the whole screen, so wherever the pad shows, the button lies over it.
    rect.size = {2000, 2000};
    cover.Add<Button>();
    RunFrames();
    TapOver({0, 0, 0});
    EXPECT_THAT(pressed, IsEmpty());

    cover.SetActive(false);
    TapOver({0, 0, 0});
    EXPECT_THAT(pressed, ElementsAre("Pad"));
}

TEST_F(ColliderPressTest, AButtonClearedOfItsJoinedListenersKeepsThoseOfTheScene) {
    SceneObject& object = screen.AddChild("Button");
    object.Add<UiRect>().size = {100, 100};
    Button& button = object.Add<Button>();
    std::vector<std::string> heard;
    button.onClick.Wire([&] { heard.push_back("scene"); });
    // Clearing from within the click itself: the click goes on through the list as it was.
    button.onClick.Join([&] {
        heard.push_back("joined");
        button.onClick.ClearJoined();
    });
    // Wired after the listener that clears, so it shows that the first click still reaches the end
    // of the list. That click writes three names and the second only the two wired ones, five in
    // all.
    button.onClick.Wire([&] { heard.push_back("scene too"); });
    RunFrames();

    TapAt({270, 480});
    RunFrames(2);
    TapAt({270, 480});
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("scene", "joined", "scene too", "scene", "scene too"));
    EXPECT_THAT(pressed, IsEmpty());
}

}  // namespace
