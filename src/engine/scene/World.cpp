/*
 * Owns the object trees of the scenes and takes their components through create, enable, first
 * frame, steps, disable and destroy. `Settle` and `Activate` work out the new activity of a tree,
 * gather the components touched in `_changed`, and then make the calls that have fallen due.
 * `CallEnableOrDisable` enters running components in the step lists that `RunStep` walks by stage.
 * Removal goes through `Doom` or `Unload` to `Destroy`, which disables, destroys, clears the
 * scheduler and then frees. `_held` keeps a tree inactive while it is built or taken down.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

template <class Visit>
void ForEachEntity(const SceneObject& root, Visit visit) {
    const_cast<SceneObject&>(root).ForTree([&](SceneObject& object) {
        visit(object);
        for (int i = 0; i < object.ComponentCount(); ++i) visit(object.ComponentAt(i));
    });
}

/// While it lives, references into a tree are redirected into the copy being made of it.
class CopyScope {
public:
    explicit CopyScope(const SceneObject& source) : _source(source) { ForEachEntity(_source, detail::ReserveCopy); }
    CopyScope(const CopyScope&) = delete;
    ~CopyScope() { ForEachEntity(_source, detail::ForgetCopy); }

private:
    const SceneObject& _source;
};

List<Ref<Component>> ComponentsUnder(const List<Ref<SceneObject>>& roots) {
    List<Ref<Component>> components;
    for (const Ref<SceneObject>& root : roots) {
        root->ForTree([&](SceneObject& object) {
            for (int i = 0; i < object.ComponentCount(); ++i) components.push_back(object.ComponentAt(i));
        });
    }
    return components;
}

}  // namespace

World::World() {
    _kept._running = true;
    // An empty first scene, running from the start, so `_scenes` has an entry before anything is
    // loaded.
    _scenes.emplace_back(std::make_unique<Scene>())->_running = true;
    // The first-frame steps of what came out meanwhile also run before the sequences resume, so that a sequence
    // waiting for an object to appear finds it as its first frame left it.
    for (Stage stage : {Stage::Services, Stage::FirstFrames, Stage::PhysicsSteps, Stage::FrameSteps, Stage::Sequences,
                        Stage::LateSteps, Stage::Destruction}) {
        Join(stage);
    }
}

void World::Run(Stage stage) {
    switch (stage) {
        case Stage::Services: return ServeRequests();
        case Stage::FirstFrames:
        case Stage::Sequences: return RunFirstFrames();
        case Stage::PhysicsSteps: return RunStep(Component::PhysicsStep, &Component::OnPhysicsStep);
        case Stage::FrameSteps: return RunStep(Component::FrameStep, &Component::OnFrame);
        case Stage::LateSteps: return RunStep(Component::LateStep, &Component::OnLateFrame);
        default: return DestroyDoomed();
    }
}

template <class Call>
void World::Broadcast(Call call) {
    for (const Ref<Component>& component : ComponentsUnder(Roots())) {
        // A disabled component on an active object is called too, as only the object's activity is
        // tested.
        if (component->_object->_active) Contain(&*component, [&] { call(*component); });
    }
}

void World::OnPause(bool paused) {
    Broadcast([=](Component& component) { component.OnPause(paused); });
}

void World::OnQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void World::TearDown() {
    // Set first: from here on nothing new gets its create step, and `Release` leaves what is
    // spawned held.
    _tearingDown = true;
    Destroy(Roots());

    // What is left never ran: templates, scenes that were still loading, and whatever the last calls tried to spawn.
    List<Ref<SceneObject>> rest = Roots();
    AddRoots(_templates, rest);
    for (const SceneRequest& request : _requests) {
        if (request.built) AddRoots(*request.built, rest);
    }
    Destroy(rest);
}

// The tree

Scene* World::SceneOf(const SceneObject& object) {
    // Only a root carries its scene; `Link` clears the field in a child, so the answer is found at
    // the top.
    return object._parent ? SceneOf(*object._parent) : object._scene;
}

World::Siblings& World::SiblingsOf(const SceneObject& object) {
    return object._parent ? object._parent->_children : object._scene->_roots;
}

std::unique_ptr<SceneObject> World::Unlink(SceneObject& object) {
    Siblings& siblings = SiblingsOf(object);
    // From the back, where pooled objects come and go.
    const auto place =
        std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& sibling) { return sibling.get() == &object; });
    std::unique_ptr<SceneObject> owned = std::move(*place);
    // A reverse iterator's base lies one past its element: with B found in A, B, C, `place.base()`
    // is C, and the base of the next one is B.
    siblings.erase(std::next(place).base());
    return owned;
}

SceneObject& World::Link(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
    object->_parent = parent;
    object->_scene = parent ? nullptr : scene;
    object->MarkMoved();
    return *SiblingsOf(*object).emplace_back(std::move(object));
}

void World::Reparent(SceneObject& object, SceneObject* parent) {
    // Read while the old place is still known. A null parent then puts the object at the top of
    // the scene it was in.
    Scene* scene = SceneOf(object);
    Link(Unlink(object), parent, scene);
}

void World::KeepAcrossScenes(SceneObject& root) {
    // Takes a root, since a child's `_scene` is null. In a scene that isn't running, such as one
    // being built or unloaded, the object stays where it is.
    if (root._scene != &_kept && root._scene->_running) Link(Unlink(root), nullptr, &_kept);
}

SceneObject& World::Create(std::string name, SceneObject* parent, Scene* scene, const Recipe* recipe) {
    SceneObject& object = Link(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent, scene);
    // Held, it stays inactive while the recipe adds to it, so the create and enable steps wait for
    // `Release` and see the finished tree.
    object._held = true;
    try {
        if (recipe) (*recipe)(object);
    } catch (...) {
        Doom(object, 0);  // Nobody will ever hold it, and half built it must not count among its parent's children.
        throw;
    }
    Release(object);
    return object;
}

std::unique_ptr<SceneObject> World::CopyTree(const SceneObject& source) {
    std::unique_ptr<SceneObject> copy(new SceneObject(source));
    copy->_components.reserve(source._components.size());
    for (const auto& component : source._components) {
        copy->_components.emplace_back(component->_type->copy(*component))->_object = copy.get();
    }
    copy->_children.reserve(source._children.size());
    for (const auto& child : source._children) Link(CopyTree(*child), copy.get(), nullptr);
    return copy;
}

SceneObject& World::CopyHeld(const SceneObject& source, SceneObject* parent) {
    const CopyScope scope(source);
    // A null parent makes the copy a root of the active scene. It comes back held and gets no
    // life-cycle calls until `Release`.
    SceneObject& copy = Link(CopyTree(source), parent, &ActiveScene());
    copy._name += "(Clone)";
    copy._held = true;
    return copy;
}

void World::Release(SceneObject& object) {
    object._held = _tearingDown;
    Settle(object);
}

SceneObject& World::Template(std::string_view name, const Recipe& recipe) {
    const auto found = _templatesByName.find(name);
    // A listed template whose reference has gone empty is built again, and the new one takes over
    // its entry.
    if (found != _templatesByName.end() && found->second) return *found->second;

    // Listed before it is built, so that a recipe may refer to its own template.
    SceneObject& object = Create(std::string(name), nullptr, &_templates, nullptr);
    const auto listed = _templatesByName.insert_or_assign(std::string(name), object).first;
    try {
        recipe(object);
    } catch (...) {
        // Half built, it would be copied without complaint ever after; the next use tries again instead.
        _templatesByName.erase(listed);
        Doom(object, 0);
        throw;
    }
    return object;
}

// Life-cycle calls

void World::Settle(SceneObject& root) {
    // Calls may settle other trees, so `_changed` serves as a stack: a pass begun with five
    // entries waiting adds from index 5 and cuts the list back to five when done.
    const size_t first = _changed.size();
    if (first > 0 && !root._active) {
        // It may be coming back from inside a disable step. Its sequences have ended, so all of it must hear of that.
        root.ForTree([this](SceneObject& object) {
            for (const auto& component : object._components) {
                if (component->_running) _changed.push_back(component.get());
            }
        });
        CallChanged(first);
    }
    UpdateActivity(root, root._parent ? root._parent->_active : root._scene->_running);
    CallChanged(first);
}

void World::Settle(Component& component) {
    CallCreate(component);
    CallEnableOrDisable(component);
}

void World::UpdateActivity(SceneObject& object, bool parentActive) {
    const bool active = parentActive && object._activeSelf && !object._held;
    // With its activity unchanged, its children have nothing new to take over from it, so the walk
    // ends here.
    if (active == object._active) return;
    object._active = active;
    if (!active) ++object._timesDeactivated;
    for (const auto& component : object._components) {
        _changed.push_back(component.get());
        // Sequences end here, ahead of the disable step; async ones go on.
        if (!active) Use<Scheduler>().StopSequences(*component, false);
    }
    for (const auto& child : object._children) UpdateActivity(*child, active);
}

// The whole tree has its new activity before any call, and each call looks afresh at what is due, since an earlier
// one may have switched things again.
void World::CallChanged(size_t first) {
    const size_t end = _changed.size();
    // Two loops, so that an enable step finds the create steps of the whole batch behind it. The
    // end is fixed, as nested passes remove what they add.
    for (size_t i = first; i < end; ++i) CallCreate(*_changed[i]);
    for (size_t i = first; i < end; ++i) CallEnableOrDisable(*_changed[i]);
    _changed.resize(first);
}

void World::CallCreate(Component& component) {
    if (component._created || component._removed || !component._object->_active || _tearingDown) return;
    component._created = true;
    Contain(&component, [&] { component.OnCreate(); });
}

void World::CallEnableOrDisable(Component& component) {
    const bool running = component._created && !component._removed && component.IsActiveAndEnabled();
    if (running == component._running) return;
    component._running = running;

    for (int step = 0; step < Component::StepCount; ++step) {
        if (!component._type->steps[step]) continue;
        StepList& list = _steps[step];
        if (running) {
            component._placeInStep[step] = int(list.components.size());
            list.components.push_back(&component);
        } else {
            // A gap, not an erase, because `RunStep` may be walking this list and other components
            // remember their places in it.
            list.components[component._placeInStep[step]] = nullptr;
            list.hasGaps = true;
        }
    }
    if (running && !component._started) _awaitingFirstFrame.push_back(component);
    Contain(&component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void World::RunFirstFrames() {
    // By index, as a first frame may enable more components, which get theirs in this same round.
    for (size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i].Pointer();
        // `_running` is tested before `_started` is set, so one disabled meanwhile keeps its first
        // frame for the next enabling; one listed twice gets it once.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        Contain(component, [&] { component->OnFirstFrame(); });
    }
    _awaitingFirstFrame.clear();
}

void World::RunStep(Component::Step step, void (Component::*hook)()) {
    RunFirstFrames();
    auto& components = _steps[step].components;
    if (std::exchange(_steps[step].hasGaps, false)) {
        // A, gap, B becomes A, B, and the place of B goes from 2 to 1. Done before the walk, whose
        // index it would upset.
        std::erase(components, nullptr);
        for (size_t i = 0; i < components.size(); ++i) components[i]->_placeInStep[step] = int(i);
    }
    // Those enabled meanwhile wait for the next round.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) Contain(component, [&] { (component->*hook)(); });
    }
}

// Destruction

void World::Doom(Entity& entity, float delaySeconds) {
    _doomed.push_back({entity, Time::PreciseNow() + delaySeconds});
}

void World::DestroyDoomed() {
    // By index, since a last call may doom something else.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (_doomed[i].dueTime > Time::PreciseNow()) continue;
        if (const auto object = _doomed[i].entity.As<SceneObject>()) {
            Destroy({object});
        } else if (const auto component = _doomed[i].entity.As<Component>()) {
            Destroy(*component);
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.entity; });
}

// In rounds, so that everything is still there for every disable and destroy step.
void World::Destroy(const List<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        // Holding the root switches its whole tree off, and the mark also tells the test below
        // what is still doomed.
        object->_held = true;
        Settle(*object);
    }

    // A destroy step may move something out of the doomed trees, which spares it, or into them.
    const auto awaitsDestroyStep = [](const Ref<Component>& component) {
        const SceneObject* above = component->_object;
        while (above && !above->_held) above = above->_parent;
        return above && component->_created;
    };
    List<Ref<Component>> components = ComponentsUnder(objects);
    // Listed anew each round, since destroy steps can move created components in or out. It ends
    // because `CallDestroy` clears `_created`, and nothing under a held object gets a create step.
    for (; std::ranges::any_of(components, awaitsDestroyStep); components = ComponentsUnder(objects)) {
        for (const Ref<Component>& component : components) {
            if (awaitsDestroyStep(component)) CallDestroy(*component);
        }
    }
    for (const Ref<Component>& component : components) Forget(*component);
    // Backwards, to suit the search in `Unlink`, whose unused result frees the tree. A reference
    // is empty if its object went with another that it had been moved under.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (*object) Unlink(**object);
    }
}

void World::Destroy(Component& component) {
    // Marked first, so the next call finds it no longer fit to run and disables it, and its own
    // last steps can't enable it again.
    component._removed = true;
    CallEnableOrDisable(component);
    CallDestroy(component);
    Forget(component);
    std::erase_if(component._object->_components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::CallDestroy(Component& component) {
    // Without a create step there is no destroy step; clearing the flag first keeps it to one.
    if (std::exchange(component._created, false)) Contain(&component, [&] { component.OnDestroy(); });
}

void World::Forget(Component& component) {
    // The scheduler keeps bare pointers to owners, so it must let go before the component is
    // freed. Async sequences go too.
    Use<Scheduler>().StopSequences(component, true);
    Use<Scheduler>().Cancel(component, nullptr);
}

// Scenes

std::shared_ptr<SceneLoad> World::Request(int index, std::optional<LoadMode> mode) {
    return _requests.emplace_back(SceneRequest{index, mode, std::make_shared<SceneLoad>(), Time::Frame()}).status;
}

void World::ServeRequests() {
    while (!_requests.empty() && _requests.front().frame < Time::Frame()) {
        SceneRequest& request = _requests.front();
        // Stays true if serving throws, so a failed request is dropped and not tried again.
        bool done = true;
        Contain(nullptr, [&] { done = Serve(request); });
        // A load held back also holds back the requests behind it, which keeps their order.
        if (!done) return;
        *request.status = {.progress = 1, .isDone = true};
        _requests.pop_front();
    }
}

bool World::Serve(SceneRequest& request) {
    if (!request.mode) {
        // The search skips the first scene, so an unload request leaves that one in place.
        const auto loaded = std::find_if(_scenes.begin() + 1, _scenes.end(),
                                         [&](const auto& scene) { return scene->_index == request.index; });
        if (loaded != _scenes.end()) Unload(**loaded);
        return true;
    }
    if (!_recipes.contains(request.index)) {
        Log::Error("There is no scene {}", request.index);
        return true;
    }
    if (*request.mode == LoadMode::Additive && IsLoaded(request.index)) {
        // Two taps on the way in would otherwise lay a second copy of it over the first.
        Log::Warning("Scene {} is loaded already, so it is not loaded over itself", request.index);
        return true;
    }
    // Kept in the request while it is held, so the recipe runs once: a held load stops below at
    // 0.9 frame after frame, and when let go passes straight on to `Activate`.
    if (!request.built) request.built = Build(_recipes[request.index], request.index);
    request.status->progress = 0.9f;
    if (request.status->held) return false;
    Activate(std::move(request.built), *request.mode);
    return true;
}

void World::Open(int index) {
    Open(_recipes.at(index), index);
}

void World::Open(const SceneRecipe& recipe, int index) {
    Activate(Build(recipe, index), LoadMode::Replace);
}

std::unique_ptr<Scene> World::Build(const SceneRecipe& recipe, int index) {
    auto scene = std::make_unique<Scene>();
    scene->_index = index;
    // The scene is not in `_scenes` yet and not running, so its objects can't be found and get no
    // life-cycle calls.
    Contain(nullptr, [&] { recipe(*scene); });
    return scene;
}

void World::Activate(std::unique_ptr<Scene> built, LoadMode mode) {
    // Added at the back before the old ones are taken from the front, so `_scenes` is not empty in
    // between.
    Scene& scene = *_scenes.emplace_back(std::move(built));
    while (mode == LoadMode::Replace && _scenes.size() > 1) Unload(*_scenes.front());

    scene._running = true;
    const size_t first = _changed.size();
    // Every root is updated before any call, so the create steps of the whole scene come before
    // its first enable step.
    for (const auto& root : scene._roots) UpdateActivity(*root, true);
    CallChanged(first);
}

void World::Unload(Scene& scene) {
    // Whatever is spawned into it on the way out never starts, and goes in the next round.
    scene._running = false;
    while (!scene._roots.empty()) {
        List<Ref<SceneObject>> roots;
        AddRoots(scene, roots);
        Destroy(roots);
    }
    std::erase_if(_scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
}

bool World::IsLoaded(int index) const {
    return std::ranges::any_of(_scenes, [=](const auto& scene) { return scene->_index == index; });
}

void World::AddRoots(const Scene& scene, List<Ref<SceneObject>>& roots) {
    for (const auto& root : scene._roots) roots.push_back(*root);
}

List<Ref<SceneObject>> World::Roots() const {
    List<Ref<SceneObject>> roots;
    // Kept objects come first, then the scenes in the order they were added, and searches follow
    // that order.
    AddRoots(_kept, roots);
    for (const auto& scene : _scenes) AddRoots(*scene, roots);
    return roots;
}

}  // namespace engine
