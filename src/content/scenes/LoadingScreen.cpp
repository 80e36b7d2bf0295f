#include "content/scenes/LoadingScreen.h"

#include "content/kit/Interface.h"
#include "content/templates/Heroes.h"
#include "game/core/flow/LoadingScene.h"
#include "game/services/analytics/AnalyticsManager.h"

using namespace engine;

namespace scenes {
namespace {

constexpr const char* PrivacyAddress = "https://korvel.example/privacy";

void AddLogoHand(SceneObject& logo, SuperHeroType hero, Vec2 at, float size, float tilt) {
    kit::Picture(logo, "Hand", {kit::Center, at, {size, size}}, templates::HeroIcon(hero))
        .Object()
        .SetLocalAngles({0, 0, tilt});
}

void AddLogoWord(SceneObject& words, const char* word, Vec2 at, float size, Color top, Color foot) {
    // A fat dark copy underneath joins the letters into one badge.
    Text& base = kit::Label(words, word, {kit::Center, at - Vec2(0, 7)}, {.size = size, .color = palette::Ink});
    base.outline = 0.2f;
    Text& face = kit::Label(words, word, {kit::Center, at}, {.size = size, .color = top});
    face.shade = foot;
    face.outline = 0.05f;
    face.shadow = 0.03f;
}

void AddLogo(SceneObject& screen) {
    SceneObject& logo = kit::Group(screen, "Logo", {kit::Center, {0, 70}});
    kit::Rays(logo, {kit::Center, {0, 60}, {1000, 1000}}, palette::White.WithAlpha(0.6f));
    kit::Picture(logo, "Glow", {kit::Center, {0, 80}, {640, 640}}, kit::GlowSprite(), palette::White.WithAlpha(0.7f));

    AddLogoHand(logo, SuperHeroType::Gauntor, {-140, 120}, 250, 24);
    AddLogoHand(logo, SuperHeroType::Volter, {140, 120}, 250, -24);
    AddLogoHand(logo, SuperHeroType::Weblin, {0, 170}, 320, 0);

    SceneObject& words = kit::Group(logo, "Words", {kit::Center, {0, -50}}).SetLocalAngles({0, 0, 5});
    AddLogoWord(words, "KORVEL", {0, 48}, 112, palette::White, palette::Sky.Lighter(0.3f));
    AddLogoWord(words, "RUN", {0, -62}, 168, palette::Gold.Lighter(0.35f), Color::Hex(0xFF9A2B));

    for (const Vec3& sparkle : {Vec3(-205, -130, 54), Vec3(200, -90, 40), Vec3(150, 290, 46), Vec3(-180, 270, 32)}) {
        kit::Picture(logo, "Sparkle", {kit::Center, Vec2(sparkle), Vec2(sparkle.z)}, kit::SparkleSprite());
    }
}

void AddPrivacy(SceneObject& screen, LoadingScene& loading) {
    const auto open =
        kit::Button(screen, "Privacy", {kit::Bottom, {0, 52}, {150, 52}}, {.text = "Privacy", .color = palette::Card});
    const auto popup =
        kit::Popup(screen, "PrivacyPopup", {.title = "YOUR PRIVACY", .size = {450, 430}, .closeButton = false});
    open.onClick.Wire(loading, &LoadingScene::ShowPopup, Ref(popup.root));

    kit::Label(popup.panel, "Your progress is kept on this device. Our privacy policy tells you more.",
               {kit::Top, {0, -130}, {380, 120}}, {.wrap = true});
    kit::Button(popup.panel, "ReadPolicy", {kit::Bottom, {0, 176}, {300, 68}},
                {.text = "READ POLICY", .color = palette::Sky})
        .onClick.Wire(loading, &LoadingScene::ShowDataPrivacy);
    kit::Button(popup.panel, "Accept", {kit::Bottom, {0, 80}, {300, 84}}, {.text = "ACCEPT", .color = palette::Good})
        .onClick.Wire(loading, &LoadingScene::AcceptPolicy);
    loading._privacyPopup = popup.root;
    loading._privacyAddress = PrivacyAddress;
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
    scene.Add("AnalyticsManager").Add<AnalyticsManager>();

    SceneObject& screen = kit::Screen(scene.Add("LoadingScreen"));
    auto& loading = screen.Add<LoadingScene>();
    kit::Backdrop(screen, palette::Sky, Color::Hex(0x4B3BC4));
    AddLogo(screen);

    loading._slider = kit::ProgressBar(screen, "Bar", {kit::Bottom, {0, 150}, {400, 40}}, palette::Action).slider;
    loading._sliderText = kit::Label(screen, "LOADING... 0%", {kit::Bottom, {0, 200}, {400, 40}}, {.size = 32});
    AddPrivacy(screen, loading);
}

}  // namespace scenes
