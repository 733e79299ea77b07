/*
 * Drives the cheat menu's panel, which shows either the list of groups or the items of one chosen
 * group. CheatView::Init makes a button for each group; a click passes the group's index to the
 * menu and then switches the panel to the item list. An item view comes from a template picked by
 * the cheat's type, starts from a status string, and hands the user's value to the callbacks held
 * in its context. Going back to the list or hiding the panel destroys the item views, so their
 * state must be kept elsewhere to survive.
 */
#include "devtools/cheats/cheat_views.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text_label.h"

void CheatItemView::Init(const CheatContext& context, const std::string& status) {
    // The view keeps its own copy, since the callbacks in it run long after Init has returned.
    _context = context;
    gameObject->SetName(context.Name);
    nameText->SetText(context.Name);
    descriptionText->SetText(context.Description);
    descriptionObject->SetActive(false);
    const auto fold = [this] { descriptionObject->SetActive(!descriptionObject->ActiveSelf()); };
    infoButton->onClick.Add(this, fold);
    if (descriptionButton) descriptionButton->onClick.Add(this, fold);
    if (executeButton) executeButton->onClick.Add(this, [this] { Execute(); });
    // The slider and the dropdown take their starting value without notifying, so that building
    // the view does not look like a user's change. A status that cannot be parsed leaves a
    // checkbox unchecked and a slider at 0.
    switch (context.CheatType) {
        case E_CheatType::CheckBox: checkIcon->SetActive(ParseBool(status).value_or(false)); break;
        case E_CheatType::InputField: placeholderText->SetText(status); break;
        case E_CheatType::Slider: slider->SetValueWithoutNotify(ParseFloat(status).value_or(0)); break;
        case E_CheatType::Dropdown: {
            const int count = static_cast<int>(context.StringOptions.size());
            dropdown->SetOptions(context.StringOptions);
            const auto saved = ParseInt(status);
            // A saved index counts only if it fits the present options; otherwise the cheat's
            // default is tried, and then the first option. With three options and a default of 1,
            // a saved "5" selects 1; with a default of 7 it selects 0.
            const int index = saved && *saved >= 0 && *saved < count ? *saved : context.DefaultIndex;
            if (index >= 0 && index < count) {
                dropdown->SetValueWithoutNotify(index);
                _currentValue = std::to_string(index);
            } else if (count > 0) {
                dropdown->SetValueWithoutNotify(0);
                _currentValue = "0";
            }
            // Picking an option is only recorded here. OnSelect waits until the execute button
            // calls Execute.
            dropdown->onValueChanged.Add(this, [this](int chosen) { _currentValue = std::to_string(chosen); });
            break;
        }
        default: break;
    }
    // Comes last, so that a placeholder supplied by OnChangePlaceholder replaces the status set
    // above.
    Refresh();
}

void CheatItemView::Execute() {
    switch (_context.CheatType) {
        case E_CheatType::Button:
            if (_context.OnClick) _context.OnClick();
            break;
        case E_CheatType::CheckBox: {
            // The icon's active state is the checkbox's state in this view. It is flipped first,
            // and the callback receives the new state.
            const bool on = !checkIcon->ActiveSelf();
            checkIcon->SetActive(on);
            if (_context.OnToggle) _context.OnToggle(on);
            break;
        }
        case E_CheatType::InputField: {
            // The text is copied before the field is cleared, and stays visible afterwards as the
            // placeholder.
            const std::string text = input->Text();
            if (_context.OnInput) _context.OnInput(text);
            placeholderText->SetText(text);
            input->SetText("");
            break;
        }
        case E_CheatType::Slider:
            if (_context.OnSlide) _context.OnSlide(slider->Value());
            break;
        case E_CheatType::Dropdown:
            if (const auto index = ParseInt(_currentValue); index && _context.OnSelect) _context.OnSelect(*index);
            break;
        case E_CheatType::Label: break;
    }
}

// Pulls live text from the callbacks and sets the time of the next pull, 0.2 seconds on. The
// callbacks run about five times a second while the view updates, so they should stay cheap.
void CheatItemView::Refresh() {
    _nextRefresh = Time::Now() + UPDATE_INTERVAL;
    if (_context.CheatType == E_CheatType::Label && _context.OnUpdate) labelText->SetText(_context.OnUpdate());
    if (_context.CheatType == E_CheatType::InputField && _context.OnChangePlaceholder)
        placeholderText->SetText(_context.OnChangePlaceholder());
}

void CheatItemView::Update() {
    if (Time::Now() >= _nextRefresh) Refresh();
}

void CheatGroupButton::Init(const CheatGroupInfo& info, std::function<void()> onClickGroupTab) {
    gameObject->SetName(info.GroupName);
    nameText->SetText(info.GroupName);
    groupButton->onClick.Add(this, std::move(onClickGroupTab));
    SetDescription(info.Description);
    infoButton->onClick.Add(this, [this] { descriptionObject->SetActive(!descriptionObject->ActiveSelf()); });
}

// An empty description hides the info button as well, and a new text starts folded. Both Init and
// a later CheatView::SetGroupDescription come through here.
void CheatGroupButton::SetDescription(const std::string& description) {
    infoButton->gameObject->SetActive(!description.empty());
    descriptionText->SetText(description);
    descriptionObject->SetActive(false);
}

// A button is found by its object's name, which CheatGroupButton::Init sets to the group's name.
// Renaming that object would break the match, and an unknown name changes nothing.
void CheatView::SetGroupDescription(const std::string& groupName, const std::string& description) {
    for (const Ref<CheatGroupButton>& button : _groupButtons)
        if (button->gameObject->Name() == groupName) button->SetDescription(description);
}

void CheatView::Init(CheatMenu& menu) {
    _menu = &menu;
    _headerTitle = menu.HeaderTitle();
    closeButton->onClick.Add(this, [this] { Hide(); });
    backButton->onClick.Add(this, [this] { BackToGroupList(); });
    _groupButtons.clear();
    const std::vector<CheatGroupInfo> groups = menu.GetGroupInfoList();
    for (size_t i = 0; i < groups.size(); ++i) {
        const Ref<CheatGroupButton> button =
            Template(GROUP_BUTTON_PATH).Instantiate(groupList->content)->GetComponent<CheatGroupButton>();
        // The name is captured by value because the local list is gone when the click comes. The
        // index is the group's place in the menu's list at this moment, so that order must hold
        // for as long as the buttons live.
        button->Init(groups[i], [this, i, name = groups[i].GroupName] {
            _menu->OnClickGroupButton(static_cast<int>(i));
            ShowItemMode(name);
        });
        _groupButtons.push_back(button);
    }
    // Written directly and not through SetCanvasAlpha, so that _lastAlpha keeps the opacity that
    // Show brings back.
    panel->alpha = 0;
    panel->interactable = panel->blocksRaycasts = false;
    ShowGroupMode();
}

void CheatView::Show() {
    gameObject->SetActive(true);
    panel->alpha = _lastAlpha;
    panel->interactable = panel->blocksRaycasts = true;
    ShowGroupMode();
}

void CheatView::Hide() {
    panel->alpha = 0;
    panel->interactable = panel->blocksRaycasts = false;
    RemoveCheatItemViews();
    gameObject->SetActive(false);
}

void CheatView::ShowGroupMode() {
    _isInGroupMode = true;
    groupList->gameObject->SetActive(true);
    itemList->gameObject->SetActive(false);
    closeButton->gameObject->SetActive(true);
    backButton->gameObject->SetActive(false);
    headerText->SetText(_headerTitle);
    groupList->SetVerticalNormalizedPosition(1);
}

void CheatView::ShowItemMode(const std::string& groupName) {
    _isInGroupMode = false;
    groupList->gameObject->SetActive(false);
    itemList->gameObject->SetActive(true);
    closeButton->gameObject->SetActive(false);
    backButton->gameObject->SetActive(true);
    headerText->SetText(groupName);
    ResetItemScrollPosition();
}

void CheatView::BackToGroupList() {
    RemoveCheatItemViews();
    ShowGroupMode();
}

void CheatView::CreateCheatItemView(const CheatItem& item, const std::string& status) {
    const Ref<GameObject> view = Template(TemplateOf(item.CheatContext.CheatType)).Instantiate(itemList->content);
    view->GetComponent<CheatItemView>()->Init(item.CheatContext, status);
}

// Destroys whatever lies under the list's content, so nothing permanent may be placed there.
void CheatView::RemoveCheatItemViews() {
    for (Transform* child : itemList->content->Children()) Destroy(child->gameObject);
}

void CheatView::ResetItemScrollPosition() { itemList->SetVerticalNormalizedPosition(1); }

// The clamped value is also remembered for the next Show: 1.4 is kept as 1.
void CheatView::SetCanvasAlpha(float alpha) { panel->alpha = _lastAlpha = std::clamp(alpha, 0.f, 1.f); }

// Gives the panel's present opacity, which Hide sets to 0, and not the remembered one.
float CheatView::GetCanvasAlpha() const { return panel ? panel->alpha : 1; }

void CheatView::SetHeaderTitle(std::string title) {
    _headerTitle = std::move(title);
    // While a group is open the header holds that group's name; the new title then waits for
    // ShowGroupMode.
    if (_isInGroupMode) headerText->SetText(_headerTitle);
}
