/*
 * Keeps a registry of cheat items in groups, shows the chosen group in a view, and stores the
 * items' last values in a JSON file. The Register functions wrap the caller's action in a handler
 * that also saves the new value, and then pass it to Register, which checks the group and name and
 * gives out the id. Checkboxes, sliders and dropdowns can apply their saved value again while they
 * are being registered. Groups are made only in the constructor, so they must exist before an item
 * can join them. Each change of a value or of the chosen group rewrites the file at once.
 */
#include "devtools/cheats/cheat_menu.h"

#include <algorithm>

#include "devtools/cheats/cheat_views.h"
#include "devtools/log_console/runtime_debug_logger.h"
#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "platform/app_info.h"

namespace {

// These are the member names in the stored file. If one changes, values saved under the old name
// are no longer found and the defaults apply.
constexpr char LAST_GROUP[] = "_lastSelectGroupIndex", STATUSES[] = "_cheatStatusDatas", HASH[] = "GroupCheatHash",
               STATUS[] = "Status";

std::filesystem::path FilePath() { return Files::DataPath(CheatMetaData::FILE_NAME); }

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

int32_t CheatMetaData::GroupCheatHash(std::string_view groupName, std::string_view cheatName) {
    // 32-bit FNV-1a, which every run computes alike.
    uint32_t hash = 2166136261u;
    const auto add = [&](std::string_view text) {
        // The bytes are read as unsigned, since a signed char would extend the sign of non-ASCII
        // bytes, as in Korean names, and make the key depend on the platform. The multiplication
        // wraps at 32 bits, which is well defined for uint32_t.
        for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
    };
    add(groupName);
    add("_");
    add(cheatName);
    return static_cast<int32_t>(hash);
}

// A missing file gives empty data without a message, while text that is not a JSON object is
// logged and also gives empty data. A member that is missing or has the wrong type falls back to 0
// or an empty text, so one bad entry does not stop the rest from loading.
CheatMetaData CheatMetaData::CreateMetaData() {
    CheatMetaData data;
    const auto text = Files::Read(FilePath());
    if (!text) return data;
    const auto document = ParseJson(*text);
    if (!document || !document->is_object()) {
        Log::Error(
            "[Varnholt.CheatMetaData.CreateMetaData] Failed to load CheatMetaData: the file is not a JSON object");
        return data;
    }
    data._lastSelectGroupIndex = JsonAs<int>(JsonMember(*document, LAST_GROUP)).value_or(0);
    for (const Json& entry : JsonArray(*document, STATUSES))
        data._cheatStatusDatas.push_back({JsonAs<int32_t>(JsonMember(entry, HASH)).value_or(0),
                                          JsonAs<std::string>(JsonMember(entry, STATUS)).value_or("")});
    return data;
}

// Adds an entry with an empty status when the key is new. The result refers into a vector, so it
// holds only until another new key is added: copy the text if it has to last longer.
CheatMetaData::CheatStatusData& CheatMetaData::GetOrCreate(std::string_view groupName, std::string_view cheatName) {
    const int32_t hash = GroupCheatHash(groupName, cheatName);
    const auto found = std::ranges::find(_cheatStatusDatas, hash, &CheatStatusData::GroupCheatHash);
    return found != _cheatStatusDatas.end() ? *found : _cheatStatusDatas.emplace_back(CheatStatusData{hash, ""});
}

// An empty text means that nothing has been saved yet. Asking may add an entry in memory, but does
// not write the file.
const std::string& CheatMetaData::GetStatus(std::string_view groupName, std::string_view cheatName) {
    return GetOrCreate(groupName, cheatName).Status;
}

void CheatMetaData::SetStatus(std::string_view groupName, std::string_view cheatName, std::string status) {
    GetOrCreate(groupName, cheatName).Status = std::move(status);
    Save();
}

void CheatMetaData::SetLastSelectGroupIndex(int index) {
    _lastSelectGroupIndex = index;
    Save();
}

void CheatMetaData::Save() const {
    Json statuses = Json::array();
    for (const CheatStatusData& data : _cheatStatusDatas)
        statuses.push_back(Json{{HASH, data.GroupCheatHash}, {STATUS, data.Status}});
    // A failed write is reported here and does not stop the cheat that changed the value.
    Guarded("[Varnholt.CheatMetaData.Save] Failed to save CheatMetaData", [&] {
        Files::Replace(FilePath(), JsonText(Json{{LAST_GROUP, _lastSelectGroupIndex}, {STATUSES, statuses}}, 4));
    });
}

// The order matters. The groups come first because Register refuses an unknown group, and the view
// must exist before the built-in items because the alpha slider may apply its saved value to it at
// once. The two built-in groups take the indexes 0 and 1, ahead of the game's.
CheatMenu::CheatMenu(const std::vector<std::string>& gameGroups) : _metaData(CheatMetaData::CreateMetaData()) {
    AddGroup(APP_INFO_NAME, "애플리케이션 기본 정보를 표시합니다.");
    AddGroup(DEBUG_TOOLS_NAME, "디버깅 및 개발 편의 도구를 제공합니다.");
    for (const std::string& group : gameGroups) AddGroup(group, "");
    const Ref<GameObject> holder = GameObject::Create("[CheatManager]");
    DontDestroyOnLoad(holder);
    _cheatView = Template(VIEW_PATH).Instantiate(holder->transform)->GetComponent<CheatView>();
    _cheatView->Init(*this);
    _cheatView->Hide();
    RegisterBuiltIns();
}

CheatMenu::~CheatMenu() {
    // The view hangs below the holder made in the constructor, so destroying its parent removes
    // both.
    if (_cheatView) Destroy(_cheatView->transform->Parent()->gameObject);
}

void CheatMenu::AddGroup(std::string name, std::string description) {
    // The description goes in first, as the next line moves the name away. Both maps get the same
    // key here, which GetGroupInfoList relies on when it looks descriptions up with at().
    _groupDescriptions[name] = std::move(description);
    _cheatGroups.Add(std::move(name), {});
}

void CheatMenu::RegisterBuiltIns() {
    RegisterLabel(APP_INFO_NAME, "Product Id", "게임 이름입니다.", [] { return std::string(AppInfo::PRODUCT_NAME); });
    RegisterLabel(APP_INFO_NAME, "BuildVersion", "게임 빌드 버전 정보입니다.",
                  [] { return std::string(AppInfo::VERSION); });
    RegisterSlider(
        APP_INFO_NAME, "Canvas Alpha",
        Format("치트 창의 투명도를 조절합니다.\n왼쪽=투명({0}), 오른쪽=불투명({1})", MIN_CANVAS_ALPHA,
               MAX_CANVAS_ALPHA),
        [this](float value) {
            // The slider runs from 0 to 1 and is mapped onto the allowed range: 0.5 gives 0.3 +
            // 0.7 * 0.5 = 0.65. The saved status is the slider's 0.5, not the alpha.
            _cheatView->SetCanvasAlpha(MIN_CANVAS_ALPHA +
                                       (MAX_CANVAS_ALPHA - MIN_CANVAS_ALPHA) * std::clamp(value, 0.f, 1.f));
        },
        true);
    RegisterLabel(APP_INFO_NAME, "Current Alpha", "현재 설정된 투명도 값을 표시합니다.", [this] {
        return Format("Alpha: {0} (범위: {1}~{2})", ToText(_cheatView->GetCanvasAlpha(), "F2"), MIN_CANVAS_ALPHA,
                      MAX_CANVAS_ALPHA);
    });
    RegisterButton(DEBUG_TOOLS_NAME, "Runtime Debug Logger", "런타임 디버그 로그 툴 콘솔 창을 엽니다.",
                   RuntimeDebugLogger::Open);
}

bool CheatMenu::IsCheatViewVisible() const { return _cheatView && _cheatView->gameObject->ActiveSelf(); }

void CheatMenu::Show() {
    if (_cheatGroups.Count() == 0) return;
    _cheatView->Show();
    // An empty status means that the slider was never used. The saved "1" is its right end, which
    // maps to the default alpha of 1, so slider and view agree.
    if (GetStatus(APP_INFO_NAME, "Canvas Alpha").empty()) {
        _cheatView->SetCanvasAlpha(DEFAULT_CANVAS_ALPHA);
        SaveStatus(APP_INFO_NAME, "Canvas Alpha", "1");
    }
    ShowGroupCheatItemList(GetSelectGroupName());
}

void CheatMenu::Hide() { _cheatView->Hide(); }

// Refuses a group that was not made in the constructor and a name already used within the group.
// The same name may appear in different groups.
int CheatMenu::Register(CheatContext context) {
    std::vector<int>* group = _cheatGroups.Find(context.GroupName);
    if (!group) {
        Log::Error("해당 그룹이 초기화되지 않았습니다.groupType(" + context.GroupName + ")Name(" + context.Name + ")");
        return -1;
    }
    // at() needs each id in a group to have its item, which is why UnRegister removes both
    // together.
    if (std::ranges::any_of(*group, [&](int id) { return _cheatItems.at(id).CheatContext.Name == context.Name; })) {
        Log::Error("해당 그룹에 동일한 이름의 치트가 존재합니다.groupType(" + context.GroupName + ")Name(" +
                   context.Name + ")");
        return -1;
    }
    // Ids count up from 1 and are not reused, so an old id cannot come to mean a newer item.
    const int id = _cheatAutoIndex++;
    group->push_back(id);
    _cheatItems.emplace(id, CheatItem{id, std::move(context)});
    return id;
}

void CheatMenu::SaveStatus(const std::string& group, const std::string& name, std::string status) {
    _metaData.SetStatus(group, name, std::move(status));
}

int CheatMenu::RegisterButton(std::string_view group, std::string name, std::string description,
                              std::function<void()> action) {
    return Register({.GroupName = std::string(group),
                     .Name = std::move(name),
                     .Description = std::move(description),
                     .CheatType = E_CheatType::Button,
                     .OnClick = std::move(action)});
}

int CheatMenu::RegisterCheckBox(std::string_view group, std::string name, std::string description,
                                std::function<void(bool)> action, bool isFirstCall) {
    CheatContext context{.GroupName = std::string(group),
                         .Name = name,
                         .Description = std::move(description),
                         .CheatType = E_CheatType::CheckBox};
    // The handler outlives this call, so it owns copies of the action, group and name. The action
    // runs before the save, so a value whose action throws is not stored.
    context.OnToggle = [this, action, group = context.GroupName, name](bool on) {
        if (action) action(on);
        SaveStatus(group, name, BoolText(on));
    };
    const int id = Register(std::move(context));
    // The action runs here only if asked for and if the saved text reads as a bool. A first run
    // with nothing saved leaves the action uncalled.
    if (const auto saved = ParseBool(GetStatus(group, name)); isFirstCall && saved && action) action(*saved);
    return id;
}

int CheatMenu::RegisterInputField(std::string_view group, std::string name, std::string description,
                                  std::function<void(const std::string&)> action,
                                  std::function<std::string()> onChangePlaceholder) {
    CheatContext context{.GroupName = std::string(group),
                         .Name = name,
                         .Description = std::move(description),
                         .CheatType = E_CheatType::InputField,
                         .OnChangePlaceholder = onChangePlaceholder};
    // A field with its own placeholder source does not store what was typed. Without one, the text
    // becomes the field's status.
    context.OnInput = [this, action, keepsText = !onChangePlaceholder, group = context.GroupName,
                       name](const std::string& text) {
        if (action) action(text);
        if (keepsText) SaveStatus(group, name, text);
    };
    return Register(std::move(context));
}

int CheatMenu::RegisterSlider(std::string_view group, std::string name, std::string description,
                              std::function<void(float)> action, bool isFirstCall) {
    CheatContext context{.GroupName = std::string(group),
                         .Name = name,
                         .Description = std::move(description),
                         .CheatType = E_CheatType::Slider};
    context.OnSlide = [this, action, group = context.GroupName, name](float value) {
        if (action) action(value);
        SaveStatus(group, name, ToText(value));
    };
    const int id = Register(std::move(context));
    // As with the checkbox, a status that is empty or not a number applies nothing.
    if (const auto saved = ParseFloat(GetStatus(group, name)); isFirstCall && saved && action) action(*saved);
    return id;
}

int CheatMenu::RegisterLabel(std::string_view group, std::string name, std::string description,
                             std::function<std::string()> update) {
    CheatContext context{.GroupName = std::string(group),
                         .Name = std::move(name),
                         .Description = std::move(description),
                         .CheatType = E_CheatType::Label};
    context.OnUpdate = [update] {
        const std::string text = update ? update() : "";
        // An empty result is shown as "None", also when no update function was given.
        return text.empty() ? std::string("None") : text;
    };
    return Register(std::move(context));
}

int CheatMenu::RegisterDropdown(std::string_view group, std::string name, std::string description,
                                std::vector<std::string> options, std::function<void(const std::string&)> action,
                                int defaultIndex, bool isFirstCall) {
    if (options.empty()) {
        Log::Error("RegisterDropdown: options list cannot be null or empty");
        return -1;
    }
    const int count = static_cast<int>(options.size());
    // With three options a default of 5 becomes 2 and a default of -1 becomes 0, so the index can
    // be used below without another check.
    defaultIndex = std::clamp(defaultIndex, 0, count - 1);
    CheatContext context{.GroupName = std::string(group),
                         .Name = name,
                         .Description = std::move(description),
                         .CheatType = E_CheatType::Dropdown,
                         .StringOptions = options,
                         .DefaultIndex = defaultIndex};
    // The options are copied into the handler, and the status is the index as text. After the
    // options are reordered, a saved "1" therefore picks whatever stands second.
    context.OnSelect = [this, action, options, group = context.GroupName, name](int index) {
        if (index < 0 || index >= static_cast<int>(options.size())) return;
        const bool ran = Guarded(Format("Failed to execute dropdown callback for index {0}", index), [&] {
            if (action) action(options[index]);
        });
        // A choice whose action failed is not saved, so it is not applied again at the next start.
        if (ran) SaveStatus(group, name, std::to_string(index));
    };
    const int id = Register(std::move(context));
    if (!isFirstCall) return id;
    // A saved index within the list is applied again, and one outside it runs nothing. Only when
    // no number is saved does the default run, and it is then stored as if it had been chosen.
    if (const auto saved = ParseInt(GetStatus(group, name))) {
        if (*saved >= 0 && *saved < count && action) action(options[*saved]);
    } else {
        if (action) action(options[defaultIndex]);
        SaveStatus(std::string(group), name, std::to_string(defaultIndex));
    }
    return id;
}

// The id is taken out of the item map and out of every group. An unknown id changes nothing.
void CheatMenu::UnRegister(int cheatItemId) {
    _cheatItems.erase(cheatItemId);
    for (auto& [name, ids] : _cheatGroups) std::erase(ids, cheatItemId);
}

// The built-in groups keep their items. The other groups stay but become empty, so the same names
// can be registered in them again.
void CheatMenu::UnRegisterAll() {
    for (auto& [name, ids] : _cheatGroups)
        if (name != APP_INFO_NAME && name != DEBUG_TOOLS_NAME) ids.clear();
}

void CheatMenu::RegisterGroupDescription(std::string_view group, std::string description) {
    if (!_cheatGroups.ContainsKey(std::string(group)))
        return Log::Warning("그룹 '" + std::string(group) + "'이 존재하지 않습니다. 그룹을 먼저 초기화해주세요.");
    _groupDescriptions[std::string(group)] = description;
    // The map serves later calls of GetGroupInfoList, and this call passes the new text to the
    // view that already exists.
    if (_cheatView) _cheatView->SetGroupDescription(std::string(group), description);
}

void CheatMenu::SetHeaderTitle(std::string title) {
    if (title.empty()) return Log::Warning("SetHeaderTitle: 빈 문자열은 설정할 수 없습니다. 기본값을 사용합니다.");
    _headerTitle = std::move(title);
    _cheatView->SetHeaderTitle(_headerTitle);
}

std::vector<CheatGroupInfo> CheatMenu::GetGroupInfoList() const {
    std::vector<CheatGroupInfo> groups;
    for (const auto& [name, ids] : _cheatGroups) groups.push_back({name, _groupDescriptions.at(name)});
    return groups;
}

std::string CheatMenu::GetSelectGroupName() const {
    if (_cheatGroups.Count() == 0) return "";
    // The stored index may come from a run with more groups: 7 with four groups becomes 3, and a
    // negative one becomes 0.
    const int index = std::clamp(_metaData.LastSelectGroupIndex(), 0, _cheatGroups.Count() - 1);
    return _cheatGroups.Keys()[index];
}

int CheatMenu::OnClickGroupButton(int index) {
    // The index is stored first because GetSelectGroupName reads it back to find the group to
    // show.
    _metaData.SetLastSelectGroupIndex(index);
    ShowGroupCheatItemList(GetSelectGroupName());
    return index;
}

const CheatItem* CheatMenu::Find(int id) const {
    const auto found = _cheatItems.find(id);
    return found == _cheatItems.end() ? nullptr : &found->second;
}

void CheatMenu::ShowGroupCheatItemList(const std::string& groupName) {
    // The old item views go first, so the list holds just this group's items. An unknown group
    // leaves it empty.
    _cheatView->RemoveCheatItemViews();
    if (const std::vector<int>* ids = _cheatGroups.Find(groupName))
        for (const int id : *ids)
            if (const CheatItem* item = Find(id))
                _cheatView->CreateCheatItemView(*item, GetStatus(groupName, item->CheatContext.Name));
    _cheatView->ResetItemScrollPosition();
}
