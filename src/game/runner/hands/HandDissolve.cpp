/*
 * Fades a model in or out by tweening one material float on its renderers, where 0 is whole and 1
 * is dissolved away. The two renderer lists can be filled by the collecting methods; Show and Hide
 * then animate the group that Group picks, while DefaultDissolve resets both lists. DisableEnable
 * switches the object itself after a wait as long as the fades.
 */
#include "game/runner/hands/HandDissolve.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"

using namespace engine;

namespace {

constexpr char Amount[] = "_DissolveAmount";
constexpr float Whole = 0, Gone = 1;

bool IsSkipped() {
    const CpiManager& cpi = CpiManager::Instance();
    return cpi.CpiModeActive && cpi.SkipHandAnimationOnMergeScreen;
}

Tween Dissolve(Renderer& renderer, float from, float to, float seconds) {
    // The start value is written at once, so a delayed tween holds it while it waits: after
    // Show(true) the model stays dissolved for 0.5 s and is whole at 1 s.
    renderer.SetFloat(Amount, from);
    return tween::MaterialFloat(renderer, Amount, to, seconds).Eased(Ease::Linear);
}

template <class T>
void AddOnce(List<Ref<T>>& renderers, Ref<T> renderer) {
    if (renderer && !renderers.Contains(renderer)) renderers.push_back(renderer);
}

}  // namespace

void HandDissolve::Show(bool delay) {
    SoundManager::Play(&SoundManager::HandDissolve);
    for (const Ref<Renderer>& renderer : Group()) {
        Dissolve(*renderer, Gone, Whole, _duration()).Delayed(delay ? _duration() : 0);
    }
}

void HandDissolve::Hide() {
    for (const Ref<Renderer>& renderer : Group()) {
        // Each renderer's tween ends by deactivating the object. An empty group starts no tween,
        // so the object then stays as it is.
        Dissolve(*renderer, Whole, Gone, _duration()).OnComplete(Object(), &SceneObject::SetActive, false);
    }
}

void HandDissolve::DefaultDissolve() {
    for (const auto& renderer : matSkinnedMesh) renderer->SetFloat(Amount, Whole);
    for (const auto& renderer : matNormalMesh) renderer->SetFloat(Amount, Whole);
}

void HandDissolve::DisableEnable(bool active, bool delay) {
    if (Object().IsActive()) Run(SetActiveLater(active, delay));
}

Sequence HandDissolve::SetActiveLater(bool active, bool delay) {
    // Covers one fade of 0.5 s, or 1 s when a delayed one follows it; skipped fades take no time
    // and need no wait.
    if (!IsSkipped()) co_await Seconds(delay ? 1 : 0.5f);
    Object().SetActive(active);
}

void HandDissolve::GetRenderers() {
    AddRenderersOf(Object());
}

void HandDissolve::GetRenderersWithChild() {
    Object().ForTree([this](SceneObject& object) { AddRenderersOf(object); });
}

void HandDissolve::AddRenderersOf(SceneObject& object) {
    AddOnce(matNormalMesh, object.Get<MeshRenderer>());
    AddOnce(matSkinnedMesh, object.Get<SkinnedMeshRenderer>());
}

List<Ref<Renderer>> HandDissolve::Group() const {
    if (matSkinnedMesh.empty()) return {matNormalMesh.begin(), matNormalMesh.end()};
    return {matSkinnedMesh.begin(), matSkinnedMesh.end()};
}

float HandDissolve::_duration() {
    return IsSkipped() ? 0 : 0.5f;
}
