#pragma once

#include <string>

#include "engine/ui/controls/selectable.h"

class TextLabel;

// One line of typed text. A click gives it the keyboard; Enter, Escape or a press elsewhere takes that away.
class InputField : public Selectable {
public:
    // Left-aligned and unwrapped, stretched over a masked parent.
    Ref<TextLabel> textLabel;
    // A child of the label, anchored to its left edge.
    Ref<Graphic> caret;
    // Active while the text is empty. Optional.
    Ref<TextLabel> placeholder;
    // In characters; 0 is no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged, onEndEdit, onSubmit;

    LINKS(textLabel, caret)

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const { return _focused; }
    void Focus();
    void Blur();

    void OnEnable() override {
        Selectable::OnEnable();
        Show();
    }
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void Edit();
    void Insert(std::string_view typed);
    void Erase(size_t from, size_t to);
    void Show();

    std::string _text;
    // A byte offset.
    size_t _cursor = 0;
    double _blinkStart = 0;
    bool _focused = false;
};
