#include "content/screens/UnlockPopup.h"

#include "content/kit/Model.h"
#include "content/models/heroes/HeroModels.h"
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/RewardedButton.h"
#include "content/screens/Screens.h"
#include "content/templates/Crystals.h"
#include "content/templates/Heroes.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Drawing.h"
#include "game/behaviours/AutoScaler.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/WinState.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/MergeManager.h"
#include "game/runner/hands/Hand.h"
#include "game/services/popups/CrystalPopup.h"
#include "game/services/rewards/RewardedButtons.h"

using namespace engine;

namespace screens {
namespace {

/// Out of every other camera's sight.
constexpr Vec3 StagePosition{0, -900, 0};
constexpr float PrizeY = 150;
constexpr Vec2 PreviewSize{440, 440};
constexpr Color Night = Color::Hex(0x1A1260);
constexpr float RaisedBy = 64, ShrunkTo = 0.88f;

/// Keeps the stage, and with it the camera's cost, to the time that the popup shows.
class StageSwitch : public Component {
public:
    Ref<SceneObject> _stage;

private:
    void OnEnable() override { SetActive(_stage, true); }
    void OnDisable() override { SetActive(_stage, false); }
};

/// Whirls a model in, then keeps it turning upright, whatever sway it has of its own.
class Turntable : public Component {
public:
    void Present(Ref<Renderer> model) {
        _model = model;
        _start = Time::UnscaledNow();
    }

private:
    void OnLateFrame() override {
        constexpr float DegreesPerSecond = 70, Whirl = 540;
        const float t = Time::UnscaledNow() - _start;
        const float angle = DegreesPerSecond * (t - 1.5f) - Whirl * std::exp(-3 * t);
        if (_model) _model->Object().SetAngles({0, angle, 0});
    }

    Ref<Renderer> _model;
    float _start = 0;
};

/// Swells and fades, over and over.
class Twinkle : public Component {
public:
    float _phase = 0;

private:
    void OnFrame() override {
        const float beat = std::max(std::sin(2.6f * Time::UnscaledNow() + _phase), 0.0f);
        Object().SetLocalScale(beat).SetLocalAngles({0, 0, 40 * beat});
    }
};

/// A word that pops up, rises and fades whenever it is shown.
class Cheer : public Component {
public:
    Ref<CanvasGroup> covered;  ///< Fades out while the word shows, since the two were unreadable one over the other.

private:
    static constexpr float CheerRise = 8;  ///< Little, so that it stays below the balances.
    static constexpr float ShowSeconds = 1.7f, CoverSeconds = 0.15f;

    void OnEnable() override {
        if (covered) {
            tween::Kill(*covered);
            tween::Fade(*covered, 0, CoverSeconds);
            tween::Fade(*covered, 1, CoverSeconds).Delayed(ShowSeconds - CoverSeconds);
        }
        CanvasGroup& group = *Get<CanvasGroup>();
        SceneObject& word = Object().Child(0);
        tween::Kill(word);
        tween::Kill(group);
        group.alpha = 1;
        tween::Scale(word.SetLocalScale(0).SetLocalPosition({}), 1.0f, 0.4f).Eased(Ease::OutBack);
        tween::MoveLocalY(word, CheerRise, 1.8f);
        tween::Fade(group, 0, 0.5f).Delayed(ShowSeconds - 0.5f);
    }
};

/// Suits the popup's light, its caption and its turntable to whatever has just been put on show.
class Spotlight : public Component {
public:
    Ref<CrystalPopup> _popup;
    Ref<Turntable> _turntable;
    Ref<Image> _rays, _heart, _shockWave, _tierIcon;
    Ref<Text> _name;

    void OnShown() {
        const Subject subject = OnShow();
        _name->text = subject.name;
        _rays->color = subject.color.Lighter(0.25f).WithAlpha(0.75f);
        _heart->color = _popup->LastChest() ? Night : palette::White;  // A pale crystal would be lost in the light.
        _turntable->Present(subject.model);
        _popup->_crystalContainer->SetLocalAngles({subject.tilt, 0, 0});
        Burst();
    }

private:
    struct Subject {
        std::string name;
        Color color;
        Ref<Renderer> model;
        float tilt = 0;  ///< About x, to stand it upright.
    };

    Subject OnShow() const {
        if (const Ref<Chest> chest = _popup->LastChest())
            return {chest->Crystal()->Name(), chest->Color, chest->Crystal()->GetInChildren<MeshRenderer>(), -45};
        if (const Ref<Hand> hand = _popup->LastHand()) {
            const auto hero = SuperHeroType(DataManager::Instance().WeaponMaxIndex);
            return {std::string(NameOf(hero)), templates::HeroColor(hero), hand->GetInChildren<MeshRenderer>()};
        }
        if (_popup->_skinHand->Parent()->IsActiveSelf())
            return {"A fresh look", palette::Gem, _popup->_skinHand->Get<Renderer>()};
        if (_popup->petUI->IsActiveSelf()) return {"A new friend", palette::Good};
        _tierIcon->sprite = templates::CrystalIcon(MergeManager::Instance().ChestLevel());
        return {"Better crystals", palette::Action};
    }

    void Burst() const {
        tween::Kill(*_shockWave);
        tween::Kill(_shockWave->Object());
        _shockWave->color.a = 1;
        tween::Scale(_shockWave->Object().SetLocalScale(0), 3.0f, 0.9f).Delayed(0.3f).Unscaled();
        tween::Fade(*_shockWave, 0, 0.9f).Delayed(0.3f).Unscaled();
    }
};

kit::Shape Podium() {
    const kit::Shape base =
        kit::Lathe({{0, -0.24f}, {0.8f, -0.24f}, {0.84f, -0.2f}, {0.84f, -0.12f}, {0.76f, -0.08f}, {0, -0.08f}}, 32);
    const kit::Shape top = kit::Lathe({{0, -0.08f}, {0.64f, -0.08f}, {0.66f, -0.02f}, {0.62f, 0.02f}, {0, 0.02f}}, 32);
    const kit::Shape studs = kit::Sphere(0.035f).Move(0, -0.16f, 0.84f).Around(16, axis::Up);
    return {base.Gradient(palette::Well, palette::Card), top.Gradient(palette::Action, palette::Gold),
            studs.Paint(palette::White).Glowing()};
}

/// A pale hand that any skin's pattern is projected onto from the front.
SceneObject& AddSampleHand(SceneObject& preview) {
    const kit::Shape upright = models::Hero(SuperHeroType::Weblin).Dressed(0, 0).Turn(-80, 0, 0).Paint(palette::White);
    const kit::Shape shape = upright.Move(-upright.Bounds().Center()).Scale(1.6f / upright.Bounds().Size().y);
    Mesh mesh = kit::ToMesh(shape);
    mesh.uvs.clear();
    for (const Vec3& point : mesh.positions) mesh.uvs.push_back(Vec2(point) * 0.6f + 0.5f);
    return kit::Mesh(preview, Share(std::move(mesh)), {.name = "SkinHand", .material = kit::Vivid()}).Object();
}

/// Answers with the live picture of the stage.
Sprite BuildStage(SceneObject& stage, CrystalPopup& popup) {
    auto& camera = stage.AddChild("Camera", Vec3(0, 0.95f, -5.2f)).SetLocalAngles({12, 0, 0}).Add<Camera>();
    camera.lens = {.fieldOfView = 27, .farClip = 12, .designAspect = 0};
    camera.clear = ClearMode::Color;
    camera.background = palette::Black.WithAlpha(0);
    camera.fog = camera.shadows = false;
    camera.target = Texture::Target({640, 640});

    kit::Mesh(stage, Podium(),
              {.name = "Podium", .position = {0, -0.92f, 0}, .material = kit::Vivid(), .castShadows = false});
    popup._crystalContainer = stage.AddChild("Prize");
    popup._skinHand = AddSampleHand(stage.AddChild("Skin"));
    return {camera.target};
}

/// The popup has no box: a night sky grows out of its middle until it fills the screen.
void AddSky(SceneObject& panel, Spotlight& light) {
    static const Sprite sky = Drawing({256, 256}, 0, 1)
                                  .Fill(Figure::Disc({}, 126), {.color = palette::Panel, .rim = Night.Darker(0.5f)})
                                  .Finish();
    const kit::Place behindPrize{kit::Center, {0, PrizeY}};
    const auto sized = [&](float size) { return behindPrize.OrSized({size, size}); };
    // Wide enough to reach the foot of a tall screen from the raised, smaller panel.
    kit::Picture(panel, "Sky", sized(2000), sky);
    light._rays = kit::Rays(panel, sized(1000));
    kit::Picture(panel, "Glow", sized(860), kit::GlowSprite(), palette::Sky);
    light._heart = kit::Picture(panel, "Heart", sized(480), kit::GlowSprite());
    light._heart->Object().Add<AutoScaler>()._maxScale = 1.15f;
    light._shockWave = kit::Picture(panel, "ShockWave", sized(300), kit::RingSprite());
}

void AddSparkles(SceneObject& panel) {
    constexpr Vec3 Sparkles[] = {{-190, 120, 60}, {176, 140, 48}, {-140, -30, 40}, {205, -10, 64}, {-226, -100, 34},
                                 {96, 170, 30},   {-80, 160, 36}, {150, -110, 38}, {232, 80, 28}};
    float phase = 0;
    for (const Vec3& sparkle : Sparkles) {
        const kit::Place place{kit::Center, {sparkle.x, PrizeY + sparkle.y}, Vec2(sparkle.z)};
        kit::Picture(panel, "Sparkle", place, kit::SparkleSprite(), palette::Gold.Lighter(0.6f))
            .Object()
            .Add<Twinkle>()
            ._phase = phase += 2.4f;
    }
}

/// What has no model stands on the podium as a picture.
void AddPictures(SceneObject& panel, CrystalPopup& popup, Spotlight& light) {
    const kit::Place onPodium{kit::Center, {0, PrizeY + 34}, {250, 250}};
    popup._tierUi = kit::Group(panel, "Tier", onPodium);
    light._tierIcon = kit::Picture(*popup._tierUi, "Crystal", kit::Inset());
    light._tierIcon->Object().Add<AutoScaler>();
    SceneObject& medal =
        kit::Panel(*popup._tierUi, "Medal", {kit::BottomRight, {-6, 34}, {104, 104}}, {palette::Action, 52}).Object();
    kit::Label(medal, "TIER", {kit::Center, {0, 27}}, {.size = 20});
    popup._tierText = kit::Label(medal, "", {kit::Center, {0, -10}, {76, 60}}, {.size = 60});
    kit::Icon(*popup._tierUi, kit::icon::Up, {kit::TopLeft, {0, -50}, {76, 76}}).Object().Add<AutoScaler>()._maxScale =
        1.2f;

    popup.petUI = kit::Group(panel, "Pet", onPodium);
    popup.PetImage = kit::Icon(*popup.petUI, "🐣", kit::Inset(10));
    popup.PetImage->Object().Add<AutoScaler>();
}

void AddOffer(SceneObject& panel, CrystalPopup& popup) {
    SceneObject& card = kit::Panel(panel, "Offer", {kit::Center, {0, -262}, {452, 172}}, {palette::Panel, 26}).Object();
    // Above the button, which the skin offer's longer words, saying where the skin is put on, shrink to clear.
    popup._rvText = kit::Label(card, "", {kit::Top, {0, -38}, {430, 60}}, {.size = 30, .wrap = true});
    popup._rvText->minFit = 0.5f;

    popup._rvGiftContainer = kit::Group(card, "Gifts", {kit::Bottom, {-128, 62}});
    kit::Picture(*popup._rvGiftContainer, "Glow", {kit::Center, {-22, 0}, {150, 150}}, kit::GlowSprite(),
                 palette::Gold);
    kit::Icon(*popup._rvGiftContainer, "🎁", {kit::Center, {-22, 0}, {76, 76}}).Object().Add<AutoScaler>()._maxScale =
        1.12f;
    kit::Title(*popup._rvGiftContainer, fmt::format("x{}", GiftRewardedButton::GiftCount),
               {kit::Center, {46, -12}, {64, 48}}, 44);

    auto& gift = AddRewardedButton<GiftRewardedButton>(card, "ClaimGifts", {kit::Bottom, {90, 60}, {230, 80}},
                                                       {.text = "CLAIM", .placement = "unlock_gift"});
    auto& skin = AddRewardedButton<SkinRewardedButton>(card, "ClaimSkin", {kit::Bottom, {0, 56}, {280, 76}},
                                                       {.text = "GET SKIN", .placement = "unlock_skin"});
    gift._crystalPopup = skin._crystalPopup = popup;
    gift._showConfetti = skin._showConfetti = true;
    popup._confirmRvButton = gift._rewardedAdButton;
    popup._confirmRvButtonSkin = skin._rewardedAdButton;
}

void AddCheers(SceneObject& overlay, CrystalPopup& popup) {
    constexpr float CheerDrop = 8;  // as far as it rises, so that it rises up to the title
    float tilt = 3;
    for (const char* word : {"AWESOME!", "SHINY!", "WELL DONE!", "SUPERB!"}) {
        // In place of the level's title, which the player knows already and which steps aside meanwhile: the hero
        // below wears the new crystal, and the board and the slots are to be reached.
        SceneObject& cheer =
            kit::Group(overlay, "Cheer", {kit::Top, {0, CheerY - TopBarHeight - CheerDrop}}).SetActive(false);
        // Narrow enough, tilted, to pass between Ranks and the City button at either side.
        kit::Title(cheer, word, {.size = {236, 52}}, 42).Object().SetLocalAngles({0, 0, tilt = -tilt});
        cheer.Add<CanvasGroup>();
        cheer.Add<Cheer>();
        popup._textParticles.push_back(cheer);
    }
}

}  // namespace

CrystalPopup& BuildUnlockPopup(SceneObject& popups, SceneObject& overlay, SceneObject& world) {
    SceneObject& root = kit::Group(popups, "UnlockPopup").SetActive(false);
    kit::Stretched(root, "Backdrop", kit::Inset(), {}, Night).blocksPointer = true;
    // Taller than a 540 x 960 screen leaves above the tab bar, so a little smaller and raised: CONTINUE then lies a
    // finger's width over the bar, where a tap meant for it cannot open a tab before the popup is up.
    // The popup's opening pulse scales the panel itself.
    SceneObject& panel =
        kit::Group(kit::Group(root, "Panel"), "Raised", {kit::Center, {0, RaisedBy}}).SetLocalScale(ShrunkTo);
    SceneObject& stage = world.AddChild("UnlockStage", StagePosition).SetActive(false);

    auto& popup = root.Add<CrystalPopup>();
    root.Add<StageSwitch>()._stage = stage;
    auto& light = root.Add<Spotlight>();
    light._popup = popup;
    light._turntable = stage.Add<Turntable>();
    popup._onShown.Wire(light, &Spotlight::OnShown);

    AddSky(panel, light);
    for (const float side : {-1, 1}) AddConfettiCannon(panel, side);
    kit::Picture(panel, "Preview", {kit::Center, {0, PrizeY + 4}, PreviewSize}, BuildStage(stage, popup));
    AddPictures(panel, popup, light);
    AddSparkles(panel);
    // Low enough that the opening pulse, which swells the panel by a tenth, keeps it on a 540 x 960 screen.
    popup._headerText = kit::Ribbon(panel, "", {kit::Center, {0, 376}, {440, 84}});
    light._name = kit::Title(panel, "", {kit::Center, {0, -98}, {480, 60}}, 56);
    popup._decriptionText = kit::Label(panel, "", {kit::Center, {0, -146}, {480, 34}}, {.color = palette::Pale});
    AddOffer(panel, popup);

    const auto close =
        kit::Button(panel, "Close", {kit::Center, {0, -406}, {280, 76}}, {.text = "CONTINUE", .color = palette::Good});
    close.onClick.Wire(popup, &CrystalPopup::HidePopup);
    popup._confirmButton = close.button;
    popup._confirmText = close.label;
    AddCheers(overlay, popup);
    return popup;
}

void CheerInPlaceOf(const CrystalPopup& popup, SceneObject& title) {
    CanvasGroup& group = title.GetOrAdd<CanvasGroup>();
    for (const Ref<SceneObject>& cheer : popup._textParticles) cheer->Get<Cheer>()->covered = group;
}

void AddUnlockPopup(RunnerScene& s) {
    s.win->_crystalPopup = s.merge._crystalPopup = BuildUnlockPopup(*s.popups, *s.overlay, s.scene.Add("Stages"));
}

}  // namespace screens
