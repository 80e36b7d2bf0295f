/*
 * Passes the curve strength to the shaders every frame, so a change shows at once.
 */
#include "game/core/motion/WorldCurver.h"

#include "engine/render/Graphics.h"

void WorldCurver::OnFrame() {
    engine::Use<engine::Graphics>().SetGlobalFloat("_CurveStrength", CurveStrength);
}
