#pragma once

#include "engine/Core.h"

namespace engine {
class Button;
class Image;
class ScrollList;
class Text;
}  // namespace engine

class CountryManager;

/// One row of the country picker.
class CountryItemUI : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _background, _countryImage;
    engine::Ref<engine::Text> _countryName;
    /// Tints of the background, for the picked country and for the others.
    engine::Color _selectedColor{0, 0, 1, 1}, _plainColor{1, 1, 1, 1};

    const std::string& CountryCode() const { return _countryCode; }
    void Init(std::string name, std::string code, CountryManager& manager, bool selected);
    void SetSelected(bool status);
    /// Drawing a flag takes a millisecond or so, so a row goes without until this is called.
    void ShowFlag();

private:
    std::string _countryCode;
};

/// The list from which the player picks their flag. It is filled when it is first opened.
class CountryManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _scrollContent;
    engine::Ref<CountryItemUI> _countryItemUi;  ///< Template.
    engine::Event<> countryPicked;              ///< After a choice is stored, so that the list can close on it.

    /// Stores the choice, and shows it on the flag that opened the picker.
    void SelectCountry(const std::string& code);

private:
    void OnEnable() override { Run(ShowChoice()); }

    engine::Sequence ShowChoice();
    void AddRows();
    void ShowNearestFlag(const engine::ScrollList& list);
    engine::Ref<CountryItemUI> FindRow(std::string_view code) const;
    void Highlight(engine::Ref<CountryItemUI> row);

    engine::List<engine::Ref<CountryItemUI>> _countryItemUiList;
    engine::Ref<CountryItemUI> _selectedCountry;
};
