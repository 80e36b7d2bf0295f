/*
 * Keeps the object tree and its placements. Local position, rotation and scale are what is stored;
 * world values are worked out through the parents, and the world setters convert back to local
 * ones first. A changed local value marks the object and its descendants as stale, and the matrix
 * is rebuilt when it is next read. Creation, copying, reparenting and destruction go through
 * `World`, which is also told to settle an object whose switch or parent has changed.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

/// Per axis, and `fallback` where that would divide by nothing.
Vec3 Divide(Vec3 a, Vec3 b, Vec3 fallback) {
    // Testing the absolute value lets negative divisors through: (4, 3, 2) by (-2, 0, 1) with
    // fallback 0 gives (-2, 0, 2).
    for (int i = 0; i < 3; ++i) a[i] = std::abs(b[i]) > 1e-12f ? a[i] / b[i] : fallback[i];
    return a;
}

/// The same turn as seen in a mirror; `signs` is -1 for each mirrored axis.
Quat Mirrored(Quat q, Vec3 signs) {
    // Mirroring x alone keeps q.x and negates q.y and q.z. Doing it twice with the same signs
    // restores the turn, which `SetRotation` relies on.
    return {q.w, q.x * signs.y * signs.z, q.y * signs.x * signs.z, q.z * signs.x * signs.y};
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Parent, scene, children, components and the active state are not taken over, so the copy starts
// alone, inactive and with a stale matrix.
SceneObject::SceneObject(const SceneObject& source)
    : Entity(source),
      _localRotation(source._localRotation),
      _localPosition(source._localPosition),
      _localScale(source._localScale),
      _activeSelf(source._activeSelf),
      _layer(source._layer),
      _name(source._name),
      _tag(source._tag) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::SetLayer(int layer) {
    // A `LayerMask` has 32 bits, so a layer beyond 31 would have no bit to shift to.
    if (layer < 0 || layer >= 32) detail::ThrowOutOfRange(layer, 32);
    _layer = layer;
    return *this;
}

SceneObject& SceneObject::SetLayerOfTree(int layer) {
    ForTree([=](SceneObject& object) { object.SetLayer(layer); });
    return *this;
}

SceneObject& SceneObject::SetTag(std::string tag) {
    _tag = std::move(tag);
    return *this;
}

std::string SceneObject::Describe() const {
    return _parent ? _parent->Describe() + "/" + _name : _name;
}

SceneObject& SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) Use<World>().Settle(*this);
    return *this;
}

void SceneObject::Destroy(float delaySeconds) {
    Use<World>().Doom(*this, delaySeconds);
}
void SceneObject::KeepAcrossScenes() {
    Use<World>().KeepAcrossScenes(Root());
}
bool SceneObject::IsTemplate() const {
    return Use<World>().IsTemplate(*this);
}

SceneObject& SceneObject::Copy(Ref<SceneObject> parent) const {
    SceneObject& copy = Use<World>().CopyHeld(*this, parent.Pointer());
    Use<World>().Release(copy);
    return copy;
}

SceneObject& SceneObject::Copy(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    SceneObject& copy = Use<World>().CopyHeld(*this, parent.Pointer());
    // The copy is placed while it is still held, so whatever the release sets off already sees the
    // final position and rotation.
    Use<World>().Release(copy.SetPosition(position).SetRotation(rotation));
    return copy;
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

SceneObject& SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent.Pointer() == _parent) return *this;
    // `IsUnder` also counts the object itself. A cycle would make every walk up the parents
    // endless.
    if (parent && parent->IsUnder(*this)) throw Fault("an object cannot be put under itself");

    // These depend on the current parents, so they must be read before `Reparent`.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();
    Use<World>().Reparent(*this, parent.Pointer());
    if (keep == Keep::World) {
        const Vec3 ownScale = _localScale;
        // With a local scale of 1, `Scale` returns what the new parents contribute, and dividing
        // by it gives the local scale needed. For a world scale of 6 under a parent scaled by 2
        // that is 6 / 2 = 3. An axis that the parents flatten to nothing keeps its earlier local
        // scale.
        SetPosition(position).SetRotation(rotation).SetLocalScale(1);
        SetLocalScale(Divide(scale, Scale(), ownScale));
    }
    // Comes last because the new parent can change whether the object is active, and the steps
    // that follow from that should see the final placement.
    Use<World>().Settle(*this);
    return *this;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) detail::ThrowOutOfRange(index, ChildCount());
    return *_children[index];
}

List<Ref<SceneObject>> SceneObject::Children() const {
    List<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        // Without a slash the whole path is compared. Only the first child that matches is
        // followed: for "Arm/Hand", a second child named "Arm" is not searched.
        if (child->_name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    // Depth first: everything below one child is searched before the next child is looked at.
    for (const auto& child : _children) {
        if (child->_name == name) return *child;
        if (Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return {};
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    return Use<World>().Create(std::move(name), this, nullptr, nullptr).SetLocalPosition(localPosition);
}

SceneObject& SceneObject::AddChild(std::string name, const Recipe& recipe) {
    return Use<World>().Create(std::move(name), this, nullptr, &recipe);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = World::SiblingsOf(*this);
    return int(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = World::SiblingsOf(*this);
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, int(siblings.size()) - 1);
    // Rotating the range between the two places moves one object and keeps the order of the rest.
    // In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set before settling, because hooks that run from there reach the object through
    // it.
    component->_object = this;
    Use<World>().Settle(*_components.emplace_back(std::move(component)));
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    // `std::exchange` returns the old value, so storing an equal position leaves the cached
    // matrices valid.
    if (std::exchange(_localPosition, position) != position) MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return *this;
    // Unit length is what lets `ToLocal` and `SetRotation` use the conjugate as the inverse.
    _localRotation = glm::normalize(rotation);
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
    return *this;
}

Vec3 SceneObject::Mirroring() const {
    const Vec3 own(Sign(_localScale.x), Sign(_localScale.y), Sign(_localScale.z));
    return _parent ? _parent->Mirroring() * own : own;
}

Quat SceneObject::Rotation() const {
    Quat rotation = _localRotation;
    for (const SceneObject* above = _parent; above; above = above->_parent) {
        const Vec3 scale = above->_localScale;
        // Each mirrored axis of a parent reverses the sense of turns below it, so the signs are
        // applied at every level before that parent's own rotation.
        rotation = above->_localRotation * Mirrored(rotation, {Sign(scale.x), Sign(scale.y), Sign(scale.z)});
    }
    return rotation;
}

Vec3 SceneObject::Scale() const {
    if (!_parent) return _localScale;
    const Mat4& m = Matrix();
    // Column lengths are never negative, so the signs have to come back from `Mirroring`.
    return Vec3(Length(m[0]), Length(m[1]), Length(m[2])) * Mirroring();
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    // Reverses `Rotation`: takes off the parent's world rotation, then undoes the mirroring of all
    // parents together.
    return SetLocalRotation(_parent ? Mirrored(glm::conjugate(_parent->Rotation()) * rotation, _parent->Mirroring())
                                    : rotation);
}

void SceneObject::TurnAround(Vec3 pivot, Vec3 about, float degrees) {
    const Quat turn = AngleAxis(degrees, about);
    // The offset from the pivot and the object itself get the same turn, so it keeps the same side
    // towards the pivot.
    SetPosition(pivot + turn * (Position() - pivot)).Turn(turn);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order. At position 1 with scale 2 and no
    // rotation, 5 becomes (5 - 1) / 2 = 2.
    return Divide(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vec3(0));
}

void SceneObject::MarkMoved() {
    // Stopping here is right only while every descendant of a stale object is stale too. `Refresh`
    // keeps that true by bringing the parent's matrix up to date before clearing its own flag.
    if (std::exchange(_moved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
}

void SceneObject::Refresh() const {
    _matrix = Compose(_localPosition, _localRotation, _localScale);
    if (_parent) _matrix = Combine(_parent->Matrix(), _matrix);
    _moved = false;
    // Steps over 0 when the counter wraps, so 0 can stand for a version not yet seen.
    if (++_placementVersion == 0) _placementVersion = 1;
}

SceneObject& CreateObject(std::string name) {
    return Use<World>().ActiveScene().Add(std::move(name));
}
SceneObject& CreateObject(std::string name, const Recipe& recipe) {
    return Use<World>().ActiveScene().Add(std::move(name), recipe);
}
SceneObject& Template(std::string_view name, const Recipe& recipe) {
    return Use<World>().Template(name, recipe);
}

void SetActive(const List<Ref<SceneObject>>& objects, bool active) {
    // Walks by index and reads the count each round, so no iterator is held while switching an
    // object runs its hooks.
    for (int i = 0; i < objects.Count(); ++i) SetActive(objects[i], active);
}

}  // namespace engine
