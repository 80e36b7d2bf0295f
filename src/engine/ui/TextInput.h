#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Text;

/// One line that the player can type, from a tap on it until Enter, Escape or a press elsewhere. Meanwhile it asks
/// the input for letters.
class TextInput : public Control {
public:
    std::string text;
    int maxLength = 16;  ///< In characters.
    Ref<Text> label;
    Ref<SceneObject> caret;        ///< A child of the label; it blinks where letters go in, which the arrows move.
    Ref<SceneObject> placeholder;  ///< Shown while there is no text.
    Event<std::string> onChange;
    Event<std::string> onEndEdit;

    bool IsEditing() const { return _isEditing; }

private:
    void OnPointerClick(const PointerEvent&) override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override { EndEditing(); }

    void Type();
    void EndEditing();
    float CaretX();

    Transient<bool> _isEditing;
    int _cursor = 0;  ///< The characters before the caret, while editing.
};

}  // namespace engine
