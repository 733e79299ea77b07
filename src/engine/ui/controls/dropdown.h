#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/controls/selectable.h"

class ScrollRect;
class TextLabel;
class Toggle;

// Shows the chosen option, and on a click a list of them all. The rows exist only while the list is open.
class Dropdown : public Selectable {
public:
    Ref<TextLabel> captionText;
    // A child that is active while the list is open. It should be painted over all else and cover the screen, so that a
    // click beside the list comes here and closes it.
    Ref<GameObject> popup;
    // Within the popup. It opens downwards, or upwards where the screen would cut it off.
    Ref<ScrollRect> list;
    float maxListHeight = 480;
    // Builds one row, with a TextLabel somewhere below it.
    std::function<Ref<Toggle>(Ref<Transform> parent)> buildRow;
    Event<int> onValueChanged;

    LINKS(captionText, popup, list, buildRow)

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return popup->ActiveSelf(); }
    void Show();
    void Hide();

    void OnDisable() override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void AddRow(int index);
    void PlaceList();

    std::vector<std::string> _options;
    std::vector<Ref<Toggle>> _rows;
    int _value = 0;
};
