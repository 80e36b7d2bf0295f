#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One of a group of buttons of which only one is lit at a time.
class HeroButton : public engine::Component {
public:
    engine::Color _defaultColor, _selectedColor;
    engine::Color _defaultTextColor, _selectedTextColor;
    engine::Ref<engine::Image> _image;  ///< The object's own when none is set.
    engine::Ref<engine::Text> _text;
    engine::List<engine::Ref<HeroButton>> _otherButtons;

    void Select() {
        for (const engine::Ref<HeroButton>& other : _otherButtons) other->UnSelect();
        _image->color = _selectedColor;
        _text->color = _selectedTextColor;
    }

    void UnSelect() {
        _image->color = _defaultColor;
        _text->color = _defaultTextColor;
    }

private:
    void OnCreate() override {
        if (!_image) _image = Get<engine::Image>();
    }
};
