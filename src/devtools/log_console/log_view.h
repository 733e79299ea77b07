#pragma once

#include <functional>

#include "devtools/log_console/log_model.h"
#include "engine/engine.h"
#include "engine/ui/event_system.h"

class Button;
class CanvasGroup;
class LogConsoleAppearance;
class LogConsoleLayout;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class TextLabel;
class Toggle;

// Texts longer than a text mesh may hold are cut.
namespace LogTextLimiter {
inline constexpr size_t MaxCharacterCount = 16383;
std::string Clamp(std::string_view text);
}  // namespace LogTextLimiter

// One recycled row of the list.
class LogItemUI : public Component {
public:
    static constexpr Color ODD_ROW{0.18f, 0.18f, 0.18f, 0.92f}, EVEN_ROW{0.13f, 0.13f, 0.13f, 0.92f},
        SELECTED{0.08f, 0.22f, 0.42f, 0.95f}, WARNING{0.95f, 0.82f, 0.15f, 1}, ERROR{0.92f, 0.24f, 0.24f, 1};

    Ref<Button> button;
    Ref<TextLabel> messageText, countText;
    Ref<Image> background, typeDot, accent;
    Ref<GameObject> countBadge;
    LINKS(button, messageText, countText, background, typeDot, accent, countBadge)

    void Initialize(std::function<void(int32_t)> onClick);
    // Follows the console's pass-through switch: a row takes touches only while the console does.
    void RegisterBackgroundRaycast(const Ref<LogConsoleAppearance>& appearance);
    void OnDestroy() override;
    void Bind(const LogModel::LogEntry& entry, float y, bool isSelected, int dataIndex);
    void SetSelected(bool isSelected, int dataIndex);
    static bool TryGetIndicatorColor(LogLevel type, Color& color);
    int32_t EntryId() const { return _entryId; }

private:
    void Paint(int dataIndex);

    std::function<void(int32_t)> _onClick;
    Ref<LogConsoleAppearance> _appearance;
    LogLevel _type = LogLevel::Info;
    int32_t _entryId = -1;
    bool _isSelected = false;
};

// A short notice at the foot of the console that slides in, stays and fades, in real time.
class LogToastNotifier : public Component {
public:
    static constexpr float VISIBLE_SECONDS = 1.4f, FADE_SECONDS = 0.25f, SLIDE_IN_SECONDS = 0.2f, SLIDE_OFFSET = 24;

    Ref<RectTransform> root;
    Ref<TextLabel> text;
    Ref<CanvasGroup> group;
    LINKS(root, text, group)

    void Bind();
    void Show(std::string_view message);
    bool IsShowing() const;

private:
    Routine Play();
    void HideNow();

    RoutineHandle _showing;
    Vec2 _restPosition{0};
};

// Asks for a copy when the detail is held for a second without moving far.
class LogDetailCopyGesture : public Component, public PressHandler {
public:
    static constexpr float CANCEL_MOVE_THRESHOLD = 18;

    float _longPressSeconds = 1;
    Event<> OnCopyRequested;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { Release(); }
    void OnPointerExit(PointerEvent&) override { Release(); }
    void OnDisable() override { Release(); }

private:
    Routine Wait();
    void Release();

    RoutineHandle _waiting;
    bool _isDown = false;
    Vec2 _downPosition{0};
};

// Lights the search field's border while it has the focus.
class LogSearchInputFocus : public Component {
public:
    static constexpr Color NORMAL{0.15f, 0.15f, 0.15f, 1}, FOCUSED{0.3f, 0.55f, 0.85f, 1};

    Ref<InputField> input;
    Ref<Image> border;
    LINKS(input, border)

    void Start() override;
    void LateUpdate() override;

private:
    bool _wasFocused = false;
};

// Moves a list a step up or down.
class LogScrollArrowButton : public Component {
public:
    static constexpr float STEP_AMOUNT = 0.12f;

    Ref<ScrollRect> scroll;
    Ref<Button> button;
    // +1 up, -1 down.
    int stepDirection = 1;
    float stepAmount = STEP_AMOUNT;
    LINKS(scroll, button)

    void Start() override;
};

// A list's vertical scroll bar: its handle shows the seen share of the content and where it is, and dragging it
// scrolls. It is always shown.
class LogScrollbar : public Component, public DragHandler {
public:
    // The handle reaches beyond the share of the track that the seen part gives it, to stay easy to take.
    static constexpr float HANDLE_EXTRA = 40;

    Ref<ScrollRect> scroll;
    Ref<RectTransform> handle, slidingArea;
    LINKS(scroll, handle, slidingArea)

    void LateUpdate() override;
    void OnDrag(PointerEvent& event) override;

private:
    float SeenShare() const;
};

// The console: its header of switches, the search, the recycled list of messages and the detail of one.
class LogView : public Component {
public:
    static constexpr float ITEM_HEIGHT = 48;
    static constexpr int PoolBufferCount = 4, MinPoolSize = 16;
    static constexpr char CopiedToastMessage[] = "복사되었습니다";
    // The template of a row, built into the list's content as the pool grows.
    static constexpr char ROW_PATH[] = "Devtools/LogItem";

    Ref<Button> floatingButton, closeButton, clearButton, searchClearButton, detailCloseButton;
    Ref<GameObject> consolePanel, detailPanel;
    Ref<Toggle> verboseToggle, warningToggle, errorToggle, collapseToggle;
    Ref<TextLabel> detailText;
    Ref<InputField> searchInput;
    Ref<ScrollRect> listScroll, detailScroll;
    Ref<RectTransform> listContent;
    Ref<LogDetailCopyGesture> copyGesture;
    Ref<LogToastNotifier> toast;
    Ref<LogConsoleLayout> layout;
    LINKS(layout, consolePanel, verboseToggle, warningToggle, errorToggle, collapseToggle, clearButton, searchInput,
          listScroll, listContent, detailPanel, detailText, detailScroll)

    std::function<void(bool)> OnVerboseToggleChanged, OnWarningToggleChanged, OnErrorToggleChanged,
        OnCollapseToggleChanged;
    std::function<void()> OnClearClicked;
    std::function<void(const std::string&)> OnSearchTextChanged;
    std::function<void(int32_t)> OnLogItemClicked;

    void Awake() override;
    void BindModel(LogModel* model) { _model = model; }
    void OpenConsolePanel() { SetConsoleVisible(true); }
    void CloseConsolePanel() { SetConsoleVisible(false); }
    void ToggleConsolePanel() { SetConsoleVisible(!_isConsoleVisible); }
    void SetConsoleVisible(bool visible);
    bool IsConsoleVisible() const { return _isConsoleVisible; }

    void RefreshList();
    void RefreshDetail(int32_t entryId);
    void ClearDetail();
    void ResetScrollPosition();

    int32_t SelectedEntryId() const { return _selectedEntryId; }
    int ActivePoolSize() const { return _activePoolSize; }
    int CalculateFirstVisibleIndex(int count) const;
    const std::vector<Ref<LogItemUI>>& Rows() const { return _pool; }

private:
    void EnsurePoolCoversViewport();
    void GrowPool(int length);
    void UpdateVisibleItems(bool force);
    std::string DetailText(const LogModel::LogEntry& entry) const;
    void RefreshDetailContentSize(bool resetScroll);
    void HandleDetailCopyRequested();
    void HandleLayoutApplied();

    LogModel* _model = nullptr;
    std::vector<Ref<LogItemUI>> _pool;
    int _poolSize = 18, _activePoolSize = 0;
    int32_t _selectedEntryId = -1;
    int _lastFirstVisibleIndex = -1;
    bool _isConsoleVisible = false;
};
