#pragma once

#include "devtools/cheats/cheat_menu.h"

class Button;
class CanvasGroup;
class Dropdown;
class InputField;
class ScrollRect;
class Slider;
class TextLabel;

// What every item view shows: its name, and a description that its info button folds out.
class CheatItemView : public Component {
public:
    static constexpr float UPDATE_INTERVAL = 0.2f;

    Ref<TextLabel> nameText, descriptionText;
    Ref<GameObject> descriptionObject;
    Ref<Button> infoButton, descriptionButton, executeButton;
    // Each kind fills those that it has.
    Ref<GameObject> checkIcon;
    Ref<InputField> input;
    Ref<TextLabel> placeholderText, labelText;
    Ref<Slider> slider;
    Ref<Dropdown> dropdown;
    LINKS(nameText, descriptionText, descriptionObject, infoButton)

    void Init(const CheatContext& context, const std::string& status);
    void Update() override;

private:
    void Execute();
    void Refresh();

    CheatContext _context;
    std::string _currentValue;
    double _nextRefresh = 0;
};

// A group's entry in the list of groups.
class CheatGroupButton : public Component {
public:
    Ref<TextLabel> nameText, descriptionText;
    Ref<Button> groupButton, infoButton;
    Ref<GameObject> descriptionObject;
    LINKS(nameText, groupButton, infoButton, descriptionObject, descriptionText)

    void Init(const CheatGroupInfo& info, std::function<void()> onClickGroupTab);
    void SetDescription(const std::string& description);
};

// The menu's panel: the list of groups, or the items of one.
class CheatView : public Component {
public:
    static constexpr char GROUP_BUTTON_PATH[] = "CheatGroupButton";

    Ref<CanvasGroup> panel;
    Ref<ScrollRect> groupList, itemList;
    Ref<Button> closeButton, backButton;
    Ref<TextLabel> headerText;
    LINKS(panel, groupList, itemList, closeButton, backButton, headerText)

    static std::string TemplateOf(E_CheatType type) { return "CheatItem" + EnumName(type); }

    void Init(CheatMenu& menu);
    void Show();
    void Hide();
    void ShowGroupMode();
    // A description given after the menu was made shows on its group's button.
    void SetGroupDescription(const std::string& groupName, const std::string& description);
    void ShowItemMode(const std::string& groupName);
    void BackToGroupList();
    void CreateCheatItemView(const CheatItem& item, const std::string& status);
    void RemoveCheatItemViews();
    void ResetItemScrollPosition();
    void SetCanvasAlpha(float alpha);
    float GetCanvasAlpha() const;
    void SetHeaderTitle(std::string title);
    bool IsInGroupMode() const { return _isInGroupMode; }

private:
    CheatMenu* _menu = nullptr;
    std::vector<Ref<CheatGroupButton>> _groupButtons;
    bool _isInGroupMode = true;
    float _lastAlpha = 1;
    std::string _headerTitle;
};
