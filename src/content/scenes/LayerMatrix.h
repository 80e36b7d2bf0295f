#pragma once

namespace scenes {

/// Says which layers meet. It holds for every scene.
void ApplyLayerMatrix();

}  // namespace scenes
