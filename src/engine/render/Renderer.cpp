/*
 * Finds the material that each sub-mesh is drawn with, and copies a shared one before it is
 * written. The setters go through `OwnMaterial`, whose copy starts from what `MaterialAt` finds,
 * so other renderers keep their look. Enabling and disabling enter and leave the list that
 * `Graphics` draws.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"

namespace engine {

MaterialPtr Renderer::SharedMaterial(int index) const {
    return size_t(index) < materials.size() ? materials[index] : nullptr;
}

void Renderer::SetSharedMaterial(MaterialPtr material, int index) {
    // New slots repeat the last material, which served them already: with two materials, setting
    // index 3 also fills slot 2 from slot 1.
    if (index >= int(materials.size())) materials.resize(index + 1, materials.empty() ? nullptr : materials.back());
    materials.at(index) = std::move(material);
}

Material& Renderer::OwnMaterial(int index) {
    // An empty slot has a use count of 0, so it too gets a copy, of the default.
    if (index >= int(materials.size()) || materials.at(index).use_count() != 1) {
        SetSharedMaterial(Share(MaterialAt(index)), index);
    }
    return *materials[index];
}

void Renderer::SetFloat(std::string_view name, float value) {
    for (int i = 0; i < MaterialCount(); ++i) OwnMaterial(i).SetFloat(name, value);
}

void Renderer::SetColor(std::string_view name, Color value) {
    for (int i = 0; i < MaterialCount(); ++i) OwnMaterial(i).SetColor(name, value);
}

void Renderer::SetTexture(std::string_view name, const TexturePtr& value) {
    for (int i = 0; i < MaterialCount(); ++i) OwnMaterial(i).SetTexture(name, value);
}

const Material& Renderer::MaterialAt(int index) const {
    if (materials.empty()) return DefaultMaterial();
    const MaterialPtr& material = materials[std::min(size_t(index), materials.size() - 1)];
    return material ? *material : DefaultMaterial();
}

const Material& Renderer::DefaultMaterial() const {
    static const Material lit;
    return lit;
}

const Material& Renderer::PlainTransparent() {
    static const Material transparent{.shading = Shading::Transparent, .doubleSided = true};
    return transparent;
}

void Renderer::OnEnable() {
    Use<Graphics>().Add(*this);
}

void Renderer::OnDisable() {
    Use<Graphics>().Remove(*this);
}

}  // namespace engine
