#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/immediate_gui.h"

// One coloured status line for each key, at the top left of the screen, for developers.
class ScreenLogPrinter {
public:
    struct PrinterHandler {
        std::string Key, Log;
    };

    static ScreenLogPrinter& Instance();

    // The same handler for the same key; a new key adds a line below the others.
    PrinterHandler& GetPrinterHandler(std::string_view key);
    bool UseDebugLogScreen() const { return _useDebugLogScreen; }
    void SetUseDebugLogScreen(bool use);
    int FontSize() const { return _fontSize; }
    float SpacingNormal() const { return _spacingNormal; }
    float HeightNormal() const { return _heightNormal; }
    const std::vector<std::unique_ptr<PrinterHandler>>& Handlers() const { return _handlers; }
    bool HasPrinter() const;

    // The first line's top, below the safe area's top inset.
    static float TopOf(Vec2 screen, float safeTop, float safeHeight);

private:
    void CreatePrinter();
    void DestroyPrinter();

    Ref<GameObject> _printer;
    bool _useDebugLogScreen = true;
    int _fontSize = 25;
    float _spacingNormal = 0.025f, _heightNormal = 0.02f;
    std::map<uint32_t, PrinterHandler*> _handlerSet;
    std::vector<std::unique_ptr<PrinterHandler>> _handlers;
};

// Draws the printer's lines with a dark shadow.
class ScreenLogPrinterView : public GuiDrawer {
public:
    static constexpr Color COLORS[] = {
        {1, 0.921569f, 0.015686f, 1}, {0, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}, {0, 0, 1, 1}};

    void OnGUI(ImmediateGui& gui) override;
};

// Shows the device's tier and the smoothed frame rate at the bottom right, in a developer run.
class FPSDisplayOnGUI : public GuiDrawer {
public:
    bool useDebugLogScreen = true;
    float deltaTime = 0;

    void Start() override;
    void Update() override;
    void OnGUI(ImmediateGui& gui) override;
    const std::string& Content() const { return _content; }
    // The line's box on the screen, in pixels from the bottom left, while it shows.
    std::optional<Rect> OnScreen(Vec2 screen) const;
    // The line's top, in pixels from the top of the screen: at the bottom right, clear of the counters at the top, and
    // above `bannerLine`, the pixels from the bottom that the banner takes.
    static float TopOf(Vec2 screen, const Rect& safeArea, float height, float bannerLine);

private:
    std::string _content, _tierPrefix;
    int _lastFps = -1;
};

// Draws a text with a one-colour shadow on all four sides.
void ShadowedLabel(ImmediateGui& gui, const GuiRect& rect, std::string_view text, GuiTextStyle style);
