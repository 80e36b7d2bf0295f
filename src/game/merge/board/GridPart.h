#pragma once

#include "engine/Core.h"
#include "game/merge/board/GridData.h"

namespace engine {
class Collider;
}

class Chest;
class Slot;

/// A cell of the merge board: a plain one, or one that carries a hero's weapon slot.
class GridPart : public engine::Component {
public:
    /// Where a crystal lies, in the cell's own space.
    static constexpr engine::Vec3 CrystalPlace{0, 0.314f, 0.636f};

    std::string ID;
    engine::Ref<engine::Collider> _collider;  ///< Off while its own crystal is being dragged.
    engine::Ref<engine::SceneObject> _mergeParticle;
    engine::Ref<::Slot> _slot;  ///< None on a plain cell.

    engine::Ref<::Chest> Chest() const { return _chest; }
    void SetChest(engine::Ref<::Chest> chest);
    bool IsEmpty() const { return !_chest; }
    engine::Ref<::Slot> Slot() const { return _slot; }
    bool HasSlot() const { return bool(_slot); }
    engine::Vec3 CrystalPosition() const { return Object().ToWorld(CrystalPlace); }

    int MinLevel() const;
    int MaxLevel() const;
    /// A slot takes any crystal from its lowest level up, however far past its highest.
    bool IsValid(int level) const { return level >= MinLevel(); }

    // Of an occupied cell.
    int UpgradeIndex() const;
    int HighestLevel() const;
    /// The cell as it is saved.
    GridData Record() const;

    /// Takes the crystal, lays it down and shows its level. It saves nothing.
    void Hold(::Chest& chest);
    void SetSelectable(bool selectable);
    void RefreshSlotText();
    /// Plays the merge effect.
    void Merge();
    void ChangeLightColor() { _tween.Kill(); }

private:
    void OnCreate() override;
    void OnDisable() override;

    engine::Sequence RestartMergeParticle();

    engine::Ref<::Chest> _chest;
    engine::Tween _tween;
};
