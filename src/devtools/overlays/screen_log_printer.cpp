/*
 * Draws developer text over the screen: keyed lines at the top and a frame-rate line at the
 * bottom. Other code takes a handler by key from the per-run ScreenLogPrinter and sets its text,
 * and the view reads the handlers again at each OnGUI. In development builds the printer makes the
 * view's object when first used; SetUseDebugLogScreen makes or removes it later. The frame-rate
 * line is a component of its own that smooths the frame time in Update and shares only the
 * shadowed label.
 */
#include "devtools/overlays/screen_log_printer.h"

#include <algorithm>
#include <cmath>

#include "app/build_setting.h"
#include "app/performance/auto_frame_rate.h"
#include "devtools/log_console/runtime_debug_logger.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "ui/hud/world/hud_clearance.h"

namespace {

constexpr Vec2 SHADOW_OFFSETS[] = {{-2, -2}, {-2, 2}, {2, -2}, {2, 2}};
constexpr float EDGE = 15;

// This is 32-bit FNV-1a, where the unsigned product is meant to wrap. Reading the bytes as
// unsigned char keeps those above 127 from being sign-extended before the xor.
uint32_t KeyHash(std::string_view key) {
    uint32_t hash = 2166136261u;
    for (const unsigned char c : key) hash = (hash ^ c) * 16777619u;
    return hash;
}

struct Printer {
    std::unique_ptr<ScreenLogPrinter> instance;
};

}  // namespace

void ShadowedLabel(ImmediateGui& gui, const GuiRect& rect, std::string_view text, GuiTextStyle style) {
    const Color color = style.color;
    style.color = Color::BLACK;
    // Four black copies, each two units off diagonally, go down first so that the coloured text
    // lies on top with an outline.
    for (const Vec2& offset : SHADOW_OFFSETS)
        gui.Label({rect.x + offset.x, rect.y + offset.y, rect.width, rect.height}, text, style);
    style.color = color;
    gui.Label(rect, text, style);
}

ScreenLogPrinter& ScreenLogPrinter::Instance() {
    auto& printer = PerRun<Printer>().instance;
    if (!printer) {
        printer = std::make_unique<ScreenLogPrinter>();
        // The instance is already stored at this point, so code run by CreatePrinter that calls
        // Instance gets this one and does not build another.
        if (BuildSetting::IS_DEV) printer->CreatePrinter();
    }
    return *printer;
}

ScreenLogPrinter::PrinterHandler& ScreenLogPrinter::GetPrinterHandler(std::string_view key) {
    const uint32_t hash = KeyHash(key);
    if (const auto found = _handlerSet.find(hash); found != _handlerSet.end()) return *found->second;
    // Each handler is allocated on its own, so its address holds when the list grows. Callers such
    // as FrameHelper keep a pointer to it.
    PrinterHandler* handler = _handlers.emplace_back(new PrinterHandler{std::string(key), ""}).get();
    _handlerSet.emplace(hash, handler);
    return *handler;
}

void ScreenLogPrinter::SetUseDebugLogScreen(bool use) {
    // Setting the value it already has does nothing; CreatePrinter reads the flag, so it is stored
    // before that call.
    if (std::exchange(_useDebugLogScreen, use) == use) return;
    use ? CreatePrinter() : DestroyPrinter();
}

bool ScreenLogPrinter::HasPrinter() const { return static_cast<bool>(_printer); }

void ScreenLogPrinter::CreatePrinter() {
    if (_printer || !_useDebugLogScreen) return;
    _printer = GameObject::Create("DISDebugScreenPrinter");
    DontDestroyOnLoad(_printer);
    _printer->AddComponent<ScreenLogPrinterView>();
}

void ScreenLogPrinter::DestroyPrinter() {
    if (_printer) Destroy(_printer);
    _printer = {};
}

float ScreenLogPrinter::TopOf(Vec2 screen, float safeTop, float safeHeight) {
    // A safe area as high as the screen, within one part in a million, gives 15. With a safe top
    // of 80 and a height of 1800 on a 1920 screen the result is 95.
    return std::abs(safeHeight - screen.y) <= 1e-6f * std::max(std::abs(safeHeight), std::abs(screen.y))
               ? EDGE
               : safeTop + EDGE;
}

void ScreenLogPrinterView::OnGUI(ImmediateGui& gui) {
    const ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    if (!printer.UseDebugLogScreen() || printer.Handlers().empty()) return;
    const Vec2 screen = gui.ScreenSize();
    const Rect safe = Screen::SafeArea();
    // The safe area is measured from the bottom and the GUI from the top: with a screen height of
    // 1920 and a safe area ending at 1840, the safe top is 80.
    const float top = ScreenLogPrinter::TopOf(screen, screen.y - safe.Max().y, safe.height);
    for (size_t i = 0; i < printer.Handlers().size(); ++i) {
        const auto& handler = *printer.Handlers()[i];
        ShadowedLabel(
            gui,
            {EDGE, top + printer.SpacingNormal() * screen.y * i, 0.1f * screen.x, printer.HeightNormal() * screen.y},
            "[" + handler.Key + "] " + handler.Log,
            {.size = static_cast<float>(printer.FontSize()), .color = COLORS[i % std::size(COLORS)], .bold = true});
    }
}

float FPSDisplayOnGUI::TopOf(Vec2 screen, const Rect& safeArea, float height, float bannerLine) {
    // The top of the screen is full of counters and buttons; the bottom edge holds at most the banner, whose words
    // the line would cross.
    return screen.y - std::max({safeArea.Min().y, EDGE, bannerLine}) - height;
}

void FPSDisplayOnGUI::Start() {
    if (!BuildSetting::IS_DEV) Destroy(Ref<Component>(this));
}

// Each frame moves the value a tenth of the way to the newest frame time, so one slow frame barely
// shows: 0.016 followed by a frame of 0.036 gives 0.018.
void FPSDisplayOnGUI::Update() { deltaTime += (Time::UnscaledDelta() - deltaTime) * 0.1f; }

namespace {

// The line's place, from the top left of the screen.
GuiRect LineOf(Vec2 screen) {
    // Two percent of the height in whole pixels, rounded down: 1920 gives 38.
    const float height = static_cast<float>(static_cast<int>(screen.y) * 2 / 100);
    // It ends short of the log console's button, which rests in the same corner.
    const float right = screen.x - EDGE - RuntimeDebugLogger::FloatingButtonReach(screen);
    // The line starts at x = 0, so its right end is also its width.
    return {0, FPSDisplayOnGUI::TopOf(screen, Screen::SafeArea(), height, HudClearance::BannerLine(screen)), right,
            height};
}

}  // namespace

std::optional<Rect> FPSDisplayOnGUI::OnScreen(Vec2 screen) const {
    if (!BuildSetting::IS_DEV || !useDebugLogScreen || !IsActiveAndEnabled()) return std::nullopt;
    const GuiRect line = LineOf(screen);
    // Turns the line back to a bottom-left origin: a top of 1848 and a height of 38 on a 1920
    // screen give y = 34.
    return Rect{line.x, screen.y - line.y - line.height, line.width, line.height};
}

void FPSDisplayOnGUI::OnGUI(ImmediateGui& gui) {
    if (!BuildSetting::IS_DEV || !useDebugLogScreen) return;
    const GuiRect line = LineOf(gui.ScreenSize());
    // The tier is read at the first draw and kept in the prefix.
    if (_tierPrefix.empty()) _tierPrefix = Format("Tier : {0} | FPS: ", AutoFrameRate::DeviceTier());
    const int fps = deltaTime > 0 ? static_cast<int>(std::nearbyint(1 / deltaTime)) : 0;
    // The text is rebuilt only when the whole number changes, which spares a new string on the
    // other draws.
    if (fps != _lastFps) {
        _content = _tierPrefix + std::to_string(fps);
        _lastFps = fps;
    }
    ShadowedLabel(gui, line, _content, {.size = line.height, .alignment = Align::TopRight});
}
