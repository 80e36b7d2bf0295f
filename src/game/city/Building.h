#pragma once

#include "engine/Core.h"
#include "game/city/PlacementData.h"

namespace engine {
class Button;
class MeshRenderer;
class NavMeshObstacle;
class Text;
}  // namespace engine
#include "game/core/pooling/PoolableObject.h"

/// A building of the city, of any kind: it shows its level by its meshes, keeps its canvas turned to the camera,
/// shows the placement controls while it is the ghost, and, as a mine, fills with coins or gems every second up to
/// its capacity, also while the game is closed. Its name prefixes every value it keeps in the preferences.
class Building : public engine::Component {
public:
    int BuildingLevel = 0;
    ::BuildingType BuildingType = ::BuildingType::Headquarter;
    ::ThemeType ThemeType = ::ThemeType::NormalCity;  ///< The template's own.
    std::string BuildingName;
    /// Seconds taken off the running upgrade by a time skip. Not kept.
    float RewardedTime = 0;

    engine::List<engine::Ref<engine::MeshRenderer>> UpgradeList;  ///< One a level, drawn cumulatively.
    engine::Ref<engine::SceneObject> WorldCanvas;
    engine::Ref<engine::SceneObject> BuildingCanvasObject;
    engine::Ref<engine::SceneObject> PreviewCanvasObject;
    engine::Ref<engine::SceneObject> TimerObject;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::SceneObject> PlaceButton;  ///< The finish control.
    engine::Ref<engine::Text> FinishText;          ///< Its words: a lab's research is collected, not finished.
    engine::Ref<engine::SceneObject> RewardTimerButton;
    engine::Ref<engine::Button> PreviewObjPlaceButton, PreviewObjQuitButton;
    engine::Ref<engine::SceneObject> Worker;  ///< A hut's.
    engine::Ref<engine::Text> CollectedCoinAmountText, CollectedDiamondAmountText;
    bool isUpgrading = false;  ///< An upgrade has started and is not finished.
    engine::Ref<engine::SceneObject> BuildingCam;
    engine::Ref<engine::NavMeshObstacle> NavmeshObstacle;
    engine::Ref<::PoolableObject> PoolableObject;

    bool IsGoldMine() const { return BuildingType == BuildingType::GoldMine; }
    bool IsDiamondMine() const { return BuildingType == BuildingType::DiamondMine; }
    bool IsMine() const { return IsGoldMine() || IsDiamondMine(); }
    /// Its place among the placed buildings, -1 for the ghost.
    int buildingIndex() const;
    bool IsPreview() const;
    /// The highest level, that of its last mesh.
    int TopLevel() const { return UpgradeList.Count(); }

    /// Shows the first `level` meshes.
    void RefreshUpgrades(int level);
    /// The ghost always looks like level 1.
    void RefreshPreview() { RefreshUpgrades(1); }
    /// Pays out what the mine holds.
    void CollectGold();
    /// Finishes the upgrade that has run its time.
    void NextLevel();
    void OnRewardedTime();
    void CheckNewCityUnlock();
    /// The ghost's place and quit controls.
    void PlaceStructure();
    void QuitStructure();
    bool ShowRewardButton() const;

    /// The amount it holds, what a second makes and the most it holds.
    float StoredAmount() const;
    float AmountPerSecond() const;
    float Capacity() const;

    /// Pays a mine for the time since it was last paid, at the rate it has had meanwhile: before its level changes.
    void PayUpToNow();

    std::string LastCheckKey() const { return BuildingName + "LastGoldMineCheck"; }
    std::string UpgradeStartKey() const { return BuildingName + "UpgradeStartTime"; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { TakeWorker(); }
    void OnFrame() override;
    void OnQuit() override;
    void OnPause(bool paused) override;

    /// Credits what the mine made while it was away, then starts the per-second production.
    void GoldCoinDelay();
    /// Pays the time since the mine was last paid up to, at its own rate, and starts the per-second production.
    void CreditTimeAway();
    engine::Sequence Produce();
    void Store(float amount);
    void TakeWorker();

    engine::Transient<engine::SequenceHandle> _production;
    std::optional<engine::Vec3> _canvasScale;  ///< The canvas's own, before the view's zoom scales it.
    std::optional<float> _counterY;            ///< A mine counter's own height on its canvas.
    /// What each frame asks after, kept so that a frame builds no text: the upgrade's key for the name it was made
    /// of, and the figures the counter shows.
    std::string _upgradeKey, _upgradeKeyOf;
    std::pair<int, int> _counterShows{-1, -1};
};
