/*
 * Builds two stations: one plots easing curves, the other lists sound effects as buttons. The
 * curve list lives in the AnimationCurves component on the stage, and Plotter draws whichever
 * curve is at its front, so each button reorders the list and then plots again. The sound station
 * keeps no state and passes its presses on to SoundManager.
 */
#include "content/scenes/workshop/Stations.h"
#include "content/sounds/Effects.h"
#include "game/core/random/ExtensionMethodsList.h"
#include "game/core/random/RandomExtension.h"
#include "game/core/tweening/Easing.h"

using namespace engine;

namespace scenes {
namespace {

/// Plots the first of the curves with dots, and runs a bead along it.
class Plotter : public Component {
public:
    static constexpr Vec2 Size{380, 280};

    Ref<Text> name;
    List<Ref<UiRect>> dots;
    Ref<UiRect> bead;

    // The shift is the negated step: ON passes 1 and shifts the list by -1, BACK passes -1 and
    // shifts it by 1.
    void Step(int by) {
        ExtensionMethodsList::Shift(Curves(), -by);
        Plot();
    }
    void Shuffle() {
        RandomExtension::Shuffle(Curves());
        Plot();
    }

private:
    // Plot reads the front of the list, so the curves have to be set up first.
    void OnFirstFrame() override {
        Get<Easing::AnimationCurves>()->SetUpCurves();
        Plot();
    }
    // The bead takes 1.5 seconds for the curve, then rests at its end for 0.45, because the phase
    // runs on to 1.3 and is clamped: 1.2 still gives 1.
    void OnFrame() override { bead->SetAnchoredPosition(PointAt(Clamp01(Repeat(Time::Now() / 1.5f, 1.3f)))); }

    void Plot() {
        name->text = Curves().front().name;
        // Dividing by the count less one puts the last dot at exactly t = 1, so there must be at
        // least two dots.
        for (int i = 0; i < dots.Count(); ++i)
            dots[i]->SetAnchoredPosition(PointAt(float(i) / float(dots.Count() - 1)));
    }
    // Centres the unit square on the board: a value of 1 lands at y = 140, and an overshoot to 1.2
    // at 196, still within the board's half height of 270.
    Vec2 PointAt(float t) const { return (Vec2(t, Curves().front().curve.At(t)) - 0.5f) * Size; }
    List<Easing::CurveInfo>& Curves() const { return Get<Easing::AnimationCurves>()->curves; }
};

Ref<UiRect> AddDot(SceneObject& board, float size, Color color) {
    return kit::Panel(board, "Dot", {.size = Vec2(size)},
                      {.color = color, .radius = size / 2, .finish = kit::Finish::Flat})
        .Get<UiRect>();
}

}  // namespace

void BuildEasingStation(SceneObject& stage) {
    const Bench bench(stage, "Every easing curve, in a list that is shifted and shuffled.");
    SceneObject& board = kit::Panel(bench.screen, "Board", {kit::Center, {0, 0}, {470, 540}}).Object();
    // Plotter looks this component up on its own object, so both must be added to the stage.
    stage.Add<Easing::AnimationCurves>();
    Plotter& plotter = stage.Add<Plotter>();
    plotter.name = kit::Label(board, "", {kit::Top, {0, -36}});
    for (int i = 0; i < 90; ++i) plotter.dots.push_back(AddDot(board, 8, palette::Pale));
    plotter.bead = AddDot(board, 28, palette::Action);
    bench.AddButton("BACK").Wire(plotter, &Plotter::Step, -1);
    bench.AddButton("SHUFFLE").Wire(plotter, &Plotter::Shuffle);
    bench.AddButton("ON").Wire(plotter, &Plotter::Step, 1);
}

void BuildSoundStation(SceneObject& stage) {
    const Bench bench(stage, "Every effect, with its vibration.");
    SceneObject& list =
        kit::Scroll(bench.screen, "Effects", kit::Inset(10, 185, 10, 165), {.columns = 2, .spacing = 8});
    for (const sounds::Effect& effect : sounds::Effects()) {
        const std::string name(effect.name);
        kit::Button(list, name, {.size = {240, 56}}, {.text = name, .color = palette::Card, .textSize = 20})
            .onClick.Wire([field = effect.field] { SoundManager::Play(field); });
    }
    bench.AddButton("MUSIC").Wire([] { SoundManager::Instance().ToggleMusic(); });
    bench.AddButton("STOP", palette::Bad).Wire([] { SoundManager::Instance().StopMusic(); });
}

}  // namespace scenes
