/*
 * Builds the boss fight's interface under the run screen and paints its sights, vignette and
 * target ring from formulas. AddBossScreen creates the BossHud and stores the widgets in its
 * fields and in those of the DebugSphere marker, which are left to drive them. The hints, banners,
 * health bar and sights' pictures start hidden. Each sprite is a function's static, painted on
 * first use and shared afterwards.
 */
#include "content/screens/BossScreen.h"

#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "game/behaviours/AutoScaler.h"
#include "game/core/flow/GameInProgressState.h"
#include "game/core/interface/ProgressBar.h"
#include "game/runner/boss/BossHud.h"
#include "game/runner/boss/DebugSphere.h"

using namespace engine;

namespace screens {
namespace {

constexpr int SightPixels = 192;

/// A shape in one colour with a rim in another. `distance` is to its edge, in a picture that runs from -1 to 1.
Sprite Outlined(Color inner, Color rim, float (*distance)(Vec2)) {
    return {Texture::Paint(Int2(SightPixels), [=](Vec2 uv) {
        constexpr float RimWidth = 0.04f, Pixel = 2.0f / SightPixels;
        // The distance is negative inside the shape. Colour turns from inner to rim within one
        // pixel past the edge, about 0.0104, and alpha fades out over the last pixel before 0.04.
        // At 0.02 the point is solid rim, at 0.05 it is clear.
        const float d = distance(uv * 2.0f - 1.0f);
        return Lerp(inner, rim, d / Pixel).WithAlpha(Clamp01((RimWidth - d) / Pixel));
    })};
}

Sprite CrossSprite() {
    static const Sprite cross = Outlined(palette::White, palette::Ink, [](Vec2 p) {
        // Taking the larger and smaller of |x| and |y| folds all four arms into one, which runs
        // from 0.5 to 0.9 with a half thickness of 0.035. Both (0.7, 0) and (0, -0.7) give -0.035,
        // the middle of an arm.
        const float along = std::max(std::abs(p.x), std::abs(p.y)), across = std::min(std::abs(p.x), std::abs(p.y));
        return std::hypot(along - Clamp(along, 0.5f, 0.9f), across) - 0.035f;
    });
    return cross;
}

Sprite DotSprite() {
    static const Sprite dot = Outlined(palette::Bad, palette::White, [](Vec2 p) { return glm::length(p) - 0.08f; });
    return dot;
}

Sprite VignetteSprite() {
    static const Sprite vignette{Texture::Paint({64, 64}, [](Vec2 uv) {
        // Measured from the centre, the picture is clear up to 0.36 and reaches its darkest, 0.8,
        // at 0.68. The sides' midpoints lie at 0.5 and the corners at about 0.71, so only the
        // corners get the full shade.
        return palette::Ink.WithAlpha(0.8f * SmoothStep(InverseLerp(0.36f, 0.68f, glm::length(uv - 0.5f))));
    })};
    return vignette;
}

void AddSights(BossHud& hud, DebugSphere& marker) {
    marker._blackCircle = kit::Stretched(hud.Object(), "Vignette", kit::Inset(), VignetteSprite()).Object();
    SceneObject& sights = kit::Group(hud.Object(), "Sights", {.size = {170, 170}});
    hud._sights = sights.Get<UiRect>();
    marker._crosshairHolder = kit::Picture(sights, "Crosshair", kit::Inset(), CrossSprite()).Object();
    marker._targetUIImage = kit::Picture(sights, "Dot", kit::Inset(), DotSprite());
    // Only the contents are hidden; the Sights group itself stays active.
    SetActive({marker._blackCircle, marker._crosshairHolder, marker._targetUIImage->Object()}, false);
}

void AddHealthBar(BossHud& hud) {
    constexpr float Height = 34, Rim = 3;
    const auto bar = kit::ProgressBar(hud.Object(), "Boss Health", {kit::Top, {14, -TopBarHeight - 66}, {400, Height}},
                                      palette::White);
    hud._healthBar = bar.root.SetActive(false);
    hud._lostHealth = bar.fill;
    // Laid over the white fill of _lostHealth, inset by the rim. The radius of 34 / 2 - 3 = 14 is
    // half the remaining height of 28, which keeps the ends round.
    hud._health = kit::Stretched(bar.root, "Health", kit::Inset(Rim),
                                 kit::PanelSprite(palette::Bad, Height / 2 - Rim, kit::Finish::Glossy));
    hud._healthText = bar.label;
    // The label came with the bar, before the red strip was added, and would otherwise be covered
    // by it.
    bar.label.Object().SetAsLastSibling();
    kit::Icon(bar.root, "💀", {kit::Left, {-14, 2}, {58, 58}});
    // The bar stands 14 to the right to make room for the skull, so -14 brings the title back to
    // the middle of the screen.
    hud._title = kit::Label(bar.root, "", {kit::Top, {-14, 28}, {440, 44}}, {.size = 34});
}

SceneObject& AddHint(SceneObject& screen, std::string name, std::string text, kit::Place place, float size) {
    // A place that brings no size gets 480 by 80; the volley result brings its own 480 by 130.
    SceneObject& hint = kit::Group(screen, std::move(name), place.OrSized({480, 80})).SetActive(false);
    kit::Title(hint, std::move(text), kit::Inset(), size);
    hint.Add<AutoScaler>();
    return hint;
}

}  // namespace

Sprite TargetSprite() {
    // The band is centred on a radius of 0.85 and runs from 0.8 to 0.9, with a rim on both its
    // inner and outer side.
    static const Sprite ring =
        Outlined(palette::Bad, palette::White, [](Vec2 p) { return std::abs(glm::length(p) - 0.85f) - 0.05f; });
    return ring;
}

SceneObject& AddBossScreen(scenes::RunnerScene& s, DebugSphere& marker) {
    SceneObject& screen = kit::Group(s.run->Object(), "Boss Screen");
    BossHud& hud = screen.Add<BossHud>();
    // The run state and its progress bar must exist before this is called.
    hud._progressBar = s.run->_progressBar->Object();
    AddSights(hud, marker);
    AddHealthBar(hud);

    // Above the row, which the boss view shows at the same share of the height whatever the window's shape.
    hud._holdHint = AddHint(screen, "Hold Hint", "HOLD TO AIM", {kit::Center, {0, -80}}, 54);
    hud._holdFinger = kit::Icon(*hud._holdHint, "👆", {kit::Top, {0, 44}, {88, 88}}).Object();
    // In its place while a finger from the run is still down, which does not aim.
    hud._letGoHint = AddHint(screen, "Let Go Hint", "LIFT YOUR FINGER", {kit::Center, {0, -80}}, 54);
    kit::Icon(*hud._letGoHint, "👆", {kit::Top, {0, 44}, {88, 88}});
    hud._releaseHint = AddHint(screen, "Release Hint", "LET GO TO FIRE", {kit::Bottom, {0, 110}}, 44);
    // The hint is already inactive, so a search that skipped inactive objects would not find its
    // text.
    hud._releaseText = hud._releaseHint->GetInChildren<Text>(Inactive::Include);
    // Shares its place with the release hint, so the two would overlap if shown together.
    hud._shotsLeft = kit::Title(screen, "", {kit::Bottom, {0, 110}, {480, 60}}, 40);
    hud._shotsLeft->Object().SetActive(false);
    hud._resultBanner = AddHint(screen, "Volley Result", "", {kit::Bottom, {0, 250}, {480, 130}}, 46);
    hud._result = hud._resultBanner->GetInChildren<Text>(Inactive::Include);
    hud._defeatBanner = AddHint(screen, "Defeat Banner", "DEFEATED!", {kit::Bottom, {0, 250}}, 76);
    return screen;
}

}  // namespace screens
