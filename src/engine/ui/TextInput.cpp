#include "engine/ui/TextInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

int CharacterCount(std::string_view text) {
    return int(std::ranges::count_if(text, StartsCharacter));
}

/// Where the character of that index starts, or the end.
size_t ByteOf(std::string_view text, int character) {
    for (size_t byte = 0; byte < text.size(); ++byte) {
        if (StartsCharacter(text[byte]) && character-- == 0) return byte;
    }
    return text.size();
}

}  // namespace

void TextInput::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    _cursor = CharacterCount(text);
    _allSelected = !_isEditing && !text.empty();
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
    const int count = CharacterCount(text);
    const int step = int(Input::KeyPressed(Key::Right)) - int(Input::KeyPressed(Key::Left));
    if (step != 0) _allSelected = false;
    _cursor = std::clamp(_cursor + step, 0, count);
    const bool erases = Input::KeyPressed(Key::Backspace) && (_cursor > 0 || _allSelected);
    if (!erases && Input::TypedText().empty()) return;

    std::string edited = text;
    if (_allSelected) {
        _allSelected = false;
        edited.clear();
        _cursor = 0;
    } else if (erases) {
        --_cursor;
        edited.erase(ByteOf(edited, _cursor), ByteOf(edited, _cursor + 1) - ByteOf(edited, _cursor));
    }
    std::string typed;
    std::ranges::copy_if(Input::TypedText(), std::back_inserter(typed), [](uint8_t byte) { return byte >= ' '; });
    // What does not fit is left out, wherever the letters go in.
    const int room = std::max(maxLength, 0) - CharacterCount(edited);
    const bool overflows = CharacterCount(typed) > room;
    typed.resize(ByteOf(typed, std::max(room, 0)));
    edited.insert(ByteOf(edited, _cursor), typed);
    _cursor += CharacterCount(typed);
    if (std::exchange(text, edited) != edited) onChange.Raise(edited);
    if (overflows) onFull.Raise();
}

void TextInput::EndEditing() {
    if (!_isEditing) return;
    _isEditing = _allSelected = false;
    Input::SetTextEntry(false);
    onEndEdit.Raise(text);
}

void TextInput::OnLateFrame() {
    SetActive(placeholder, text.empty() && !_isEditing);
    SetActive(editCue, !_isEditing);
    if (!label) return;
    label->text = text;
    label->tags = false;

    SetActive(caret, _isEditing && !_allSelected && Repeat(Time::UnscaledNow(), 1) < 0.6f);
    if (caret && _isEditing) caret->SetLocalPosition({CaretX(), 0, 0});
    SetActive(selection, _allSelected);
    if (selection && _allSelected) {
        constexpr float Margin = 4;  // Each side, so that the first and last letters are plainly inside.
        const Rect extent = label->Extent();
        selection->SetLocalPosition({(extent.min.x + extent.max.x) / 2, 0, 0});
        selection->Get<UiRect>()->size.x = extent.max.x - extent.min.x + 2 * Margin;
    }
}

float TextInput::CaretX() {
    // A typed name has a glyph for each character, but for the odd emoji that joins several.
    const Rect extent = label->Extent();
    const auto& glyphs = label->Layout().Glyphs();
    // Past the last letter it stands a little apart; between two, at the start of the second.
    const size_t before = size_t(_cursor);
    if (before >= glyphs.size()) return extent.max.x + label->fontSize * 0.2f;
    return extent.min.x + glyphs[before].origin.x;
}

}  // namespace engine
