#pragma once

#include <memory>

#include "devtools/log_console/log_model.h"
#include "engine/engine.h"

class LogView;

// Captures what reaches the log into the console's model and connects the model with the view.
class LogController : public Component {
public:
    Ref<LogView> _view;
    LINKS(_view)

    Event<> OnDestroyed;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void BindView(const Ref<LogView>& view) { _view = view; }
    void OpenConsole();
    void ClearLogs();
    LogModel& Model() { return _model; }
    // Called on whichever thread wrote the line.
    void HandleLogReceivedThreaded(std::string_view condition, std::string_view stackTrace, LogLevel type);

private:
    void BindViewEvents();
    void UnbindViewEvents();

    LogModel _model;
    bool _isInitialized = false;
};

// Makes and removes the in-game log console. It exists only once one of these has made it.
namespace RuntimeDebugLogger {

inline constexpr char CONSOLE_PATH[] = "Devtools/LogConsole";
// The console's canvas is laid out for this size, and its floating button rests in the bottom right corner, this far in
// from both edges.
inline constexpr Vec2 CANVAS_REFERENCE{1080, 1920};
inline constexpr float FLOATING_BUTTON_INSET = 48, FLOATING_BUTTON_SIZE = 96;
// In pixels of a screen of that size: how far from the right edge the resting floating button reaches.
float FloatingButtonReach(Vec2 screen);

bool IsActive();
// With its floating button, its panel closed.
void StartConsole();
// Without the floating button.
void Open();
void Stop();
void Clear();
Ref<LogController> Current();

}  // namespace RuntimeDebugLogger
