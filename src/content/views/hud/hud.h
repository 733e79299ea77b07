// The head-up display. A feature adds its views with a function `void AddThing(const HudLayers& hud)`, called from
// AddFeatureViews in hud.cpp:
//
//     auto& area = hud.manager->Area<BoostGauges>();
//     area.button = SideButton(hud.leftIcons, "Speed", "Clock", "Btn_Blue");
//     const ui::Popup popup = HostedFrame(hud, EPopupView::MOVESPEED, ui::Key("Boost_Speed"), ui::BLUE);
#pragma once

#include "content/kit/ui.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"

// The sorting orders of the screen's canvases.
namespace HudOrder {
// The banner ad shows over what lies below it; a screen that leaves the foot of the screen free for it, such as the
// reward track, goes between the panels and the banner.
inline constexpr int JOYSTICK = 5, UNDER_HUD = 8, HUD = 10, PANELS = 20, BELOW_BANNER = 22, BANNER = 25, SCREENS = 30,
                     POPUPS = 40, REWARDS = 45, EFFECTS = 50, TUTORIAL = 55, TRANSITION = 60, AD_GUARD = 70;
}  // namespace HudOrder

// Where views go, from the back to the front.
struct HudLayers {
    // The top bar is this high. The settings button takes its left 110 units, the counters its right 200.
    static constexpr float TOP_BAR_HEIGHT = 110;
    // Keep this much of the bottom free for the banner.
    static constexpr float BANNER_HEIGHT = 150;

    Ref<UIManager> manager;
    // For a view with a canvas of its own.
    Ref<Transform> root;
    // The safe area. It and the next three vanish with the HUD.
    Ref<RectTransform> hud;
    // Between the settings button and the counters, for the star bar.
    Ref<RectTransform> topBar;
    // These lay out their children: boost icons and timers on the left, feature buttons on the right.
    Ref<RectTransform> leftIcons, rightButtons;
    // Each of these fills the screen. The banner shows over the panels and over the screens below it, which keep the
    // foot of the screen free for it while ads are on; it lies under the other screens, the popups and the effects.
    Ref<RectTransform> panels, screensBelowBanner, screens, popups, effects;
    // Over the world, under the HUD: what flies in to a button from the world passes under the words beside it.
    Ref<RectTransform> underTheHud;
};

// The hub with all its views, and the door transition.
HudLayers AddHud(Ref<Transform> root);
// The reward popups' templates, and the gallery's entries.
void RegisterHud();

// A popup in the host. Its close button closes that kind, and comes a moment after it shows unless told otherwise.
ui::Popup HostedFrame(const HudLayers& hud, EPopupView kind, const ui::Words& title, Color band = ui::ORANGE,
                      ui::PopupOptions options = {});
// A hidden button for a side column, with a time under it if asked.
ui::Widget<HudButton> SideButton(ui::Parent column, std::string name, std::string_view icon,
                                 std::string_view sprite = "Btn_Cream", bool showsTime = false);
// A price button of 260 x 100. Listen to `onPaid`, or let code call Set.
ui::Widget<CurrencyButtonView> CurrencyButton(ui::Parent parent, ECurrencyType currency, int price = 0);
// A blue button with the ad icon. With `useJewel` it shows the jewel price whenever the player could pay that instead.
ui::Widget<Button> AdButton(ui::Parent parent, std::string_view textKey = "Free", bool useJewel = false);
