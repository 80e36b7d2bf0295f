/*
 * Gives game code free functions over `World`, which holds the scenes and does the work. Loads and
 * unloads are queued there and answered with a shared status, while `Open` acts inside the call.
 * Counting and finding walk the trees under `Roots`, so they see neither templates nor a scene
 * still being built.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

namespace engine {

SceneObject& Scene::Add(std::string name, Vec3 position) {
    return Use<World>().Create(std::move(name), nullptr, this, nullptr).SetLocalPosition(position);
}

SceneObject& Scene::Add(std::string name, const Recipe& recipe) {
    return Use<World>().Create(std::move(name), nullptr, this, &recipe);
}

void Scenes::Register(int index, SceneRecipe recipe) {
    Use<World>().Register(index, std::move(recipe));
}
std::shared_ptr<SceneLoad> Scenes::Load(int index, LoadMode mode) {
    return Use<World>().Request(index, mode);
}
std::shared_ptr<SceneLoad> Scenes::Unload(int index) {
    return Use<World>().Request(index, std::nullopt);
}
bool Scenes::IsLoaded(int index) {
    return Use<World>().IsLoaded(index);
}
int Scenes::ActiveIndex() {
    return Use<World>().ActiveIndex();
}
void Scenes::Open(int index) {
    Use<World>().Open(index);
}
void Scenes::Open(const SceneRecipe& recipe) {
    // A bare recipe has no registered index, so its scene keeps -1, the value a new `Scene` starts
    // with.
    Use<World>().Open(recipe, -1);
}
List<Ref<SceneObject>> Scenes::Roots() {
    return Use<World>().Roots();
}

int Scenes::ObjectCount() {
    int count = 0;
    for (const Ref<SceneObject>& root : Roots()) root->ForTree([&](SceneObject&) { ++count; });
    return count;
}

Ref<SceneObject> FindObject(std::string_view name, Inactive inactive) {
    Ref<SceneObject> found;
    const auto consider = [&](SceneObject& object) {
        // `found` is tested first because the walk goes on after a match; without it a later
        // namesake would replace the first.
        if (!found && object.Name() == name && (object.IsActive() || inactive == Inactive::Include)) found = object;
    };
    for (const Ref<SceneObject>& root : Scenes::Roots()) root->ForTree(consider, inactive);
    return found;
}

}  // namespace engine
