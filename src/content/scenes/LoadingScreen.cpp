/*
 * Builds the screen that stands while the game loads, and lists the shaders to compile from then
 * on. BuildLoadingScene starts the compiling first, then stacks backdrop, logo, progress bar and
 * privacy pieces on one screen, from back to front. The helpers lay things out and wire buttons,
 * while the LoadingScene component receives the slider, its text, the privacy popup and page, and
 * the clicks of the privacy buttons. It therefore has to exist before AddPrivacy runs.
 */
#include "content/scenes/LoadingScreen.h"

#include "content/kit/Interface.h"
#include "content/screens/PrivacyPage.h"
#include "content/sounds/Effects.h"
#include "content/templates/Heroes.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/DrawList.h"
#include "game/core/flow/LoadingScene.h"
#include "game/services/analytics/AnalyticsManager.h"

using namespace engine;

namespace scenes {
namespace {

void AddLogoHand(SceneObject& logo, SuperHeroType hero, Vec2 at, float size, float tilt) {
    kit::Picture(logo, "Hand", {kit::Center, at, {size, size}}, templates::HeroIcon(hero))
        .Object()
        .SetLocalAngles({0, 0, tilt});
}

struct LogoWord {
    const char* text;
    float y, size;
    Color top, foot;
};

constexpr LogoWord LogoWords[] = {
    {"KORVEL", 46, 110, palette::White, palette::Sky.Lighter(0.3f)},
    {"RUN", -66, 168, palette::Gold.Lighter(0.35f), Color::Hex(0xFF9A2B)},
};

// Each word is laid three times, and a layer is finished for both words before the next begins.
// Done word by word, the white rim of RUN could cover the lower edge of KORVEL.
void AddLogoWords(SceneObject& words) {
    const auto addLayer = [&](const LogoWord& word, Color outline, float width, float drop) -> Text& {
        Text& layer = kit::Label(words, word.text, {kit::Center, {0, word.y}}, {.size = word.size, .color = outline});
        layer.outlineColor = outline;
        // Widths come in the units of the letter size, but the text takes them as a share of it. A
        // rim of 21 is thus 0.19 for KORVEL at size 110 and 0.125 for RUN at 168, and looks
        // equally thick on both.
        layer.outline = width / word.size;
        layer.shadow = drop / word.size;
        return layer;
    };
    // A white rim and a dark body under both words join them into one badge.
    for (const LogoWord& word : LogoWords) addLayer(word, palette::White, 21, 9);
    for (const LogoWord& word : LogoWords) addLayer(word, palette::Ink, 15, 9);
    for (const LogoWord& word : LogoWords) {
        // addLayer gives letters and outline one colour, which suits the two layers beneath. The
        // face needs colours of its own, so they are set afterwards.
        Text& face = addLayer(word, word.foot.Darker(0.35f), 1, 6);
        face.color = word.top;
        face.shade = word.foot;
    }
}

// Children are added from back to front. The middle hand comes last of the three, so that it
// overlaps its neighbours.
void AddLogo(SceneObject& screen) {
    SceneObject& logo = kit::Group(screen, "Logo", {kit::Center, {0, 70}});
    kit::Rays(logo, {kit::Center, {0, 60}, {1000, 1000}}, palette::White.WithAlpha(0.6f));
    kit::Picture(logo, "Glow", {kit::Center, {0, 80}, {640, 640}}, kit::GlowSprite(), palette::White.WithAlpha(0.7f));

    AddLogoHand(logo, SuperHeroType::Gauntor, {-150, 110}, 250, 40);
    AddLogoHand(logo, SuperHeroType::Volter, {150, 124}, 250, 0);
    AddLogoHand(logo, SuperHeroType::Weblin, {0, 170}, 320, 8);

    AddLogoWords(kit::Group(logo, "Words", {kit::Center, {0, -50}}).SetLocalAngles({0, 0, 5}));

    // Here x and y are the place and z is the size, so the first sparkle is 54 wide and high at
    // (-205, -130).
    for (const Vec3& sparkle : {Vec3(-205, -130, 54), Vec3(200, -90, 40), Vec3(150, 290, 46), Vec3(-180, 270, 32)}) {
        kit::Picture(logo, "Sparkle", {kit::Center, Vec2(sparkle), Vec2(sparkle.z)}, kit::SparkleSprite());
    }
}

// The small button opens the popup, and the popup leads on to the policy page. The popup has no
// close button, so the choices on it are READ POLICY and ACCEPT.
void AddPrivacy(SceneObject& screen, LoadingScene& loading) {
    const auto open =
        kit::Button(screen, "Privacy", {kit::Bottom, {0, 52}, {150, 52}}, {.text = "PRIVACY", .color = palette::Card});
    const auto popup =
        kit::Popup(screen, "PrivacyPopup", {.title = "YOUR PRIVACY", .size = {450, 520}, .closeButton = false});
    open.onClick.Wire(loading, &LoadingScene::ShowPopup, Ref(popup.root));

    kit::Icon(popup.panel, "🛡", {kit::Top, {0, -118}, {96, 96}});
    kit::Label(popup.panel, "Your progress is kept on this device. Our privacy policy tells you more.",
               {kit::Top, {0, -232}, {380, 120}}, {.wrap = true});
    const auto read = kit::Button(popup.panel, "ReadPolicy", {kit::Bottom, {0, 176}, {300, 68}},
                                  {.text = "READ POLICY", .color = palette::Sky});
    kit::Button(popup.panel, "Accept", {kit::Bottom, {0, 80}, {300, 84}}, {.text = "ACCEPT", .color = palette::Good})
        .onClick.Wire(loading, &LoadingScene::AcceptPolicy);
    loading._privacyPopup = popup.root;

    read.onClick.Wire(loading, &LoadingScene::ShowDataPrivacy);
    const screens::PrivacyPage page = screens::AddPrivacyPage(screen);
    loading._privacyPage = page.root;
    // Each way out names the page's root, not the popup's, so the request is to hide the page
    // alone.
    for (const Ref<Button>& way : page.waysOut) way->onClick.Wire(loading, &LoadingScene::HidePopup, Ref(page.root));
}

}  // namespace

// The order matters, because LoadingScreenShaders and MenuShaders in the header count from the top
// of this list. The first 2 entries end with the outline, the first 16 end with the world
// interface, and 5 more follow. Whoever adds or removes an entry above one of these marks has to
// change its count too.
std::span<const ShaderUse> FirstShaders() {
    using enum ShaderUse::Kind;
    using enum DrawList::Feature;
    // Static, since the span handed back points into this array.
    static const ShaderUse Uses[] = {
        // The loading screen: the portraits of its hands, which its first frame waits for, and the interface, which
        // it draws before them and so does not.
        {.features = Lit | Shiny},
        {.kind = Outline},
        {.kind = Overlay},
        {.kind = Picture},
        // A new player's first level, behind the tutorial: the hands, the ground and the road under the sun, with
        // shadows, and the signs over them.
        {.features = Lit | Shiny | Skinned, .shadows = true, .rigid = true, .mirrored = true},
        {.features = Lit | Shiny | Skinned, .shadows = true, .rigid = true},
        {.features = Lit | Shiny, .shadows = true, .mirrored = true},
        {.features = Lit | Shiny, .shadows = true},
        {.features = Lit, .shadows = true},
        {.features = Lit | Textured, .shadows = true, .texture = {.repeat = true}},
        {.features = Lit | Textured, .shadows = true},
        {.shadows = true},
        {.kind = Sky},
        {.features = SeeThrough, .shadows = true},
        {.features = SeeThrough, .shadows = true, .doubleSided = true},
        {.kind = WorldInterface},
        // The rest of that level and its win, which are warmed while it waits for the first tap: the effects, and
        // the see-through, cut-out and blend-shaped things that it brings.
        {.kind = Effect, .textureSize = {15, 15}},
        {.kind = Effect, .texture = {.mipmaps = false}},
        {.features = Lit | Shiny | SeeThrough, .shadows = true},
        {.features = Lit | Shiny | Shaped, .shadows = true},
        {.features = Textured | Cut | SeeThrough, .shadows = true, .doubleSided = true},
    };
    return Uses;
}

void BuildLoadingScene(Scene& scene) {
    // The interface's painter is made first, so that its shaders can be compiled from the start.
    LayOutInterface();
    Use<Graphics>().WarmUp(FirstShaders(), LoadingScreenShaders, MenuShaders);
    scene.Add("AnalyticsManager").Add<AnalyticsManager>();

    SceneObject& screen = kit::Screen(scene.Add("LoadingScreen"));
    auto& loading = screen.Add<LoadingScene>();
    sounds::SoundEveryButton(screen.Add<AudioSource>());
    kit::Backdrop(screen, palette::Sky, Color::Hex(0x4B3BC4));
    AddLogo(screen);

    loading._slider = kit::ProgressBar(screen, "Bar", {kit::Bottom, {0, 150}, {400, 40}}, palette::Action).slider;
    loading._sliderText = kit::Label(screen, "LOADING... 0%", {kit::Bottom, {0, 200}, {400, 40}}, {.size = 32});
    AddPrivacy(screen, loading);
}

}  // namespace scenes
