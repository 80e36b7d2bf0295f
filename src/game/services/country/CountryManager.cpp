/*
 * Fills the picker with a row for each country, marks the current one and stores a new choice.
 * Each opening runs ShowChoice, which builds the rows if there are none, highlights the player's
 * country and scrolls to it, then draws missing flags frame by frame. A click leads from the row's
 * button to SelectCountry, which raises countryPicked last, when the code is already in Prefs.
 */
#include "game/services/country/CountryManager.h"

#include "engine/Ui.h"
#include "engine/storage/Stores.h"
#include "game/core/flow/GameManager.h"
#include "game/services/country/CountryApi.h"

using namespace engine;

void CountryItemUI::Init(std::string name, std::string code, CountryManager& manager, bool selected) {
    // The order matters: the object takes its name from the code before that is moved away, and
    // the button is bound to the field, which holds it by then.
    Object().SetName(code);
    _countryName->text = std::move(name);
    _countryCode = std::move(code);
    _button->onClick.Join(manager, &CountryManager::SelectCountry, _countryCode);
    SetSelected(selected);
}

void CountryItemUI::SetSelected(bool status) {
    _background->color = status ? _selectedColor : _plainColor;
}

void CountryItemUI::ShowFlag() {
    _countryImage->sprite = CountryApi::CountryAtlas().GetSprite(_countryCode);
}

Sequence CountryManager::ShowChoice() {
    if (_countryItemUiList.empty()) AddRows();
    // Asked at every opening, since the lookup may have answered meanwhile.
    Highlight(FindRow(CountryApi::GetCountryCode().value_or(std::string(CountryApi::DefaultCode))));

    co_await EndOfFrame();  // The rows have their places by then.
    const Ref<ScrollList> list = _scrollContent->GetInParent<ScrollList>();
    if (_selectedCountry) list->ScrollTo(_selectedCountry->Object());
    // The loop has no end of its own, since scrolling keeps bringing other rows into the window.
    for (;;) {
        ShowNearestFlag(*list);
        co_await NextFrame();
    }
}

/// One a frame, from the middle of the list outwards and to a little beyond its edges.
void CountryManager::ShowNearestFlag(const ScrollList& list) {
    const Rect window = list.Get<UiRect>()->LocalRect();
    // The window's centre, shifted into the content's coordinates so that it compares with the
    // rows' local positions.
    const float middle = window.Center().y - _scrollContent->LocalPosition().y;
    // Starting from the full height lets rows in from half a window beyond either edge: with a
    // height of 800, a row 700 from the middle lies 300 outside and still qualifies.
    float least = window.Size().y;
    Ref<CountryItemUI> nearest;
    for (const Ref<CountryItemUI>& row : _countryItemUiList) {
        const float distance = std::abs(row->Object().LocalPosition().y - middle);
        // Rows that have their flag are passed over, so successive calls work outwards.
        if (distance >= least || row->_countryImage->sprite) continue;
        least = distance;
        nearest = row;
    }
    if (nearest) nearest->ShowFlag();
}

void CountryManager::AddRows() {
    for (const CountryApi::ISO3166Country& country : CountryApi::GetCountries()) {
        const Ref<CountryItemUI> row = _countryItemUi->Object().Copy(_scrollContent).Get<CountryItemUI>();
        row->Init(country.Name, country.Alpha2, *this, false);
        _countryItemUiList.push_back(row);
    }
}

void CountryManager::SelectCountry(const std::string& code) {
    const Ref<CountryItemUI> row = FindRow(code);
    // A code without a row changes nothing and is not stored.
    if (!row) return;
    Highlight(row);
    // The picked row may still lack its flag, and its sprite is copied just below.
    row->ShowFlag();
    if (const Ref<Image> flag = GameManager::Instance().PlayerCountryImage) {
        flag->sprite = row->_countryImage->sprite;
    }
    Prefs::SetString(CountryApi::PlayerCountryKey, code);
    countryPicked.Raise();
}

Ref<CountryItemUI> CountryManager::FindRow(std::string_view code) const {
    const auto* row = _countryItemUiList.Find([code](const auto& each) { return each->CountryCode() == code; });
    return row ? *row : nullptr;
}

void CountryManager::Highlight(Ref<CountryItemUI> row) {
    // The old mark goes first, so picking the same row again leaves it marked; a null row only
    // clears the mark.
    if (_selectedCountry) _selectedCountry->SetSelected(false);
    _selectedCountry = row;
    if (row) row->SetSelected(true);
}
