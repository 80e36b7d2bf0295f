/*
 * Enabled lights are kept in order of enabling, so `Graphics` takes the last.
 */
#include "engine/render/Light.h"

#include "engine/render/Graphics.h"

namespace engine {

void Light::OnEnable() {
    Use<Graphics>()._lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Use<Graphics>()._lights, this);
}

}  // namespace engine
