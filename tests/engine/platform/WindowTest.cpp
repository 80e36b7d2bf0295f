#include "engine/platform/Window.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Windows, KeepAPortraitPictureInTheirMiddle) {
    EXPECT_EQ(Window::PictureIn({540, 1260}).size, Int2(540, 1260));
    EXPECT_EQ(Window::PictureIn({1920, 1080}).size, Int2(810, 1080));
    EXPECT_EQ(Window::PictureIn({1920, 1080}).corner, Int2(555, 0));
}
