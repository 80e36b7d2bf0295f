#pragma once

#include <deque>
#include <map>
#include <span>

#include "engine/core/System.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// Owns every scene and template, and makes the life-cycle calls. The game reaches it through `SceneObject`,
/// `Component` and `Scenes`.
class World : public System {
public:
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    World();
    void Run(Stage stage) override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    /// Destroys every object, while the other systems are still there.
    void TearDown();

    // Objects

    /// Under `parent`, or with none at the top of `scene`. `recipe` may be null.
    SceneObject& Create(std::string name, SceneObject* parent, Scene* scene, const Recipe* recipe);
    /// Held inactive until `Release`.
    SceneObject& CopyHeld(const SceneObject& source, SceneObject* parent);
    void Release(SceneObject& object);
    SceneObject& Template(std::string_view name, const Recipe& recipe);
    bool IsTemplate(const SceneObject& object) const { return SceneOf(object) == &_templates; }
    void Reparent(SceneObject& object, SceneObject* parent);
    void KeepAcrossScenes(SceneObject& root);
    static Siblings& SiblingsOf(const SceneObject& object);

    /// Brings a tree's activity in line with its switches, and makes the calls that follow.
    void Settle(SceneObject& root);
    /// The same for one component.
    void Settle(Component& component);
    void Doom(Entity& entity, float delaySeconds);

    // Scenes

    void Register(int index, SceneRecipe recipe) { _recipes[index] = std::move(recipe); }
    std::shared_ptr<SceneLoad> Request(int index, std::optional<LoadMode> mode);
    void Open(int index);
    void Open(const SceneRecipe& recipe, int index);
    bool IsLoaded(int index) const;
    Scene& ActiveScene() { return *_scenes.front(); }
    int ActiveIndex() const { return _scenes.front()->_index; }
    List<Ref<SceneObject>> Roots() const;

private:
    /// The running components that override one of the repeated steps. A gap is one that has been disabled.
    struct StepList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    struct Doomed {
        Ref<Entity> entity;
        double dueTime;
    };

    struct SceneRequest {
        int index;
        std::optional<LoadMode> mode;  ///< None for an unload.
        std::shared_ptr<SceneLoad> status;
        int64_t frame;
        std::unique_ptr<Scene> built;
    };

    static Scene* SceneOf(const SceneObject& object);
    static std::unique_ptr<SceneObject> Unlink(SceneObject& object);
    static SceneObject& Link(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& source);

    void UpdateActivity(SceneObject& object, bool parentActive);
    void CallChanged(size_t first);
    void CallCreate(Component& component);
    void CallEnableOrDisable(Component& component);
    void RunFirstFrames();
    void RunStep(Component::Step step, void (Component::*hook)());
    template <class Call>
    void Broadcast(Call call);

    void DestroyDoomed();
    void Destroy(const List<Ref<SceneObject>>& objects);
    void Destroy(Component& component);
    void CallDestroy(Component& component);
    static void Forget(Component& component);

    void ServeRequests();
    bool Serve(SceneRequest& request);
    std::unique_ptr<Scene> Build(const SceneRecipe& recipe, int index);
    void Activate(std::unique_ptr<Scene> scene, LoadMode mode);
    void Unload(Scene& scene);
    static void AddRoots(const Scene& scene, List<Ref<SceneObject>>& roots);

    std::vector<std::unique_ptr<Scene>> _scenes;  ///< The active one first.
    Scene _kept;
    Scene _templates;
    std::map<std::string, Ref<SceneObject>, std::less<>> _templatesByName;
    std::map<int, SceneRecipe> _recipes;
    std::deque<SceneRequest> _requests;

    std::vector<Component*> _changed;  ///< A stack, since one activation may set off another.
    std::vector<Ref<Component>> _awaitingFirstFrame;
    StepList _steps[Component::StepCount];
    std::vector<Doomed> _doomed;
    bool _tearingDown = false;
};

}  // namespace engine
