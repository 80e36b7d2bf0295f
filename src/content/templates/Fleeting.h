#pragma once

#include "game/core/pooling/PoolableObject.h"

namespace templates {

/// A template whose copies return to their pool by themselves.
inline engine::SceneObject& Fleeting(std::string_view name, float seconds, const engine::Recipe& recipe) {
    return engine::Template(name, [&](engine::SceneObject& root) {
        root.Add<PoolableObject>().LifeTime = seconds;
        recipe(root);
    });
}

}  // namespace templates
