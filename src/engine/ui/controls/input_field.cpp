/*
 * Edits a line of UTF-8 text from the keys typed in each frame while it has the focus. Update
 * applies the keys first, then decides whether the focus ends; Blur raises onEndEdit, and after
 * Enter onSubmit follows it. The cursor is a byte offset that must lie at the start of a character
 * or at the end of the text. Show brings the label and the caret in line after a change.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/text_label.h"

namespace {

constexpr float BLINK_SECONDS = 1;

// A UTF-8 byte of the form 10xxxxxx continues a character: of the two bytes C3 A9, only C3 begins
// one.
bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

size_t NextCharacter(std::string_view text, size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && !BeginsCharacter(text[offset])) ++offset;
    return offset;
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && !BeginsCharacter(text[offset])) --offset;
    return offset;
}

}  // namespace

void InputField::SetText(std::string text) {
    if (text == _text) return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged.Raise(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    _cursor = _text.size();
    Show();
}

void InputField::Focus() {
    if (std::exchange(_focused, true)) return;
    Input::SetEditingText(true);
    _cursor = _text.size();
    Show();
}

// The exchange makes a second call do nothing, so onEndEdit comes once for each focus.
void InputField::Blur() {
    if (!std::exchange(_focused, false)) return;
    Input::SetEditingText(false);
    Show();
    onEndEdit.Raise(_text);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Blur();
}

void InputField::Update() {
    if (!_focused) return;
    Edit();
    caret->SetEnabled(Repeat(static_cast<float>(Time::UnscaledNow() - _blinkStart), BLINK_SECONDS) < BLINK_SECONDS / 2);

    const bool submitted = Input::KeyPressed(Key::Enter);
    const bool pressedElsewhere =
        Input::PointerPressed() && EventSystem::PressTargetAt(Input::PointerPosition()) != gameObject;
    // Escape keeps the text as typed; it does not bring back what stood before.
    if (submitted || pressedElsewhere || Input::KeyPressed(Key::Escape) || !AcceptsInput()) Blur();
    if (submitted) onSubmit.Raise(_text);
}

void InputField::OnPointerClick(PointerEvent&) {
    if (AcceptsInput()) Focus();
}

void InputField::Edit() {
    const std::string textBefore = _text;
    const size_t cursorBefore = _cursor;
    Insert(Input::TypedText());
    if (Input::KeyTyped(Key::Backspace)) Erase(PreviousCharacter(_text, _cursor), _cursor);
    if (Input::KeyTyped(Key::Delete)) Erase(_cursor, NextCharacter(_text, _cursor));
    if (Input::KeyTyped(Key::Left)) _cursor = PreviousCharacter(_text, _cursor);
    if (Input::KeyTyped(Key::Right)) _cursor = NextCharacter(_text, _cursor);
    if (Input::KeyTyped(Key::Home)) _cursor = 0;
    if (Input::KeyTyped(Key::End)) _cursor = _text.size();

    const bool changed = _text != textBefore;
    if (changed || _cursor != cursorBefore) Show();
    if (changed) onValueChanged.Raise(_text);
}

void InputField::Insert(std::string_view typed) {
    for (size_t from = 0, to = 0; from < typed.size(); from = to) {
        // Counted afresh for each character, so a long run of typed text fills the room that is
        // left and the rest is dropped.
        if (characterLimit > 0 && std::ranges::count_if(_text, BeginsCharacter) >= characterLimit) return;
        to = NextCharacter(typed, from);
        // The cast matters where char is signed: bytes from 0x80 up would be negative and be
        // skipped as control characters.
        if (static_cast<unsigned char>(typed[from]) < ' ') continue;
        _text.insert(_cursor, typed.substr(from, to - from));
        _cursor += to - from;
    }
}

void InputField::Erase(size_t from, size_t to) {
    _text.erase(from, to - from);
    _cursor = from;
}

void InputField::Show() {
    float caretX = 0;
    if (_focused && _cursor > 0) {
        // The label itself measures the text before the caret, so its full text must be put back
        // afterwards.
        textLabel->SetText(std::string_view(_text).substr(0, _cursor));
        caretX = textLabel->PreferredWidth();
    }
    textLabel->SetText(_text);
    if (placeholder) placeholder->gameObject->SetActive(_text.empty());

    // The line slides left as far as it must to keep the caret in view.
    RectTransform& line = *textLabel->GetRect();
    // A caret at 310 that is 2 wide in a parent of 300 overshoots by 12, so the line's left offset
    // becomes -12.
    const float overshoot = caretX + caret->GetRect()->Size().x - line.ParentRect()->Size().x;
    line.SetOffsetMin({_focused ? -std::max(overshoot, 0.f) : 0, line.OffsetMin().y});
    caret->GetRect()->SetAnchoredPosition({caretX, 0});
    caret->SetEnabled(_focused);
    // Restarting the blink keeps the caret lit for the first half second after an edit or a move.
    _blinkStart = Time::UnscaledNow();
}
