/*
 * Shows the log model as a scrolling list with a detail panel, and holds the small controls around
 * them. LogView passes clicks, toggles and search text out through callbacks and reads entries
 * back from the model. The list keeps only enough rows to cover the viewport and binds them to
 * other entries as it scrolls, so a row's identity is its bound entry id and not its place in the
 * pool. RefreshList is needed after the entries or the viewport change, while plain scrolling goes
 * through UpdateVisibleItems. Toast, copy gesture and scrollbar keep their own state and run from
 * routines or frame updates.
 */
#include "devtools/log_console/log_view.h"

#include <algorithm>
#include <cmath>

#include "devtools/log_console/log_console_layout.h"
#include "engine/core/time.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"

// The limit counts bytes, not characters. A cut that falls inside a three-byte character moves
// back to its start, and the whole character is dropped.
std::string LogTextLimiter::Clamp(std::string_view text) {
    if (text.size() <= MaxCharacterCount) return std::string(text);
    // Cut on a character's first byte, so that no half of one is left.
    size_t end = MaxCharacterCount;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

void LogItemUI::Initialize(std::function<void(int32_t)> onClick) {
    _onClick = std::move(onClick);
    button->onClick.Add(this, [this] {
        // The id is read at the click, not captured, because the row is bound to other entries
        // over time.
        if (_onClick) _onClick(_entryId);
    });
}

void LogItemUI::RegisterBackgroundRaycast(const Ref<LogConsoleAppearance>& appearance) {
    // Leaves the former appearance first, so that the row does not keep following it.
    if (_appearance) _appearance->RemoveBackgroundRaycastListener(this);
    _appearance = appearance;
    if (!appearance) return;
    const auto apply = [this](bool isPassThrough) { background->raycastTarget = !isPassThrough; };
    appearance->AddBackgroundRaycastListener(this, apply);
    // Joining brings only later changes, so the present state is applied by hand.
    apply(appearance->IsPassThrough());
}

void LogItemUI::OnDestroy() {
    // The listener holds a pointer to this row and must not outlive it.
    if (_appearance) _appearance->RemoveBackgroundRaycastListener(this);
}

bool LogItemUI::TryGetIndicatorColor(LogLevel type, Color& color) {
    switch (LogModel::FilterOf(type)) {
        // The comma assigns the colour and then returns true. In the default case the colour is
        // left untouched.
        case ELogFilter::Error: return color = ERROR, true;
        case ELogFilter::Warning: return color = WARNING, true;
        default: return false;
    }
}

void LogItemUI::Bind(const LogModel::LogEntry& entry, float y, bool isSelected, int dataIndex) {
    _entryId = entry.Id;
    _type = entry.LogType;
    _isSelected = isSelected;
    messageText->SetText(LogTextLimiter::Clamp(entry.FirstLine));
    // A message seen once shows no badge; the count is above 1 only when collapsing has merged
    // repeats.
    countBadge->SetActive(entry.Count >= 2);
    if (entry.Count >= 2) countText->SetText(std::to_string(entry.Count));
    Paint(dataIndex);
    const Ref<RectTransform> rect = RectOf(*this);
    // Only the height in the list changes; the row keeps its horizontal place.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void LogItemUI::SetSelected(bool isSelected, int dataIndex) {
    if (std::exchange(_isSelected, isSelected) != isSelected) Paint(dataIndex);
}

void LogItemUI::Paint(int dataIndex) {
    // Stripes follow the entry's index and not the pooled row, so an entry keeps its shade while
    // scrolling. Selection takes precedence over the stripe.
    background->color = _isSelected ? SELECTED : dataIndex % 2 == 0 ? ODD_ROW : EVEN_ROW;
    Color type;
    const bool hasColor = TryGetIndicatorColor(_type, type);
    typeDot->gameObject->SetActive(hasColor);
    accent->gameObject->SetActive(hasColor && _isSelected);
    if (hasColor) typeDot->color = accent->color = type;
}

void LogToastNotifier::Bind() {
    // The resting place is read from the layout, and every slide is measured from it. This must
    // therefore run before the first Show.
    _restPosition = root->AnchoredPosition();
    HideNow();
}

void LogToastNotifier::HideNow() {
    group->alpha = 0;
    root->SetAnchoredPosition(_restPosition);
    root->gameObject->SetActive(false);
}

bool LogToastNotifier::IsShowing() const { return root->gameObject->ActiveSelf(); }

void LogToastNotifier::Show(std::string_view message) {
    if (!text || !group) return;
    // A new message ends the running animation and starts it again from the beginning, so two
    // routines never move the toast at once.
    StopRoutine(_showing);
    text->SetText(LogTextLimiter::Clamp(message));
    _showing = StartRoutine(Play());
}

Routine LogToastNotifier::Play() {
    root->gameObject->SetActive(true);
    // Slides up into place from SLIDE_OFFSET below while fading in; halfway through, both the
    // alpha and the distance covered are at one half. It later sinks by half that offset while
    // fading out.
    const Vec2 start = _restPosition - Vec2(0, SLIDE_OFFSET);
    for (float elapsed = 0; elapsed < SLIDE_IN_SECONDS;) {
        // Time is added before the first wait, so the toast is placed and faded at once instead of
        // showing a frame of its old state.
        elapsed += Time::UnscaledDelta();
        const float t = std::clamp(elapsed / SLIDE_IN_SECONDS, 0.f, 1.f);
        group->alpha = t;
        root->SetAnchoredPosition(start + (_restPosition - start) * t);
        co_await NextFrame();
    }
    group->alpha = 1;
    root->SetAnchoredPosition(_restPosition);
    co_await WaitForSecondsRealtime(VISIBLE_SECONDS);
    const Vec2 end = _restPosition - Vec2(0, SLIDE_OFFSET / 2);
    for (float elapsed = 0; elapsed < FADE_SECONDS;) {
        elapsed += Time::UnscaledDelta();
        const float t = std::clamp(elapsed / FADE_SECONDS, 0.f, 1.f);
        group->alpha = 1 - t;
        root->SetAnchoredPosition(_restPosition + (end - _restPosition) * t);
        co_await NextFrame();
    }
    HideNow();
}

void LogDetailCopyGesture::OnPointerDown(PointerEvent& event) {
    _isDown = true;
    _downPosition = event.position;
    StopRoutine(_waiting);
    _waiting = StartRoutine(Wait());
}

void LogDetailCopyGesture::Release() {
    // Clearing the flag is enough to end Wait at its next check. Stopping the routine as well is
    // limited to an active object.
    _isDown = false;
    if (gameObject->ActiveInHierarchy()) StopRoutine(_waiting);
}

Routine LogDetailCopyGesture::Wait() {
    for (float elapsed = 0; elapsed < _longPressSeconds && _isDown;) {
        // The pointer is polled every frame, so moving too far cancels the copy without any drag
        // event. Returning does not matter, as the flag is already cleared.
        if (Distance(Input::PointerPosition(), _downPosition) >= CANCEL_MOVE_THRESHOLD) {
            _isDown = false;
            co_return;
        }
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
    // The loop also ends on release, so only a press still held asks for the copy.
    if (_isDown) OnCopyRequested.Raise();
}

void LogSearchInputFocus::Start() { border->color = NORMAL; }

void LogSearchInputFocus::LateUpdate() {
    // The colour is written only in the frame where the focus changes.
    if (const bool focused = input->IsFocused(); std::exchange(_wasFocused, focused) != focused)
        border->color = focused ? FOCUSED : NORMAL;
}

void LogScrollArrowButton::Start() {
    button->onClick.Add(this, [this] {
        if (scroll)
            scroll->SetVerticalNormalizedPosition(
                std::clamp(scroll->VerticalNormalizedPosition() + stepDirection * stepAmount, 0.f, 1.f));
    });
}

// The part of the content that the viewport shows, which is also the handle's share of its track.
// A viewport of 300 over content of 1200 gives 0.25; content that fits gives 1.
float LogScrollbar::SeenShare() const {
    const float seen = scroll->viewport->Size().y, whole = scroll->content->Size().y;
    return whole > seen && whole > 0 ? seen / whole : 1;
}

void LogScrollbar::LateUpdate() {
    const float share = SeenShare(), position = share < 1 ? scroll->VerticalNormalizedPosition() : 1;
    // Position 1 is the top. With a share of 0.25 and a position of 0.5, the handle reaches from
    // 0.375 to 0.625 of the track.
    const float low = position * (1 - share);
    handle->SetAnchors({0, low}, {1, low + share});
    // Adds half of HANDLE_EXTRA at either end, so the handle keeps some height even when its share
    // is tiny.
    handle->SetOffsets({0, -HANDLE_EXTRA / 2}, {0, HANDLE_EXTRA / 2});
}

void LogScrollbar::OnDrag(PointerEvent& event) {
    const float share = SeenShare(), travel = slidingArea->Size().y * (1 - share);
    // When everything fits, the handle has no room to move, and the division below would be by
    // zero.
    if (travel <= 0) return;
    const float scale = RectOf(*this)->EnclosingCanvas()->ScaleFactor();
    scroll->SetVerticalNormalizedPosition(
        std::clamp(scroll->VerticalNormalizedPosition() + event.delta.y / scale / travel, 0.f, 1.f));
}

void LogView::Awake() {
    if (floatingButton) floatingButton->onClick.Add(this, [this] { ToggleConsolePanel(); });
    if (closeButton) closeButton->onClick.Add(this, [this] { CloseConsolePanel(); });
    if (copyGesture) copyGesture->OnCopyRequested.Add(this, [this] { HandleDetailCopyRequested(); });
    if (detailCloseButton) detailCloseButton->onClick.Add(this, [this] { layout->SetDetailPanelVisible(false); });
    layout->OnLayoutApplied = [this] { HandleLayoutApplied(); };
    listScroll->onValueChanged.Add(this, [this](Vec2) { UpdateVisibleItems(false); });
    // Takes a pointer to the callback member and looks it up at each toggle, so the callbacks may
    // be set or replaced after Awake.
    const auto relay = [this](const Ref<Toggle>& toggle, std::function<void(bool)> LogView::* slot) {
        toggle->onValueChanged.Add(this, [this, slot](bool on) {
            if (this->*slot) (this->*slot)(on);
        });
    };
    relay(verboseToggle, &LogView::OnVerboseToggleChanged);
    relay(warningToggle, &LogView::OnWarningToggleChanged);
    relay(errorToggle, &LogView::OnErrorToggleChanged);
    relay(collapseToggle, &LogView::OnCollapseToggleChanged);
    clearButton->onClick.Add(this, [this] {
        if (OnClearClicked) OnClearClicked();
    });
    searchInput->onValueChanged.Add(this, [this](const std::string& text) {
        if (searchClearButton) searchClearButton->gameObject->SetActive(!text.empty());
        if (OnSearchTextChanged) OnSearchTextChanged(text);
    });
    if (searchClearButton) {
        searchClearButton->onClick.Add(this, [this] {
            searchInput->SetText("");
            searchInput->Focus();
        });
        searchClearButton->gameObject->SetActive(false);
    }
    if (toast) toast->Bind();
    if (floatingButton && !floatingButton->gameObject->GetComponent<FloatingButtonMover>())
        floatingButton->gameObject->AddComponent<FloatingButtonMover>();
    // The rows are built before the console is hidden, so the first opening finds a pool ready.
    GrowPool(std::max(_poolSize, MinPoolSize));
    SetConsoleVisible(false);
}

void LogView::SetConsoleVisible(bool visible) {
    _isConsoleVisible = visible;
    // The panel is activated before the layout runs, as the layout measures its rectangles. Hiding
    // changes nothing else, so selection and sizes are kept.
    consolePanel->SetActive(visible);
    if (!visible) return;
    layout->InitializeLayout();
    RefreshList();
}

void LogView::HandleLayoutApplied() {
    // Matches no real index, so the stored one cannot suppress the next update. A new layout may
    // have changed the viewport's height and with it the number of rows needed.
    _lastFirstVisibleIndex = -1;
    RefreshList();
    RefreshDetailContentSize(false);
}

void LogView::GrowPool(int length) {
    while (static_cast<int>(_pool.size()) < length) {
        // Each row is built and connected once and then stays in the pool, which never shrinks.
        const Ref<LogItemUI> row = Template(ROW_PATH).Build(listContent)->GetComponent<LogItemUI>();
        row->Initialize([this](int32_t id) {
            if (OnLogItemClicked) OnLogItemClicked(id);
        });
        row->RegisterBackgroundRaycast(consolePanel->GetComponent<LogConsoleAppearance>());
        _pool.push_back(row);
    }
    _poolSize = _activePoolSize = static_cast<int>(_pool.size());
}

void LogView::EnsurePoolCoversViewport() {
    const float height = listScroll->viewport->Size().y;
    if (height <= 0) return;
    // A viewport 4.5 rows high needs 5 rows plus the spare ones, and at least the minimum. If the
    // pool already has more, only the active count drops, and UpdateVisibleItems hides the rest.
    const int needed = std::max(static_cast<int>(std::ceil(height / ITEM_HEIGHT)) + PoolBufferCount, MinPoolSize);
    if (static_cast<int>(_pool.size()) >= needed)
        _activePoolSize = needed;
    else
        GrowPool(needed);
}

int LogView::CalculateFirstVisibleIndex(int count) const {
    if (count == 0) return 0;
    const float offset = std::max(listContent->AnchoredPosition().y, 0.f);
    // Pulling the list past its top counts as 0. Near the end the index stops so that the active
    // rows still end on the last entry: 100 entries with 12 rows give at most 88.
    return std::min(static_cast<int>(offset / ITEM_HEIGHT), std::max(0, count - _activePoolSize));
}

void LogView::RefreshList() {
    if (!_model) return;
    EnsurePoolCoversViewport();
    // The content is as high as the whole filtered list, though only the pooled rows exist, so the
    // scroll range and scrollbar come out right.
    listContent->SetSizeDelta({listContent->SizeDelta().x, ITEM_HEIGHT * _model->GetFilteredCount()});
    UpdateVisibleItems(true);
}

void LogView::UpdateVisibleItems(bool force) {
    if (!_model) return;
    const int count = _model->GetFilteredCount();
    const int first = CalculateFirstVisibleIndex(count);
    // Rows are children of the content and move with it, so nothing needs binding until another
    // entry becomes the first. Callers force the update when entries or selection change without
    // scrolling.
    if (!force && first == _lastFirstVisibleIndex) return;
    _lastFirstVisibleIndex = first;
    for (int j = 0; j < static_cast<int>(_pool.size()); ++j) {
        const int index = first + j;
        const bool shows = j < _activePoolSize && index < count;
        _pool[j]->gameObject->SetActive(shows);
        if (!shows) continue;
        const LogModel::LogEntry& entry = _model->GetFilteredEntry(index);
        // Rows are placed downwards from the top: index 3 lies three row heights below it.
        _pool[j]->Bind(entry, -(index * ITEM_HEIGHT), entry.Id == _selectedEntryId, index);
    }
}

std::string LogView::DetailText(const LogModel::LogEntry& entry) const {
    std::string text = entry.Message + "\n";
    if (!entry.StackTrace.empty()) text += "\n" + entry.StackTrace;
    return LogTextLimiter::Clamp(text);
}

void LogView::RefreshDetail(int32_t entryId) {
    if (!_model) return;
    // Comes before the lookup, since showing the panel may rearrange the list; the forced update
    // at the end then paints the new selection.
    layout->ShowDetailPanel();
    const LogModel::LogEntry& entry = _model->GetEntryById(entryId);
    // An entry no longer held clears the selection and the text. The value -1 is no entry's id.
    _selectedEntryId = entry.Id != 0 ? entry.Id : -1;
    detailText->SetText(entry.Id != 0 ? DetailText(entry) : "");
    RefreshDetailContentSize(true);
    UpdateVisibleItems(true);
}

void LogView::ClearDetail() {
    _selectedEntryId = -1;
    detailText->SetText("");
    RefreshDetailContentSize(true);
}

// The detail's content fits its text by itself.
void LogView::RefreshDetailContentSize(bool resetScroll) {
    if (resetScroll && detailScroll) detailScroll->SetVerticalNormalizedPosition(1);
}

void LogView::ResetScrollPosition() {
    listScroll->SetVerticalNormalizedPosition(1);
    // Set after the scroll, whose change notice may itself run UpdateVisibleItems and store an
    // index.
    _lastFirstVisibleIndex = -1;
}

void LogView::HandleDetailCopyRequested() {
    if (_selectedEntryId < 0 || !_model) return;
    // Looked up afresh, because the ring may have dropped the message since it was selected; then
    // nothing is copied and no toast appears.
    const LogModel::LogEntry& entry = _model->GetEntryById(_selectedEntryId);
    if (entry.Id == 0) return;
    const std::string text = DetailText(entry);
    if (text.empty()) return;
    // The copy is made by the same DetailText as the panel's text, so it has the same length
    // limit.
    Clipboard::SetText(text);
    if (toast) toast->Show(CopiedToastMessage);
}
