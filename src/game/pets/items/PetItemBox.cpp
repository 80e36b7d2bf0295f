#include "game/pets/items/PetItemBox.h"
#include "game/pets/PetSwitchPanel.h"

#include "engine/Ui.h"
#include "engine/input/Input.h"
#include "game/behaviours/CanvasGroupTweener.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/pets/items/PetItemEconomy.h"

using namespace engine;

bool RevealTapped() {
    return Input::InterfacePointer().pressed;
}

void PetItemBox::InitalizePanel(Sprite icon, std::string quality, std::string itemName, std::string categoryName,
                                Color textColor, Color bgColor, bool firstDraw) {
    if (!_scaleCached && itemParent) {
        _initialScale = itemParent->LocalScale();
        _scaleCached = true;
    }
    // A draw over a reveal still under way starts the card afresh, at the scale it had before any reveal.
    _moveTween.Kill();
    _bounceTween.Kill();
    if (itemParent) itemParent->SetLocalScale(_initialScale);
    hasSkip = false;
    Object().SetActive(true);
    StopSequences();
    _reveal = Run(
        Reveal(icon, std::move(quality), std::move(itemName), std::move(categoryName), textColor, bgColor, firstDraw));
    Run(SkipWaiter());
}

void PetItemBox::ShowTexts(bool shown) {
    // Named before the chest opens, the prize would be no surprise: the texts come with the card, once it is out.
    if (qualityText) qualityText->Object().SetActive(shown);
    if (itemNameText) itemNameText->Object().SetActive(shown);
}

void PetItemBox::CloseItemDrawPanel() {
    Object().SetActive(false);
}

Sequence PetItemBox::Reveal(Sprite icon, std::string quality, std::string itemName, std::string categoryName,
                            Color textColor, Color bgColor, bool firstDraw) {
    SetActive(petsSection, false);
    if (itemParent && exitPoint) itemParent->SetLocalPosition(exitPoint->LocalPosition());
    SetActive(itemParent, false);
    if (tweener) tweener->SetZero();
    if (firstDrawIcon) firstDrawIcon->Object().SetActive(firstDraw);
    if (itemIcon) itemIcon->sprite = icon;
    if (qualityText) {
        qualityText->text = quality;
        qualityText->color = textColor;
    }
    if (itemBg) itemBg->color = bgColor;
    if (itemNameText) {
        itemNameText->color = textColor;
        itemNameText->text = fmt::format("<size=50><color=white>{}</color></size><br>{}", categoryName, itemName);
    }
    if (vfxImage) vfxImage->color = textColor;
    ShowTexts(false);
    // The fade settles in its first frame, which may be this one's next.
    co_await NextFrame();
    if (tweener) tweener->Open();
    co_await Seconds(_waitOneSec - Time::Delta());
    // The names come with the card, once it stands out of the chest: before, they named a prize not yet to be seen.
    if (!itemParent) co_return ShowTexts(true);
    _bounceTween = TweenExtension::Bounce(*itemParent, BounceSeconds, Ease::Linear);
    _moveTween = tween::MoveLocalY(*itemParent, FlightHeight, FlightSeconds)
                     .Relative()
                     .OnComplete(this, &PetItemBox::CardArrived);
}

void PetItemBox::CardArrived() {
    ShowTexts(true);
    StopSequences();
    Run(CloseWaiter());
}

Sequence PetItemBox::SkipWaiter() {
    co_await Until(RevealTapped);
    _reveal.Stop();
    _moveTween.Kill();
    _bounceTween.Kill();
    ShowTexts(true);
    if (itemParent) {
        const Vec3 start = exitPoint ? exitPoint->LocalPosition() : Vec3{};
        itemParent->SetLocalPosition(start + Vec3{0, FlightHeight, 0}).SetLocalScale(_initialScale);
        itemParent->SetActive(true);
    }
    Run(CloseWaiter());
}

Sequence PetItemBox::CloseWaiter() {
    co_await NextFrame();
    co_await Until(RevealTapped);
    hasSkip = true;
    SetActive(petsSection, true);
    if (PetSwitchPanel::instance) PetSwitchPanel::instance->CheckForRedDot();
    Object().SetActive(false);
}
