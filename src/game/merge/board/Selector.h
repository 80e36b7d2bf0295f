#pragma once

#include "engine/Core.h"

namespace engine {
class Camera;
}

class GridPart;
class WeaponStats;

/// The merge board's input: picks a crystal up, carries it and drops it.
class Selector : public engine::Component {
public:
    engine::LayerMask _gridLayer = 0;
    float _mousePositionDistance = 10;  ///< How far before the camera a crystal is carried.
    engine::Ref<engine::Camera> MergeCamera;
    engine::Ref<WeaponStats> _weaponStats;
    bool _debugLevels = false;       ///< A tap raises a crystal by a level, and holding an empty slot fills it.
    bool _showPopupOnDebug = false;  ///< Unlock popups show even then.

    bool DebugLevels() const { return _debugLevels; }
    bool ShowPopupOnDebug() const { return _showPopupOnDebug; }
    void SetCanSelect(bool canSelect) { _canSelect = canSelect; }
    /// False while it is switched off or a popup is open.
    bool TakesInput() const;

    bool HasClickedGrid() const { return bool(_firstGrid); }
    /// The cell that was pressed, and the one that its crystal is over now.
    engine::Ref<GridPart> FirstGrid() const { return _firstGrid; }
    engine::Ref<GridPart> SecondGrid() const { return _secondGrid; }
    /// The cell under the pointer, if any.
    engine::Ref<GridPart> SelectGrid() const;

private:
    void OnFrame() override;
    void OnDisable() override { CancelDrag(); }

    void Press();
    void Hold();
    void Release();
    bool IsDropRefused() const;
    void Move();
    void CancelDrag();

    engine::Ref<GridPart> _firstGrid, _secondGrid;
    bool _canSelect = true;
};
