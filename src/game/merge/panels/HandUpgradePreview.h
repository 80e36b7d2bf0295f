#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"
#include "game/runner/bullets/ShootSide.h"

namespace engine {
class Image;
}

class GridPart;

enum class IconStatus { LockedArea, UnlockedAreaHidden, UnlockedAreaVisible, FullAchieved };

/// The picture of one upgrade that a hero's slot gives, veiled until the slot has held a crystal of its level.
class HandUpgradePreview : public engine::Component {
public:
    ::IconStatus IconStatus = ::IconStatus::LockedArea;
    ShootSide Side = ShootSide::Null;
    std::string gridId;  ///< Of the slot's cell.
    int Index = 0;       ///< Its place in its strip.
    int CurrentWeaponIndex = 0, MaxWeaponIndex = 0;
    int ConnectedWeaponIndex = 0;  ///< The strip's hero.

    engine::Ref<engine::SceneObject> Line;  ///< Leads towards the hero.
    engine::Ref<engine::SceneObject> lockedMask, questionMark;
    engine::Ref<engine::Image> fullBlackInside, UpgradeImage, UpgradeImageMask;

    void SetImage(const engine::Sprite& picture);
    void SetGridID(std::string id) { gridId = std::move(id); }
    void SetIndex(int index) { Index = index; }
    void SetSide(ShootSide side);
    void SetState(::IconStatus state);
    /// Takes on the state that the player's progress gives it.
    void GetGridData();

private:
    engine::Ref<GridPart> gridPart;
};

/// The strip of previews for one slot.
class HandUpgradePreviewArea : public engine::Component {
public:
    std::string gridId;
    int weaponIndex = 0;
    ShootSide Side = ShootSide::Null;
    engine::List<engine::Ref<HandUpgradePreview>> SpawnedHandUpgradePreviews;
    engine::List<engine::Sprite> HandUpgradeImages;  ///< One for each preview.

    void CheckProgress();
    void SetImages();

private:
    void OnFirstFrame() override { SetImages(); }
};
