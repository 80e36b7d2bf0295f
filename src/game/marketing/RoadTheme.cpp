/*
 * Chooses the materials once, when the piece is created, so the marketing mode and skin must be
 * set by then; a later change does not repaint it.
 */
#include "game/marketing/RoadTheme.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "game/marketing/CpiManager.h"

using namespace engine;

void RoadTheme::OnCreate() {
    const CpiManager& marketing = CpiManager::Instance();
    if (!marketing.CpiModeActive) return;
    const bool light = marketing.RoadSkin == CpiManager::RoadTheme::Light;
    if (RoadTop) RoadTop->SetSharedMaterial(light ? LightTopMaterial : DarkTopMaterial);
    for (const Ref<MeshRenderer>& border : RoadBorders)
        border->SetSharedMaterial(light ? LightBorderMaterial : DarkBorderMaterial);
}
