/*
 * Keeps one option chosen and builds a row for each option while the list is open. A click on the
 * control opens the list; a pick in a row closes it before the value is set and listeners hear of
 * it. Hide destroys the rows, so disabling the control or giving it new options leaves none
 * behind.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"

void Dropdown::SetOptions(std::vector<std::string> options) {
    Hide();
    _options = std::move(options);
    // Clamps the old index to the new list: 4 among three options becomes 2.
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value != before) onValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = _options.empty() ? 0 : Clamp(index, 0, static_cast<int>(_options.size()) - 1);
    captionText->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Show() {
    if (IsOpen() || _options.empty()) return;
    for (size_t index = 0; index < _options.size(); ++index) AddRow(static_cast<int>(index));
    popup->SetActive(true);
    PlaceList();
    list->Reveal(*RectOf(_rows[_value]));
}

void Dropdown::Hide() {
    if (popup) popup->SetActive(false);
    for (const Ref<Toggle>& row : std::exchange(_rows, {})) {
        if (!row) continue;
        row->gameObject->SetActive(false);
        Destroy(row->gameObject);
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (IsOpen())
        Hide();
    else if (BeginUse())
        Show();
}

void Dropdown::AddRow(int index) {
    const Ref<Toggle> row = _rows.emplace_back(buildRow(list->content));
    row->GetComponentInChildren<TextLabel>(true)->SetText(_options[index]);
    row->SetIsOnWithoutNotify(index == _value);
    row->onValueChanged.Add(this, [this, index](bool) {
        Hide();
        SetValue(index);
    });
}

void Dropdown::PlaceList() {
    RectTransform& frame = *RectOf(list);
    frame.SetSize(AXIS_X, RectOf(*this)->Size().x);
    Layout::UpdateNow();
    // Needs the new rows laid out first. Content of 600 with margins of 20 asks for 620, and a
    // maxListHeight of 480 cuts it to that.
    const float margins = frame.Size().y - list->viewport->Size().y;
    frame.SetSize(AXIS_Y, std::min(list->content->Size().y + margins, maxListHeight));
    frame.Pin(Align::Bottom);
    frame.SetPivot(AlignPoint(Align::Top));
    // A lower edge below 0 on the screen would be cut off, so the list then opens upwards.
    if (frame.LocalToScreen(frame.LocalRect().Min()).y >= 0) return;
    frame.Pin(Align::Top);
    frame.SetPivot(AlignPoint(Align::Bottom));
}
