#include "engine/ui/TextInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (StartsCharacter(last)) return;
    }
}

}  // namespace

void TextInput::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    _isEditing = true;
    Input::SetTextEntry(true);
}

void TextInput::OnFrame() {
    if (!_isEditing) return;
    Type();

    const auto isOverUs = [&] {
        const Ref<SceneObject> hit = InterfaceObjectAt(Input::PointerPosition());
        return hit && hit->IsUnder(Object());
    };
    if (Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Escape) || (Input::PointerPressed() && !isOverUs()))
        EndEditing();
}

void TextInput::Type() {
    const bool erases = Input::KeyPressed(Key::Backspace);
    if (!erases && Input::TypedText().empty()) return;

    std::string edited = text;
    if (erases) DropLastCharacter(edited);
    std::ranges::copy_if(Input::TypedText(), std::back_inserter(edited), [](uint8_t byte) { return byte >= ' '; });
    while (std::ranges::count_if(edited, StartsCharacter) > std::max(maxLength, 0)) DropLastCharacter(edited);
    if (std::exchange(text, edited) != edited) onChange.Raise(edited);
}

void TextInput::EndEditing() {
    if (!_isEditing) return;
    _isEditing = false;
    Input::SetTextEntry(false);
    onEndEdit.Raise(text);
}

void TextInput::OnLateFrame() {
    SetActive(placeholder, text.empty() && !_isEditing);
    if (!label) return;
    label->text = text;
    label->tags = false;

    SetActive(caret, _isEditing && Repeat(Time::UnscaledNow(), 1) < 0.6f);
    if (caret && _isEditing) caret->SetLocalPosition({label->Extent().max.x + label->fontSize * 0.2f, 0, 0});
}

}  // namespace engine
