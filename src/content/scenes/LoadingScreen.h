#pragma once

namespace engine {
class Scene;
}

namespace scenes {

/// Scene 0. It must touch no manager but the analytics: any other would be made blank, and then outrank scene 1's.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace scenes
