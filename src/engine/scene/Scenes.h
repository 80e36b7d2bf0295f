#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The objects that are loaded and unloaded together.
class Scene {
public:
    /// A new object at the top of the scene. The order of adding is the order of the life-cycle calls.
    SceneObject& Add(std::string name, Vec3 position = {});
    SceneObject& Add(std::string name, const Recipe& recipe);

private:
    friend class World;

    std::vector<std::unique_ptr<SceneObject>> _roots;
    int _index = -1;
    bool _running = false;
};

/// Fills an empty scene. Nothing in the scene runs, or can be found, until it has returned.
using SceneRecipe = Function<void(Scene&)>;

/// How a load or unload is getting on.
struct SceneLoad {
    float progress = 0;  ///< 0.9 once the scene is built, 1 when it runs.
    bool held = false;   ///< Set this to keep it waiting at 0.9.
    bool isDone = false;
};

enum class LoadMode { Replace, Additive };

/// Loads and unloads happen at the start of later frames, in the order asked.
namespace Scenes {

void Register(int index, SceneRecipe recipe);
/// An index that is not registered logs an error, and the load ends with nothing changed; so does an additive load of
/// a scene that is loaded when its turn comes.
std::shared_ptr<SceneLoad> Load(int index, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneLoad> Unload(int index);
bool IsLoaded(int index);
int ActiveIndex();

/// Replaces the running scenes inside this call. For a program's first scene and for tests; not from a callback.
void Open(int index);
void Open(const SceneRecipe& recipe);

/// The objects at the top of every running scene, in order.
List<Ref<SceneObject>> Roots();
/// How many objects exist, templates aside.
int ObjectCount();

}  // namespace Scenes

/// The first object of that name in the running scenes.
Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

/// The first component of that type in the running scenes. This walks everything: keep the answer.
template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        if (Ref<T> found = root->GetInChildren<T>(inactive)) return found;
    }
    return {};
}

template <class T>
List<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    List<Ref<T>> all;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        for (const Ref<T>& found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

}  // namespace engine
