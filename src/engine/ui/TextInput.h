#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Text;

/// One line that the player can type, from a tap on it until Enter, Escape or a press elsewhere. Meanwhile it asks
/// the input for letters. The tap that starts an edit selects the whole text, which the first letter then replaces and
/// an erase clears, since a name is more often typed afresh than mended; a tap inside or an arrow lets go of it, with
/// the caret at the end.
class TextInput : public Control {
public:
    std::string text;
    int maxLength = 16;  ///< In characters.
    Ref<Text> label;
    Ref<SceneObject> caret;  ///< A child of the label; it blinks where letters go in, which the arrows move.
    Ref<SceneObject>
        selection;  ///< A child of the label with a `UiRect`, stretched over the text while it is selected.
    Ref<SceneObject> placeholder;  ///< Shown while there is no text.
    Ref<SceneObject> editCue;      ///< Says that it can be typed in; shown while it is not.
    Event<std::string> onChange;
    Event<std::string> onEndEdit;
    Event<> onFull;  ///< Letters were typed that `maxLength` left out, so that the field can show it is full.

    bool IsEditing() const { return _isEditing; }
    bool IsAllSelected() const { return _allSelected; }

private:
    void OnPointerClick(const PointerEvent&) override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override { EndEditing(); }

    void Type();
    void EndEditing();
    float CaretX();

    Transient<bool> _isEditing, _allSelected;
    int _cursor = 0;  ///< The characters before the caret, while editing.
};

}  // namespace engine
