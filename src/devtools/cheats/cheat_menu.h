/*
 * Declares the cheat menu, the data it keeps and one menu for each enumeration of groups. Game
 * code gets its menu from CheatManager, registers items under the enumeration's member names and
 * keeps the ids for removing them. A CheatContext carries an item's handlers, CheatMenu stores it
 * under an id, and the view asks for items and statuses through the menu. CheatMetaData holds what
 * outlives the run, and its setters write the file themselves.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/engine.h"
#include "framework/collections/ordered_map.h"

class CheatView;

NAMED_ENUM(E_CheatType, Button, CheckBox, InputField, Slider, Label, Dropdown);

// What one cheat item is: its name, what it tells, and what it runs.
struct CheatContext {
    std::string GroupName, Name, Description;
    E_CheatType CheatType = E_CheatType::Button;
    // The menu's Register functions set just the handlers that fit CheatType and leave the others
    // empty, so check the type or the function before calling one.
    std::function<void()> OnClick;
    std::function<void(bool)> OnToggle;
    std::function<void(const std::string&)> OnInput;
    std::function<void(float)> OnSlide;
    // OnUpdate supplies a label's text. OnChangePlaceholder belongs to input fields and is empty
    // for those that store their text.
    std::function<std::string()> OnUpdate, OnChangePlaceholder;
    std::function<void(int)> OnSelect;
    // Both are for dropdowns. DefaultIndex is already clamped to the options when RegisterDropdown
    // fills it in.
    std::vector<std::string> StringOptions;
    int DefaultIndex = 0;
};

struct CheatItem {
    int Id = 0;
    CheatContext CheatContext;
};

struct CheatGroupInfo {
    std::string GroupName, Description;
};

// The values that the items last applied, as texts under a hash of "group_name", and the group chosen last.
class CheatMetaData {
public:
    static constexpr char FILE_NAME[] = "cheat_metafile.json";

    static CheatMetaData CreateMetaData();
    // The same for the same text in every run, as it is the stored key.
    static int32_t GroupCheatHash(std::string_view groupName, std::string_view cheatName);

    // Not const, as asking for an unknown key adds an empty entry for it.
    const std::string& GetStatus(std::string_view groupName, std::string_view cheatName);
    void SetStatus(std::string_view groupName, std::string_view cheatName, std::string status);
    // The raw stored number, which may lie outside the present groups. GetSelectGroupName clamps
    // it before use.
    int LastSelectGroupIndex() const { return _lastSelectGroupIndex; }
    void SetLastSelectGroupIndex(int index);

private:
    // One stored value. Only the hash is kept, so the group and item names cannot be read back
    // from an entry.
    struct CheatStatusData {
        int32_t GroupCheatHash = 0;
        std::string Status;
    };

    CheatStatusData& GetOrCreate(std::string_view groupName, std::string_view cheatName);
    void Save() const;

    int _lastSelectGroupIndex = 0;
    std::vector<CheatStatusData> _cheatStatusDatas;
};

// The menu of cheat items in groups: "AppInfo" and "Debug Tools", then the game's own. Each registration gives the
// item's id, or -1 when it was refused.
class CheatMenu : public Object {
public:
    static constexpr char APP_INFO_NAME[] = "AppInfo", DEBUG_TOOLS_NAME[] = "Debug Tools",
                          DEFAULT_HEADER_TITLE[] = "Cheat Groups", VIEW_PATH[] = "CheatView";
    // The limits for the view's alpha. The minimum keeps the menu visible even at the slider's
    // left end.
    static constexpr float MIN_CANVAS_ALPHA = 0.3f, MAX_CANVAS_ALPHA = 1, DEFAULT_CANVAS_ALPHA = 1;

    explicit CheatMenu(const std::vector<std::string>& gameGroups);
    ~CheatMenu() override;

    bool IsCheatViewVisible() const;
    void Show();
    void Hide();

    int RegisterButton(std::string_view group, std::string name, std::string description, std::function<void()> action);
    int RegisterCheckBox(std::string_view group, std::string name, std::string description,
                         std::function<void(bool)> action, bool isFirstCall);
    // Leaving out onChangePlaceholder makes the field store its text. No saved text is passed to
    // the action at registration, unlike with the types that take isFirstCall.
    int RegisterInputField(std::string_view group, std::string name, std::string description,
                           std::function<void(const std::string&)> action,
                           std::function<std::string()> onChangePlaceholder = {});
    int RegisterSlider(std::string_view group, std::string name, std::string description,
                       std::function<void(float)> action, bool isFirstCall);
    int RegisterLabel(std::string_view group, std::string name, std::string description,
                      std::function<std::string()> update);
    int RegisterDropdown(std::string_view group, std::string name, std::string description,
                         std::vector<std::string> options, std::function<void(const std::string&)> action,
                         int defaultIndex, bool isFirstCall);
    void UnRegister(int cheatItemId);
    void UnRegisterAll();
    void RegisterGroupDescription(std::string_view group, std::string description);
    void SetHeaderTitle(std::string title);

    const std::string& HeaderTitle() const { return _headerTitle; }
    std::vector<CheatGroupInfo> GetGroupInfoList() const;
    std::string GetSelectGroupName() const;
    int OnClickGroupButton(int index);
    // Null for an unknown or removed id. The pointer holds until that item is unregistered, as
    // adding to a std::map does not move its elements.
    const CheatItem* Find(int id) const;
    const std::string& GetStatus(std::string_view group, std::string_view name) {
        return _metaData.GetStatus(group, name);
    }
    // Gives the view itself, which exists from construction on but starts out hidden.
    const Ref<CheatView>& View() const { return _cheatView; }
    void ShowGroupCheatItemList(const std::string& groupName);

private:
    int Register(CheatContext context);
    void SaveStatus(const std::string& group, const std::string& name, std::string status);
    void AddGroup(std::string name, std::string description);
    void RegisterBuiltIns();

    CheatMetaData _metaData;
    Ref<CheatView> _cheatView;
    // The items by id. The groups below hold only ids, in the order of registration, which is also
    // the order in which the items are shown.
    std::map<int, CheatItem> _cheatItems;
    OrderedMap<std::string, std::vector<int>> _cheatGroups;
    // Has an entry for each group in _cheatGroups, if only an empty one.
    std::map<std::string, std::string> _groupDescriptions;
    int _cheatAutoIndex = 1;
    std::string _headerTitle = DEFAULT_HEADER_TITLE;
};

// The menu of one enumeration of groups, made on first use and kept for the run.
template <NamedEnum T>
class CheatManager {
public:
    static CheatMenu& Instance() {
        // The struct is local to the template, so each enumeration has a Holder type, and thereby
        // a menu, of its own.
        struct Holder {
            CheatMenu menu{GroupNames()};
        };
        return PerRun<Holder>().menu;
    }

private:
    static std::vector<std::string> GroupNames() {
        std::vector<std::string> names;
        // The member names become the group names, so an item must be registered under exactly the
        // name of a member.
        for (const auto& member : EnumTable::Of<T>().Members()) names.emplace_back(member.name);
        return names;
    }
};
