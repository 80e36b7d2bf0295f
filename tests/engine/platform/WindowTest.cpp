/*
 * Checks where a window puts its picture, and what desktop events do to input, pausing and
 * quitting. Send queues an SDL event and pumps the queue at once. Pausing and quitting show right
 * after that, while pointer, wheel and touches are read once a frame has run.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

TEST(Windows, KeepAPortraitPictureInTheirMiddle) {
    EXPECT_EQ(Window::PictureIn({540, 1260}).size, Int2(540, 1260));
    // The picture is at most 3:4: 1080 * 3 / 4 = 810 wide, which leaves (1920 - 810) / 2 = 555 on
    // each side. Narrower windows are filled whole.
    EXPECT_EQ(Window::PictureIn({1920, 1080}).size, Int2(810, 1080));
    EXPECT_EQ(Window::PictureIn({1920, 1080}).corner, Int2(555, 0));
}

/// A wide window that no display shows, sent the events of a desktop. Its picture is 240 x 320, and 80 from its left.
class OpenWindow : public EngineTest {
protected:
    OpenWindow() {
        // SDL picks its driver when video starts, so this has to come before Open.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        Use<Window>().Open("", {400, 320});
        Use<Graphics>().mode = DrawMode::PlanOnly;
        Use<Window>().PumpEvents();
    }

    static void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        Use<Window>().PumpEvents();
    }
    static void Send(SDL_WindowEventID kind) { Send({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(kind)}}); }
};

TEST_F(OpenWindow, HandsOnThePointerTheWheelAPinchAndItsClosing) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 90, .y = 20}});
    Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}});
    // Two fingers an eighth of the window's height apart, then a quarter.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1, .x = 0.5f, .y = 0.5f}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 2, .x = 0.5f, .y = 0.625f}});
    Send({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 2, .x = 0.5f, .y = 0.75f}});
    RunFrames();
    EXPECT_TRUE(Input::PointerPressed());
    // x counts from the picture's left, 90 - 80 = 10, and y from the bottom, 320 - 20 = 300.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 300));
    // The fingers go from 0.125 * 320 = 40 apart to 80, a pinch of 40.
    EXPECT_EQ(std::pair(Input::Wheel(), Input::Pinch()), std::pair(-2.0f, 40.0f));
    EXPECT_EQ(Input::TouchCount(), 2);

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(App::IsQuitRequested());
}

TEST_F(OpenWindow, OutOfFocusItStandsStillButKeepsItsPicture) {
    SceneObject& screen = CreateObject();
    screen.Add<Canvas>();
    SceneObject& panel = screen.AddChild("Panel");
    panel.Add<UiRect>().size = {100, 100};
    panel.Add<Image>();

    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(runtime->IsPaused());
    // The picture is drawn again, but no frame is counted.
    Send(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_GT(Use<Graphics>().Stats().drawCalls, 0);
    EXPECT_EQ(Time::Frame(), 0);

    // A wheel turned while out of focus is dropped, not kept for the return.
    Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 9}});
    Send(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(runtime->IsPaused());
    RunFrames();
    EXPECT_EQ(Input::Wheel(), 0);
}

}  // namespace
