#pragma once

#include "engine/Core.h"
#include "game/city/PlacementData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace KorvelEngine::Scripts::Pooling {
class PoolableObject;
}

/// One kind on the build menu: its name, picture, how many may still be built and the price. It starts the
/// placement of that kind, unless no builder is free.
class BuildingButton : public engine::Component {
public:
    static constexpr engine::Color Chosen{0, 1, 0, 1};

    ::BuildingType BuildingType = ::BuildingType::Headquarter;
    int index = -1;  ///< Of its kind's record in the database.
    engine::Ref<engine::Button> BuildingBtn;
    engine::Ref<engine::Image> BuildingBtnImage;
    engine::Ref<engine::Image> BuildingImage;
    engine::Ref<engine::Text> BuildingNameText, BuildingAmountText, BuildingCostAmountText;
    engine::Ref<engine::SceneObject> BuildingTutorialObj;
    engine::Ref<engine::SceneObject> BuildingDescriptionObj;
    engine::Ref<engine::Text> BuildingDescriptionText;

    void BuildingButtonFunc();
    static bool HasEnoughMoney(float price);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// One line of the levels panel: a placed building's picture, name and level.
class BuildingPanelButton : public engine::Component {
public:
    ::BuildingType BuildingType = ::BuildingType::Headquarter;
    ::ThemeType ThemeType = ::ThemeType::NormalCity;
    engine::Ref<engine::Image> BuildingImage;
    engine::Ref<engine::Text> BuildingNameText, BuildingLevelText;
    engine::Ref<::KorvelEngine::Scripts::Pooling::PoolableObject> PoolableObject;

    void SetBuildingButton(::BuildingType kind, ::ThemeType theme, const std::string& name, int level, bool top);
    /// Sends the city view to the first building of its kind in its city.
    void SelectBuilding();
    void SendButtonToPool();
};

/// Every placed building with its level or "MAX", shown when a full city still has buildings to raise.
class BuildingLevelsPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> BuildingButton;  ///< The line's template.
    engine::List<engine::Ref<BuildingPanelButton>> BuildingLevelObjects;
    engine::Ref<engine::SceneObject> ContentTransform;

private:
    void OnEnable() override;
};
