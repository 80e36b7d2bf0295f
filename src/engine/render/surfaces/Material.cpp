/*
 * Lets a material's values be read and written by shader property name. Each accessor looks the
 * name up in the table for its type; a match leads to the field itself, and anything else goes to
 * `otherValues`. `Get` and `Set` must therefore be given the result of the same `Find`, or a value
 * would be written in one place and read from another.
 */
#include "engine/render/surfaces/Material.h"

namespace engine {
namespace {

template <class T>
struct NamedField {
    std::string_view name;
    T Material::*field;
};

constexpr NamedField<float> Floats[] = {{"_DissolveAmount", &Material::dissolve},
                                        {"_Cutoff", &Material::cutoff},
                                        {"_Gloss", &Material::gloss},
                                        {"_Rim", &Material::rim}};
constexpr NamedField<Color> Colors[] = {
    {"_Color", &Material::color}, {"_EmissionColor", &Material::emission}, {"_DissolveColor", &Material::dissolveEdge}};
// Some shaders call their map "_Albedo".
constexpr NamedField<TexturePtr> Textures[] = {{"_MainTex", &Material::texture}, {"_Albedo", &Material::texture}};

// Null means that no field of this type has the name. `SetColor("_Gloss", ...)` thus leaves
// `gloss` alone and stores a separate value in `otherValues`.
template <class T, size_t N>
T Material::*Find(const NamedField<T> (&fields)[N], std::string_view name) {
    for (const auto& entry : fields) {
        if (entry.name == name) return entry.field;
    }
    return nullptr;
}

template <class T>
T Get(const Material& material, T Material::*field, std::string_view name) {
    if (field) return material.*field;
    const auto other = material.otherValues.find(name);
    // A value stored under this name as another type counts as unset.
    const T* value = other == material.otherValues.end() ? nullptr : std::get_if<T>(&other->second);
    return value ? *value : T{};
}

template <class T>
void Set(Material& material, T Material::*field, std::string_view name, T value) {
    if (field) {
        material.*field = std::move(value);
    } else if (const auto other = material.otherValues.find(name); other != material.otherValues.end()) {
        // The new value replaces the old one's type too: after `SetFloat` and then `SetColor`
        // under one unlisted name, `GetFloat` gives 0.
        other->second = std::move(value);
    } else {
        material.otherValues.emplace(name, std::move(value));
    }
}

}  // namespace

float Material::GetFloat(std::string_view name) const {
    return Get(*this, Find(Floats, name), name);
}

Color Material::GetColor(std::string_view name) const {
    return Get(*this, Find(Colors, name), name);
}

TexturePtr Material::GetTexture(std::string_view name) const {
    return Get(*this, Find(Textures, name), name);
}

void Material::SetFloat(std::string_view name, float value) {
    Set(*this, Find(Floats, name), name, value);
}

void Material::SetColor(std::string_view name, Color value) {
    Set(*this, Find(Colors, name), name, value);
}

void Material::SetTexture(std::string_view name, TexturePtr value) {
    Set(*this, Find(Textures, name), name, std::move(value));
}

// Names in the tables count as present whatever their field holds, even a null texture.
bool Material::Has(std::string_view name) const {
    return Find(Floats, name) || Find(Colors, name) || Find(Textures, name) || otherValues.contains(name);
}

}  // namespace engine
