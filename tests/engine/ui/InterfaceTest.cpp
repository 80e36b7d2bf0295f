/*
 * Drives the interface as a player would, feeding pointer, key and letter input and running
 * frames, then reads what the controls did. The fixture holds one canvas and a list of clicked
 * names, and its helpers build boxes, buttons and a scrolling list on that canvas. Input takes
 * effect only as frames run, so the tests feed first, run frames next and check last. Many
 * expected numbers rest on a screen of 540 by 960, whose centre is where a box lands by default.
 * Some tests add cameras, to tap canvases that stand in the world or to look at the drawn picture.
 */
#include "engine/Ui.h"
#include "engine/render/Graphics.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Inspection.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 Middle(270, 480);

class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() { screen.Add<Canvas>(); }

    // Both anchors are set to one point, so the size is the box's own width and height rather than
    // a difference from its parent's. The offset is measured from that anchor, which is why the
    // anchors are set first.
    static SceneObject& Box(SceneObject& parent, std::string name, Vec2 at = {}, Vec2 size = {100, 100},
                            Vec2 anchor = {0.5f, 0.5f}) {
        SceneObject& object = parent.AddChild(std::move(name));
        UiRect& rect = object.Add<UiRect>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.size = size;
        rect.SetAnchoredPosition(at);
        return object;
    }

    Button& AddButton(SceneObject& object) {
        Button& button = object.Add<Button>();
        // The listener keeps its own copy of the name, taken now, so a later change of the
        // object's name would not show in the clicks.
        button.onClick.Wire([this, name = object.Name()] { clicks.push_back(name); });
        return button;
    }

    /// A list 200 high, of ten buttons 100 high each.
    ScrollList& AddList() {
        SceneObject& view = Box(screen, "List", {}, {200, 200});
        view.Add<Mask>();
        // Anchored and pivoted at its top edge, the content grows downwards from the top of the
        // view. Its height starts at 0 and comes from the layout: ten rows of 100 make 1000, of
        // which 200 show.
        SceneObject& content = Box(view, "Content", {}, {200, 0}, {0.5f, 1});
        LayoutGroup& layout = content.Add<LayoutGroup>();
        layout.columns = 1;
        layout.fitHeight = true;
        for (int i = 0; i < 10; ++i) AddButton(Box(content, std::to_string(i)));
        ScrollList& list = view.Add<ScrollList>();
        list.content = content.Get<UiRect>();
        list.content->pivot.y = 1;
        // The layout has to run once before the buttons stand where the tests expect them.
        RunFrames();
        return list;
    }

    // Moves in tenths of the way with a frame before each move, so the press is taken at the start
    // point before the pointer leaves it. One more frame takes in the last move before the
    // release.
    void Drag(Vec2 from, Vec2 to) {
        Input::FeedPointerButton(from, true);
        for (int step = 0; step <= 10; ++step) {
            RunFrames();
            Input::FeedPointerMove(Lerp(from, to, float(step) / 10));
        }
        RunFrames();
        Input::FeedPointerButton(to, false);
        RunFrames();
    }

    static std::vector<std::string> ControlNames() {
        std::vector<std::string> names;
        for (const TapTarget& control : TappableControls()) names.push_back(control.name);
        return names;
    }

    SceneObject& screen = CreateObject("Screen");
    std::vector<std::string> clicks;
};

TEST_F(InterfaceTest, WorldPositionsAreScreenPixelsAndAnchorsHoldOnEveryScreen) {
    SceneObject& corner = Box(screen, "Corner", {-50, -30}, {10, 10}, {1, 1});
    // The box sits 50 and 30 in from the top right corner. At 540 by 1200 the scale stays 1, which
    // gives 540 - 50 and 1200 - 30. At 1440 by 1920 it is 1920 / 960 = 2, the smaller of the two
    // ratios, so the insets double to 100 and 60.
    const std::pair<Int2, Vec3> cases[] = {
        {{540, 960}, {490, 930, 0}}, {{540, 1200}, {490, 1170, 0}}, {{1440, 1920}, {1340, 1860, 0}}};
    for (const auto& [size, position] : cases) {
        Screen::SetSize(size);
        RunFrames();
        EXPECT_THAT(corner.Position(), IsNear(position));
    }
    // A match of 0 goes by the width alone: 1440 / 540, about 2.67 instead of 2.
    screen.Get<Canvas>()->match = 0;
    EXPECT_FLOAT_EQ(screen.Get<Canvas>()->ScaleFactor(), 1440.0f / 540);
}

TEST_F(InterfaceTest, ARectangleKeepsWhereTheGameMovesItsObject) {
    SceneObject& object = Box(screen, "Moved", {0, 40}, {10, 10}, {0.5f, 0});
    object.SetActive(false);
    Screen::SetSize({540, 1200});
    RunFrames();
    // The move comes while the object is inactive and the screen has already changed its height.
    // Waking must take the new place as it is and not put back the old anchored one.
    object.SetLocalPosition({5, 7, 0}).SetActive(true);
    RunFrames();
    EXPECT_EQ(object.LocalPosition(), Vec3(5, 7, 0));
    // Local positions count from the parent's centre and this anchor is at the bottom edge, 600
    // lower on a screen 1200 high, so 7 becomes 607.
    EXPECT_EQ(object.Get<UiRect>()->AnchoredPosition(), Vec2(5, 607));

    const Vec3 before = object.Position();
    // The new parent's centre is off by 100 both ways, so the local position has to change for the
    // world position to stay.
    object.SetParent(Box(screen, "Other", {100, 100}));
    RunFrames();
    EXPECT_THAT(object.Position(), IsNear(before));
}

TEST_F(InterfaceTest, ACopyOfATemplateHangsFromItsNewParentsAnchor) {
    SceneObject& row = Template("Row", [](SceneObject& object) {
        UiRect& rect = object.Add<UiRect>();
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        // The anchors span the parent's full width, so the size is a difference here: 540 - 40 =
        // 500 wide. Hanging 25 below the top edge gives y = 960 - 25 = 935.
        rect.size = {-40, 50};
        rect.SetAnchoredPosition({0, -25});
    });
    SceneObject& copy = row.Copy(screen);
    RunFrames();
    EXPECT_THAT(copy.Position(), IsNear({270, 935, 0}));
    EXPECT_EQ(copy.Get<UiRect>()->Size(), Vec2(500, 50));
}

TEST_F(InterfaceTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    Button& button = AddButton(Box(screen, "Button"));
    // The first drag presses on the button and lets go outside, the second does the reverse.
    // Neither half alone is a click.
    Drag(Middle, {10, 10});
    Drag({10, 10}, Middle);
    EXPECT_THAT(clicks, IsEmpty());

    button.interactable = false;
    Input::FeedPointerButton(Middle, true);
    RunFrames();
    EXPECT_TRUE(IsPointerOverInterface());
    // The button becomes usable between press and release. What counts is its state at the press,
    // so the release brings no click, though the pointer was over the interface all the while.
    button.interactable = true;
    Input::FeedPointerButton(Middle, false);
    RunFrames();
    EXPECT_THAT(clicks, IsEmpty());

    // The pointer moves 40 to either side of the centre, inside the button's half width of 50, so
    // moving by itself does not spoil a click.
    Drag(Middle - 40.0f, Middle + 40.0f);
    EXPECT_THAT(clicks, ElementsAre("Button"));
}

TEST_F(InterfaceTest, APressAndItsReleaseInOneFrameTapEveryKindOfControl) {
    // As a mouse's click comes, or a quick tap on a slow frame: a move there, the press and the release all at once.
    struct Case {
        const char* kind;
        std::function<std::function<bool()>(SceneObject&)> make;  ///< Answers whether the tap got there.
    };
    const Case cases[] = {
        {"button",
         [this](SceneObject& box) {
             AddButton(box);
             return [this] { return clicks.size() == 1; };
         }},
        {"toggle", [](SceneObject& box) { return [&toggle = box.Add<Toggle>()] { return toggle.isOn; }; }},
        {"field", [](SceneObject& box) { return [&field = box.Add<TextInput>()] { return field.IsEditing(); }; }},
        {"slider",
         [](SceneObject& box) {
             // The slider runs from x = 170 to 370 and the tap lands at 310, so the value is 140 /
             // 200 = 0.7.
             return [&slider = box.Add<Slider>()] { return std::abs(slider.Value() - 0.7f) < 0.01f; };
         }},
        {"button in a list",
         [this](SceneObject& box) {
             // The plain box would share the middle of the screen with the list, so it is hidden.
             // The tap's height of 480 is the edge between buttons 0 and 1, and counting clicks
             // holds whichever of them takes it.
             box.SetActive(false);
             AddList();
             return [this] { return clicks.size() == 1; };
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        clicks.clear();
        SceneObject& box = Box(screen, "Control", {}, {200, 100});
        // The answer refers to the control inside the box, so it must be asked before the box is
        // destroyed.
        const auto tapped = test.make(box);
        RunFrames();
        const Vec2 at = Middle + Vec2(40, 0);
        Input::FeedPointerMove(at);
        Input::FeedPointerButton(at, true);
        Input::FeedPointerButton(at, false);
        RunFrames(3);
        EXPECT_TRUE(tapped());
        box.Destroy();
        // The list hangs from the screen and not from the box, so it would outlive the box and
        // cover the next case.
        if (const Ref<SceneObject> list = FindObject("List")) list->Destroy();
        RunFrames();
    }
}

TEST_F(InterfaceTest, APauseEndsAPressWithoutAClick) {
    AddButton(Box(screen, "Button"));
    Input::FeedPointerButton(Middle, true);
    RunFrames();
    // Pausing lets go of the pointer: the next frame sees a release though none was fed, and the
    // button must not take it for a click. The tap afterwards shows that no half-finished press is
    // left behind.
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    RunFrames();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_THAT(clicks, IsEmpty());
    TapAt(Middle);
    EXPECT_THAT(clicks, ElementsAre("Button"));
}

TEST_F(InterfaceTest, ImagesAndGroupsStopTapsButLabelsDoNot) {
    SceneObject& button = Box(screen, "Button");
    AddButton(button);
    CanvasGroup& buttonGroup = button.Add<CanvasGroup>();
    // The label lies right over the button, so each tap that gets through below also passes a
    // text.
    Box(screen, "Hint").Add<Text>().text = "Tap";
    SceneObject& front = CreateObject("Front");
    Canvas& frontCanvas = front.Add<Canvas>();
    CanvasGroup& frontGroup = front.Add<CanvasGroup>();
    Box(front, "Veil").Add<Image>();

    // Asks twice: whether the button is listed as tappable, and whether a real tap clicks it. The
    // two must agree in every setting. Taking the clicks out with an exchange leaves the list
    // empty for the next call.
    const auto tapGetsThrough = [&] {
        const bool promised = ControlNames().size() == 1;
        TapAt(Middle);
        EXPECT_EQ(promised, !clicks.empty());
        return !std::exchange(clicks, {}).empty();
    };
    EXPECT_FALSE(tapGetsThrough());
    EXPECT_EQ(FindTapTarget("Button").coveredBy, "Veil");
    frontGroup.blocksPointer = false;
    EXPECT_TRUE(tapGetsThrough());
    frontGroup.blocksPointer = true;
    // The veil stops taps again, but its canvas now sorts behind the button's, so the button is
    // reached first.
    frontCanvas.sortOrder = -1;
    EXPECT_TRUE(tapGetsThrough());
    buttonGroup.interactable = false;
    EXPECT_FALSE(tapGetsThrough());
    buttonGroup.interactable = true;
    // At a scale of 0 the button has no area left to tap. It is still found by name, as Hidden,
    // while a name that no object has gives Missing.
    button.SetLocalScale(0);
    EXPECT_FALSE(tapGetsThrough());
    EXPECT_EQ(FindTapTarget("Button").state, TapTarget::State::Hidden);
    EXPECT_EQ(FindTapTarget("Nothing").state, TapTarget::State::Missing);
}

TEST_F(InterfaceTest, CanvasesBeforeACameraAndInTheWorldAreTappedWhereTheyShow) {
    SceneObject& eye = CreateObject("Eye").SetPosition({3, 5, -8}).SetAngles({20, -15, 0});
    Canvas& canvas = *screen.Get<Canvas>();
    canvas.camera = eye.Add<Camera>();
    canvas.mode = CanvasMode::Camera;
    UiRect& rect = *AddButton(Box(screen, "Near", {60, 60}, {100, 100}, {0, 0})).Get<UiRect>();

    // At a scale of 0.01 a box of 100 is one world unit wide.
    SceneObject& sign = CreateObject("Sign").SetPosition({1, 2, 0}).SetAngles({0, 30, 0}).SetLocalScale(0.01f);
    sign.AddChild("Canvas", [](SceneObject& object) { object.Add<Canvas>().mode = CanvasMode::World; });
    AddButton(Box(sign.Child(0), "Far"));
    RunFrames();

    // The box is centred 60 in from the bottom left corner and local points count from that
    // centre, so (70, 40) is (10, -20). The camera's tilt must not show in the result.
    EXPECT_THAT(Vec3(rect.ScreenToLocal({70, 40}), 0), IsNear({10, -20, 0}, 0.05f));
    TapAt({60, 60});
    TapAt(FindTapTarget("Far").screenPoint);
    EXPECT_THAT(clicks, ElementsAre("Near", "Far"));
}

namespace {

/// What a map behind the interface would take: releases that are not over the interface.
class Ground : public Component {
public:
    int taps = 0;

private:
    // Adds 1 in a frame with a release outside the interface and 0 otherwise.
    void OnFrame() override { taps += Input::PointerReleased() && !IsPointerOverInterface(); }
};

}  // namespace

TEST_F(InterfaceTest, AWorldCanvasSeenFromAboveClicksThroughItsLabelAndKeepsItsReleaseFromTheWorld) {
    SceneObject& eye = CreateObject("Eye").SetPosition({0, 20, -20}).SetAngles({45, 0, 0});
    eye.Add<Camera>().lens = {.orthographic = true, .orthographicSize = 10};
    const Ground& ground = CreateObject("Ground").Add<Ground>();

    SceneObject& sign =
        CreateObject("Sign", [](SceneObject& object) { object.Add<Canvas>().mode = CanvasMode::World; });
    // Tilted by the same 45 degrees as the camera, so the sign faces it squarely.
    sign.SetPosition({2, 0, 3}).SetAngles({45, 0, 0}).SetLocalScale(0.01f);
    SceneObject& build = Box(sign, "Build", {}, {200, 100});
    // Runs within the click and hides the very canvas that was tapped. That release must still
    // count as over the interface, or the ground would take it as well.
    AddButton(build).onClick.Wire([&] { sign.SetActive(false); });
    Box(build, "Price", {}, {200, 100}).Add<Text>().text = "100";
    RunFrames();

    const Vec2 onSign = FindTapTarget("Build").screenPoint;
    EXPECT_THAT(Vec3(onSign, 0), IsNear(Vec3(Vec2(eye.Get<Camera>()->WorldToScreenPoint({2, 0, 3})), 0), 0.5f));
    TapAt(onSign);
    EXPECT_THAT(clicks, ElementsAre("Build"));
    EXPECT_FALSE(sign.IsActive());
    EXPECT_EQ(ground.taps, 0);
    // With the sign gone the same point is open ground, and the ground counts its first release.
    TapAt(onSign);
    EXPECT_EQ(ground.taps, 1);
}

TEST_F(InterfaceTest, ASliderReachesExactlyItsEnds) {
    Slider& slider = Box(screen, "Slider", {}, {200, 40}).Add<Slider>();
    int changes = 0;
    slider.onChange.Wire([&] { ++changes; });
    // Both values are cut to 1. The first changes the slider and the second finds it there
    // already, so only one change is heard.
    slider.SetValue(1.5f);
    slider.SetValue(7);
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(changes, 1);

    TapAt(Middle + Vec2(50, 0));
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    // The pointer ends far left of the slider and high above it. The slider follows it all the
    // same and stops at exactly 0.
    Drag(Middle, {0, 900});
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(InterfaceTest, AListScrollsUnderADragWithoutClickingAndComesToRestInside) {
    ScrollList& list = AddList();
    EXPECT_THAT(ControlNames(), ElementsAre("0", "1"));
    // Button 2 has its centre here, at y = 330, but the view ends at 380 and the mask hides it, so
    // nothing is clicked.
    TapAt(Middle - Vec2(0, 150));
    // The drag covers 490 of the 800 that the content can travel, and the list coasts the rest
    // within the three seconds. At rest, button 9 is centred 50 above the view's lower edge: 380 +
    // 50 = 430.
    Drag(Middle - Vec2(0, 90), Middle + Vec2(0, 400));
    RunSeconds(3);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(ControlNames(), ElementsAre("8", "9"));
    EXPECT_THAT(FindObject("9")->Position(), IsNear({270, 430, 0}));

    list.ScrollTo(*FindObject("4"));
    TapAt(Middle);
    EXPECT_THAT(clicks, ElementsAre("4"));
}

TEST_F(InterfaceTest, AGridSkipsHiddenChildrenAndKeepsItsLastLineToTheColumns) {
    SceneObject& grid = Box(screen, "Grid", {}, {400, 400});
    LayoutGroup& layout = grid.Add<LayoutGroup>();
    layout.columns = 2;
    layout.spacing = {20, 10};
    for (int i = 0; i < 4; ++i) Box(grid, "Cell").SetActive(i != 1);
    RunFrames();
    // Two cells and the gap are 220 wide, which puts the centres at -60 and 60. Two lines and
    // their gap are 210 high, so the lines are at 55 and -55. The third visible cell is alone on
    // its line and stays in the first column instead of moving to the centre.
    EXPECT_EQ(grid.Child(0).LocalPosition(), Vec3(-60, 55, 0));
    EXPECT_EQ(grid.Child(2).LocalPosition(), Vec3(60, 55, 0));
    EXPECT_EQ(grid.Child(3).LocalPosition(), Vec3(-60, -55, 0));
}

TEST_F(InterfaceTest, AFieldTakesWholeCharactersUntilTheFocusLeaves) {
    TextInput& field = Box(screen, "Field").Add<TextInput>();
    field.maxLength = 3;
    std::vector<std::string> finished;
    field.onEndEdit.Wire([&](std::string text) { finished.push_back(text); });
    int refusals = 0;
    field.onFull.Wire([&] { ++refusals; });

    EXPECT_FALSE(Input::IsTextEntryOn());
    TapAt(Middle);
    EXPECT_TRUE(Input::IsTextEntryOn()) << "the window is to ask for letters";
    Input::FeedText("Zo");
    RunFrames();
    EXPECT_EQ(refusals, 0);
    // The limit counts characters, not bytes: é takes two bytes in UTF-8 and still fits as the
    // third letter. The x is the fourth and is refused.
    Input::FeedText("éx");
    RunFrames();
    EXPECT_EQ(field.text, "Zoé");
    EXPECT_EQ(refusals, 1) << "the x was left out";
    Input::FeedKey(Key::Backspace, true);
    RunFrames();
    // A tap elsewhere ends the edit, so the x fed next goes nowhere and the end is reported once,
    // with the text as it stood.
    TapAt({5, 5});
    Input::FeedText("x");
    RunFrames();
    EXPECT_EQ(field.text, "Zo");
    EXPECT_THAT(finished, ElementsAre("Zo"));
    EXPECT_FALSE(Input::IsTextEntryOn());
}

TEST_F(InterfaceTest, LettersGoInWhereTheArrowsPutTheBlinkingCaret) {
    SceneObject& box = Box(screen, "Field", {}, {300, 60});
    TextInput& field = box.Add<TextInput>();
    field.maxLength = 5;
    field.label = Box(box, "Label", {}, {280, 60}).Add<Text>();
    field.label->align = TextAlign::Left;
    // The caret is a child of the label, so its local x can be compared with the label's own
    // extent below.
    field.caret = Box(field.label->Object(), "Caret", {}, {3, 28});
    field.text = "Ace";
    const auto press = [&](Key key) {
        for (bool down : {true, false}) {
            Input::FeedKey(key, down);
            RunFrames();
        }
    };
    const auto caretX = [&] { return field.caret->LocalPosition().x; };

    TapAt(Middle);
    const float atEnd = caretX();
    // The caret starts behind the last letter. Two steps left put it between A and c, where the x
    // goes in.
    press(Key::Left);
    press(Key::Left);
    EXPECT_LT(caretX(), atEnd);
    Input::FeedText("x");
    RunFrames();
    EXPECT_EQ(field.text, "Axce");
    press(Key::Backspace);
    press(Key::Backspace);
    EXPECT_EQ(field.text, "ce") << "each erases the letter before the caret";
    // Two steps reach the end of "ce" and the other two must do nothing. Three of the four letters
    // then fit under the limit of 5.
    for (int i = 0; i < 4; ++i) press(Key::Right);
    Input::FeedText("éééé");
    RunFrames();
    EXPECT_EQ(field.text, "ceééé") << "the end, as far as there is room";
    EXPECT_NEAR(caretX(), field.label->Extent().max.x + field.label->fontSize * 0.2f, 0.01f);

    bool blinked = false;
    // Runs a frame after each look and stops at the first one that finds the caret hidden, at most
    // 60 frames on.
    for (int frame = 0; frame < 60 && !blinked; ++frame, RunFrames()) blinked = !field.caret->IsActiveSelf();
    EXPECT_TRUE(blinked);
}

TEST_F(InterfaceTest, TheTapThatStartsAnEditSelectsAllForTheFirstLetterToReplace) {
    SceneObject& box = Box(screen, "Field", {}, {300, 60});
    TextInput& field = box.Add<TextInput>();
    field.label = Box(box, "Label", {}, {280, 60}).Add<Text>();
    field.selection = Box(field.label->Object(), "Selection", {}, {0, 30});
    field.editCue = Box(box, "Pencil", {130, 0}, {20, 20});
    const auto startWith = [&](std::string text) {
        field.text = std::move(text);
        TapAt(Middle);
        EXPECT_TRUE(field.IsAllSelected() && field.selection->IsActiveSelf() && !field.editCue->IsActiveSelf());
    };
    const auto press = [&](Key key) {
        for (bool down : {true, false}) {
            Input::FeedKey(key, down);
            RunFrames();
        }
    };

    startWith("Player");
    // The selection is made with no width and the field sizes it to the text, with 8 to spare.
    EXPECT_NEAR(field.selection->Get<UiRect>()->size.x, field.label->Extent().max.x - field.label->Extent().min.x + 8,
                0.01f);
    Input::FeedText("Zo");
    RunFrames();
    EXPECT_EQ(field.text, "Zo");
    EXPECT_FALSE(field.selection->IsActiveSelf());
    press(Key::Enter);
    EXPECT_FALSE(field.IsEditing());
    EXPECT_TRUE(field.editCue->IsActiveSelf());

    startWith("Player");
    // One erase takes the whole word, since all of it is selected.
    press(Key::Backspace);
    EXPECT_EQ(field.text, "") << "an erase clears what is selected";
    TapAt({5, 5});
    EXPECT_FALSE(field.IsEditing()) << "a tap outside ends the edit";

    // A second tap or an arrow lets go of the selection, and letters go in at the caret again.
    for (const bool byArrow : {false, true}) {
        startWith("Ace");
        if (byArrow) {
            press(Key::Left);
        } else {
            TapAt(Middle);
        }
        EXPECT_FALSE(field.IsAllSelected());
        Input::FeedText("x");
        RunFrames();
        EXPECT_EQ(field.text, byArrow ? "Acxe" : "Acex");
        // The edit must end here, or the tap of the next round would count as a second tap and
        // select nothing.
        press(Key::Enter);
    }
}

TEST_F(InterfaceTest, FastTypingKeepsItsOrderThoughManyKeysComeInOneFrame) {
    SceneObject& box = Box(screen, "Field", {}, {300, 60});
    TextInput& field = box.Add<TextInput>();
    field.maxLength = 20;
    field.text = "Player";
    TapAt(Middle);
    // As a slow frame gets them: six erases, then a name whose letters come between erases of their own.
    for (int i = 0; i < 6; ++i) {
        // The tap selected the whole name, so the first erase empties the field and the other five
        // find nothing to take.
        Input::FeedKey(Key::Backspace, true);
        Input::FeedKey(Key::Backspace, false);
    }
    for (const std::string_view letters : {"Zo", "x", "ë Run"}) {
        // Letters and erases must be handled in the order they came. The erase after "x" takes
        // only that x, and if all letters went first it would take the last letter of the name
        // instead.
        Input::FeedText(letters);
        if (letters == "x") {
            Input::FeedKey(Key::Backspace, true);
            Input::FeedKey(Key::Backspace, false);
        }
    }
    RunFrames(40);
    EXPECT_EQ(field.text, "Zoë Run");
}

TEST_F(InterfaceTest, ShownTextsAreThoseInSight) {
    CreateObject("Eye").Add<Camera>();
    // The camera looks along z from the origin, so the text at 5 is in front of it and the one at
    // -5 behind.
    for (const float z : {5.0f, -5.0f}) {
        Text& sign = CreateObject("Sign").SetPosition({0, 0, z}).Add<Text>();
        sign.fontSize = 1;
        sign.text = z > 0 ? "ahead" : "behind";
    }
    Box(screen, "Shown").Add<Text>().text = "<size=9>12</size>%";
    // Centred 900 to the right on a screen 540 wide, so it lies wholly outside.
    Box(screen, "Outside", {900, 0}).Add<Text>().text = "outside";
    SceneObject& faded = Box(screen, "Faded");
    faded.Add<CanvasGroup>().alpha = 0;
    faded.Add<Text>().text = "faded";
    EXPECT_THAT(ShownTexts(), ElementsAre("ahead", "12%"));
}

TEST_F(InterfaceTest, MasksFillsAndFadesShowInThePictureWhichIsOneDrawCall) {
    const auto addImage = [](SceneObject& object, Color color) -> Image& {
        Image& image = object.Add<Image>();
        image.color = color;
        return image;
    };
    const Color black{0, 0, 0}, red{1, 0, 0}, blue{0, 0, 1};
    Camera& camera = CreateObject("Eye").Add<Camera>();
    camera.clear = ClearMode::Color;
    camera.background = black;

    SceneObject& window = Box(screen, "Window");
    window.Add<Mask>().cornerRadius = 30;
    addImage(Box(window, "Large", {}, {300, 300}), red);
    // A fill of 0.3 is 108 degrees of the circle. Of the three points probed around the pie's
    // centre only the one up and to the right falls inside it.
    Image& pie = addImage(Box(screen, "Pie", {0, 200}), blue);
    pie.fillMode = FillMode::Radial;
    pie.fill = 0.3f;
    Image& bar = addImage(Box(screen, "Bar", {0, -200}), Color{});
    // A quarter of 100 is filled from the left, from -50 to -25. The probe at -40 finds white at
    // half strength over black, which is 0.5, and the one at 0 finds the background.
    bar.fill = 0.25f;
    bar.Object().Add<CanvasGroup>().alpha = 0.5f;
    Box(screen, "Words", {0, 400}).Add<Text>().text = "Hi 💰";

    Graphics& graphics = Use<Graphics>();
    graphics.mode = DrawMode::PlanOnly;
    RunFrames();
    EXPECT_LE(graphics.Stats().drawCalls, 2);  // The atlas may have turned a page.

    const Texture picture = graphics.Screenshot();
    // Offsets from the middle of the screen. The red image reaches 150 to each side but the mask
    // ends at 50, so 60 is black. At (47, 47) the point is about 38 from the centre of the rounded
    // corner at (20, 20), beyond its radius of 30.
    const std::pair<Vec2, Color> probes[] = {
        {{40, 0}, red},      {{60, 0}, black},  {{47, 47}, black},  {{20, 220}, blue},
        {{-20, 220}, black}, {{5, 160}, black}, {{0, -200}, black}, {{-40, -200}, {0.5f, 0.5f, 0.5f}}};
    for (const auto& [offset, color] : probes)
        EXPECT_THAT(Vec3(picture.Pixel(Middle + offset).ToVec4()), IsNear(color.ToVec4(), 0.01f))
            << offset.x << ' ' << offset.y;
}

}  // namespace
