#pragma once

#include <functional>

#include "devtools/log_console/log_model.h"
#include "engine/engine.h"
#include "engine/ui/event_system.h"

class Button;
class CanvasGroup;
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
    void Bind(const LogModel::LogEntry& entry, float y, bool isSelected, int dataIndex);
    void SetSelected(bool isSelected, int dataIndex);
    static bool TryGetIndicatorColor(LogLevel type, Color& color);
    int32_t EntryId() const { return _entryId; }

private:
    void Paint(int dataIndex);

    std::function<void(int32_t)> _onClick;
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
    Ref<TextLabel> verboseCount, warningCount, errorCount, detailText, opacityText;
    Ref<InputField> searchInput;
    Ref<ScrollRect> listScroll, detailScroll;
    Ref<RectTransform> listContent;
    Ref<LogDetailCopyGesture> copyGesture;
    Ref<LogToastNotifier> toast;
    Ref<Slider> opacitySlider;
    Ref<CanvasGroup> panelGroup;
    LINKS(consolePanel, verboseToggle, warningToggle, errorToggle, collapseToggle, clearButton, searchInput, listScroll,
          listContent, detailPanel, detailText, detailScroll)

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
    void SetOpacity(float alpha);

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
    void RefreshCounts();
    void HandleDetailCopyRequested();

    LogModel* _model = nullptr;
    std::vector<Ref<LogItemUI>> _pool;
    int _poolSize = 18, _activePoolSize = 0;
    int32_t _selectedEntryId = -1;
    int _lastFirstVisibleIndex = -1;
    bool _isConsoleVisible = false;
};
