#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

/// A set of layers, one bit for each of the 32.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = ~0u;
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (0u | ... | (1u << layers));
}

/// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };
/// Which placement an object keeps when it changes parent.
enum class Keep { World, Local };

/// Fills an empty object with children and components. Nothing it adds runs until it has returned.
using Recipe = Function<void(SceneObject&)>;

/// A thing in a scene: a name, a place, ordered children, and the components that make it something. It is owned by
/// its parent or its scene; keep it in a `Ref`. A plain reference is good until the end of the frame.
class SceneObject final : public Entity {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool NameContains(std::string_view text) const { return _name.find(text) != std::string::npos; }
    int Layer() const { return _layer; }
    SceneObject& SetLayer(int layer);
    /// This object's and every descendant's.
    SceneObject& SetLayerOfTree(int layer);
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    SceneObject& SetTag(std::string tag);
    std::string Describe() const override;

    // Life

    /// Switched on, under parents that all are, in a running scene.
    bool IsActive() const { return _active; }
    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Lets a system that only looks now and then tell that the object has been off meanwhile.
    uint32_t TimesDeactivated() const { return _timesDeactivated; }
    /// The creation, enable and disable steps that follow from it run inside this call.
    SceneObject& SetActive(bool active);
    /// With all its descendants, at the end of this frame or of the one `delaySeconds` of game time from now.
    void Destroy(float delaySeconds = 0);
    /// Moves the tree that this object is part of out of its scene, to where no load or unload touches it.
    void KeepAcrossScenes();
    bool IsTemplate() const;

    /// A copy named "<name>(Clone)", whose inner references point into itself. It has this object's local placement.
    SceneObject& Copy(Ref<SceneObject> parent = {}) const;
    SceneObject& Copy(Vec3 position, Quat rotation = {}, Ref<SceneObject> parent = {}) const;

    // Family

    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();
    /// With none it goes to the top of its scene.
    SceneObject& SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
    /// True also for the object itself.
    bool IsUnder(const SceneObject& ancestor) const;
    int ChildCount() const { return int(_children.size()); }
    /// Inactive children count. Out of range is a fault.
    SceneObject& Child(int index) const;
    /// A snapshot, safe to walk while the children change.
    List<Ref<SceneObject>> Children() const;
    /// The child of that name, active or not; "Arm/Hand" goes down two levels.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name anywhere below, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    SceneObject& AddChild(std::string name, const Recipe& recipe);
    int SiblingIndex() const;
    /// Clamped to the places there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// Calls `visit` with this object and each descendant, parents first. It must not move objects about.
    template <class Visit>
    void ForTree(Visit&& visit, Inactive inactive = Inactive::Include) {
        visit(*this);
        for (size_t i = 0; i < _children.size(); ++i) {
            if (inactive == Inactive::Include || _children[i]->_activeSelf) _children[i]->ForTree(visit, inactive);
        }
    }

    // Components. `T` may be a base class or an interface.

    /// On an active object the creation and enable steps run at once, before the caller can set a field.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    Ref<T> Get() const;
    template <class T>
    T& GetOrAdd();
    /// These look at the object itself first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> GetInParent() const;
    template <class T>
    List<Ref<T>> GetAll() const;
    template <class T>
    List<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
    int ComponentCount() const { return int(_components.size()); }
    Component& ComponentAt(int index) const { return *_components[index]; }

    // Placement

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalAngles() const { return EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return _parent ? Vec3(Matrix()[3]) : _localPosition; }
    Quat Rotation() const;
    Vec3 Angles() const { return EulerAngles(Rotation()); }
    /// In the world; only approximate under a parent that is scaled unevenly and turned differently.
    Vec3 Scale() const;
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    SceneObject& SetAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    /// Along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Along its own axes, in world units.
    void MoveLocal(Vec3 offset) { Move(Rotation() * offset); }
    /// About the world's axes.
    void Turn(Quat turn) { SetRotation(turn * Rotation()); }
    /// About its own axes.
    void TurnLocal(Quat turn) { SetLocalRotation(_localRotation * turn); }
    void TurnAround(Vec3 pivot, Vec3 about, float degrees);
    /// Does nothing for its own position.
    void LookAt(Vec3 point, Vec3 up = axis::Up);

    /// From local to world space.
    const Mat4& Matrix() const {
        if (_moved) Refresh();
        return _matrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(Matrix(), localPoint); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from its last value whenever `Matrix` may have changed. Never 0.
    uint32_t PlacementVersion() const {
        if (_moved) Refresh();
        return _placementVersion;
    }

private:
    friend class World;

    explicit SceneObject(std::string name);
    SceneObject(const SceneObject& source);

    void Attach(std::unique_ptr<Component> component);
    void MarkMoved();
    void Refresh() const;
    /// -1 for each axis that this object and its parents mirror between them.
    Vec3 Mirroring() const;

    mutable Mat4 _matrix{1};
    Quat _localRotation;
    Vec3 _localPosition;
    Vec3 _localScale{1};
    mutable uint32_t _placementVersion = 0;
    mutable bool _moved = true;  ///< `_matrix` is stale, and so is that of every descendant.
    bool _activeSelf = true;
    bool _active = false;
    bool _held = false;  ///< Being built or destroyed, and so inactive whatever its switch says.
    int _layer = 0;
    uint32_t _timesDeactivated = 0;

    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  ///< Of an object without a parent.
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

/// A new object at the top of the active scene.
SceneObject& CreateObject(std::string name = {});
SceneObject& CreateObject(std::string name, const Recipe& recipe);

/// The template of that name, built from `recipe` the first time it is asked for. A template is never active: its
/// components can be read and copied, but do not run. A recipe that faults leaves nothing behind, so the next call
/// builds it again.
SceneObject& Template(std::string_view name, const Recipe& recipe);

/// Switches an object that may not be there.
inline void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void SetActive(const List<Ref<SceneObject>>& objects, bool active);

}  // namespace engine
