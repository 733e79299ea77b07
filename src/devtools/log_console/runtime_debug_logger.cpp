/*
 * Makes the in-game console on demand and joins three parts through one controller: a log sink, a
 * model and a view. Lines written on any thread reach the controller through a locked mailbox and
 * go to the model, which handles the pending ones in Update. Model events then make the view
 * redraw, while the view's callbacks change the model's filters. The controller is held per run:
 * StartConsole and Open build it when it is absent, and the other entry points work with whatever
 * is there.
 */
#include "devtools/log_console/runtime_debug_logger.h"

#include <cmath>
#include <mutex>

#include "devtools/log_console/log_view.h"

namespace {

// The log's writers reach the console through this, on their own threads; it outlives every console of the run.
struct Mailbox {
    std::mutex mutex;
    LogController* controller = nullptr;
};

struct Console : Object {
    Ref<LogController> controller;
    std::shared_ptr<Mailbox> mailbox;
};

Console& TheConsole() { return PerRun<Console>(); }

std::shared_ptr<Mailbox> MailboxOfTheRun() {
    Console& console = TheConsole();
    if (!console.mailbox) {
        console.mailbox = std::make_shared<Mailbox>();
        // The sink is added once, together with the mailbox, and holds its own share of it. Lines
        // written while no console exists find a null controller and are dropped here.
        Log::AddSink([mailbox = console.mailbox](LogLevel type, std::string_view text) {
            // The lock is held through the call, so a controller cannot be withdrawn while a
            // writer is inside it. The mutex is not recursive: code that runs under it must not
            // write to the log.
            const std::scoped_lock lock(mailbox->mutex);
            if (mailbox->controller) mailbox->controller->HandleLogReceivedThreaded(text, {}, type);
        });
    }
    return console.mailbox;
}

void Post(LogController* controller) {
    const auto mailbox = MailboxOfTheRun();
    const std::scoped_lock lock(mailbox->mutex);
    mailbox->controller = controller;
}

bool EnsureInstance(bool createFloatingButton) {
    // An existing console is left as it is, whatever the argument: Open after StartConsole keeps
    // the floating button.
    if (TheConsole().controller) return true;
    const Template source(RuntimeDebugLogger::CONSOLE_PATH);
    if (!source) return Log::Error("[RuntimeDebugLogger] UI 동적 구성에 실패했습니다."), false;
    const Ref<GameObject> root = source.Build();
    const Ref<LogController> controller = root->GetComponent<LogController>();
    if (!controller) {
        Log::Error("[RuntimeDebugLogger] 루트에 LogController가 없습니다.");
        return Destroy(root), false;
    }
    if (!createFloatingButton && controller->_view->floatingButton)
        controller->_view->floatingButton->gameObject->SetActive(false);
    DontDestroyOnLoad(root);
    TheConsole().controller = controller;
    // OpenConsole ignores a controller whose Awake has not run, so Open relies on that having
    // happened by the time this returns.
    root->SetActive(true);
    return true;
}

}  // namespace

void LogController::Awake() {
    if (!_view) return Log::Error("[LogController] LogView 참조가 없습니다.");
    _view->BindModel(&_model);
    BindViewEvents();
    // Writers can call in as soon as this returns, so the model is bound to the view and its
    // events first.
    Post(this);
    _isInitialized = true;
}

void LogController::OnDestroy() {
    // Comes first: it waits for a writer that is inside the controller and keeps later ones out
    // before the model goes.
    Post(nullptr);
    UnbindViewEvents();
    if (TheConsole().controller == this) TheConsole().controller = {};
    OnDestroyed.Raise();
}

void LogController::Update() {
    if (_isInitialized) _model.ProcessPendingLogs();
}

void LogController::HandleLogReceivedThreaded(std::string_view condition, std::string_view stackTrace, LogLevel type) {
    _model.EnqueueLog(condition, stackTrace, type);
}

void LogController::OpenConsole() {
    if (_isInitialized) _view->OpenConsolePanel();
}

void LogController::ClearLogs() {
    if (!_isInitialized) return;
    _model.ClearAll();
    _view->ClearDetail();
    _view->ResetScrollPosition();
    _view->RefreshList();
}

void LogController::BindViewEvents() {
    LogView& view = *_view;
    view.OnVerboseToggleChanged = [this](bool on) { _model.SetFilterEnabled(ELogFilter::Verbose, on); };
    view.OnWarningToggleChanged = [this](bool on) { _model.SetFilterEnabled(ELogFilter::Warning, on); };
    view.OnErrorToggleChanged = [this](bool on) { _model.SetFilterEnabled(ELogFilter::Error, on); };
    view.OnCollapseToggleChanged = [this](bool on) { _model.SetCollapseEnabled(on); };
    view.OnClearClicked = [this] { ClearLogs(); };
    view.OnSearchTextChanged = [this](const std::string& text) { _model.SetSearchText(text); };
    view.OnLogItemClicked = [this](int32_t id) { _view->RefreshDetail(id); };
    _model.OnDataChanged.Add(this, [this] { _view->RefreshList(); });
    // A filter change also drops the detail, since its entry may no longer be listed; new data
    // leaves it open.
    _model.OnFilterChanged.Add(this, [this] {
        _view->ClearDetail();
        _view->RefreshList();
    });
}

// The callbacks capture this controller, so they must not outlive it. The view may already be gone
// when this runs.
void LogController::UnbindViewEvents() {
    if (_view) {
        LogView& view = *_view;
        view.OnVerboseToggleChanged = view.OnWarningToggleChanged = view.OnErrorToggleChanged =
            view.OnCollapseToggleChanged = {};
        view.OnClearClicked = {};
        view.OnSearchTextChanged = {};
        view.OnLogItemClicked = {};
    }
    _model.OnDataChanged.Remove(this);
    _model.OnFilterChanged.Remove(this);
}

namespace RuntimeDebugLogger {

// The canvas matches width and height half and half, so its scale is the geometric mean of the two ratios.
float FloatingButtonReach(Vec2 screen) {
    const float scale = std::sqrt(screen.x / CANVAS_REFERENCE.x * screen.y / CANVAS_REFERENCE.y);
    // At 1080 by 1920 the scale is 1 and the reach 144 pixels; at 2160 by 1920 the scale is about
    // 1.41 and the reach about 204.
    return (FLOATING_BUTTON_INSET + FLOATING_BUTTON_SIZE) * scale;
}

bool IsActive() { return static_cast<bool>(TheConsole().controller); }

void StartConsole() { EnsureInstance(true); }

void Open() {
    if (EnsureInstance(false)) TheConsole().controller->OpenConsole();
}

void Stop() {
    if (const Ref<LogController> controller = TheConsole().controller) Destroy(controller->gameObject);
    // Emptied here as well as in OnDestroy, so IsActive is false once Stop returns, whenever the
    // object itself goes.
    TheConsole().controller = {};
}

void Clear() {
    if (const Ref<LogController> controller = TheConsole().controller) controller->ClearLogs();
}

Ref<LogController> Current() { return TheConsole().controller; }

}  // namespace RuntimeDebugLogger
