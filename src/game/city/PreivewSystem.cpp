/*
 * Shows a translucent ghost and a footprint marker while a building is being placed. Starting a
 * preview takes an object from the prefab's pool, gives its renderers one shared material and
 * sizes the marker. Position updates then move both and recolour them, until stopping hides the
 * marker and destroys the ghost.
 */
#include "game/city/PreivewSystem.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "game/city/Building.h"
#include "game/core/level/LevelManager.h"

using namespace engine;

void PreivewSystem::OnFirstFrame() {
    // A copy, so that recolouring the ghost leaves the prefab's material as it is.
    if (previewMaterialPrefab) previewMaterialsInstance = Share(Material(*previewMaterialPrefab));
    SetActive(cellIndicator, false);
    if (!cellIndicatorRenderer && cellIndicator)
        cellIndicatorRenderer = cellIndicator->GetInChildren<Renderer>(Inactive::Include);
}

void PreivewSystem::StartShowingPlacementPreview(SceneObject& prefab, Int2 size) {
    if (!previewMaterialsInstance && previewMaterialPrefab)
        previewMaterialsInstance = Share(Material(*previewMaterialPrefab));
    SceneObject& ghost = LevelManager::Instance().GetOrAddPool(prefab).Get();
    previewObject = ghost.Get<Building>();
    // Hidden until `UpdatePosition` gives it a place; otherwise it would show wherever the pool
    // left it.
    ghost.SetActive(false);
    if (previewObject && previewMaterialsInstance) {
        for (const Ref<MeshRenderer>& level : previewObject->UpgradeList) {
            for (int i = 0; i < level->MaterialCount(); ++i) level->SetSharedMaterial(previewMaterialsInstance, i);
        }
    }
    PrepareCursor(size);
    SetActive(cellIndicator, true);
}

void PreivewSystem::PrepareCursor(Int2 size) {
    if (size.x <= 0 && size.y <= 0) return;
    // A 2 by 3 footprint gives scale 1 by 1.5, and the texture repeats 2 by 3 times, once per
    // cell.
    if (cellIndicator) cellIndicator->SetLocalScale({0.5f * float(size.x), 1, 0.5f * float(size.y)});
    if (cellIndicatorRenderer) cellIndicatorRenderer->OwnMaterial().uvScale = {float(size.x), float(size.y)};
}

void PreivewSystem::StopShowingPreview() {
    SetActive(cellIndicator, false);
    // Its materials are the ghost's: it never goes back to the pool.
    if (previewObject) previewObject->Object().Destroy();
    previewObject = {};
}

void PreivewSystem::UpdatePosition(Vec3 position, bool validity) {
    if (!previewObject) return;
    if (cellIndicator) cellIndicator->SetPosition(position);
    previewObject->Object().SetPosition(position + axis::Up * previewYOffset).SetActive(true);
    ApplyFeedback(validity);
}

void PreivewSystem::ApplyFeedback(bool validity) {
    const Color color = validity ? Fits : DoesNotFit;
    if (cellIndicatorRenderer) cellIndicatorRenderer->OwnMaterial().color = color;
    if (previewMaterialsInstance) previewMaterialsInstance->color = color;
}
