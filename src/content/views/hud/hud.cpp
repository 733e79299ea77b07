/*
 * Builds the HUD under a given root: the `UIManager`, its canvases, the two side columns, a few
 * shared buttons, and then the features' views. `AddLayers` makes the `HudLayers` struct and
 * `AddSideColumns` completes it with the columns; from then on it is passed on as const, and a
 * feature finds its parents in it and its state in the manager's areas. Later steps read what
 * earlier ones stored, so the order of the calls in `AddHud` matters. `RegisterHud` stands apart:
 * it takes no HUD and registers templates and gallery entries.
 */
#include "app/build_setting.h"
#include "content/views/devtools/devtools_views.h"
#include "content/views/event_stage.h"
#include "content/views/events/delivery.h"
#include "content/views/events/event_views.h"
#include "content/views/hud/hud_parts.h"
#include "content/views/progression.h"
#include "content/views/skin/skin_views.h"
#include "content/views/social/social_views.h"
#include "content/views/staff/staff_room_views.h"
#include "content/views/staff/staff_views.h"
#include "content/views/widgets.h"
#include "content/world/phone_orders.h"
#include "game/flow/goal_focus.h"
#include "statics/storages/sprite_storage.h"
#include "ui/hud/areas/hud_motions.h"
#include "ui/hud/areas/phone_order_hud.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/areas/side_icons.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/widgets/star_progress_ui.h"
#include "ui/hud/widgets/ui_occlusion.h"
#include "ui/hud/world/room_beside_the_columns.h"
#include "world/player/guide/guide_text.h"

using namespace ui;

namespace {

// The goal button keeps this distance from the screen's side, the side columns half of it, 6.
constexpr float EDGE = 12;
// Of a button in the right column, with the time under it.
constexpr Vec2 RIGHT_CELL{108, 124};

// One line for each feature that has views on the HUD.
void AddFeatureViews(const HudLayers& hud) {
    AddCurrencyColumns(hud);
    hud.manager->progressUI = BuildStarBar(hud.topBar).At(0, 0);
    AddUpgradePanels(hud);
    // `AddBoostPopups` reads two gauges of the `BoostGauges` area right away and hangs views on
    // their transforms, so this has to come before it.
    AddBoostGauges(hud);
    AddBoostPopups(hud);
    AddUpgradePopup(hud);
    AddOfflineReward(hud);
    AddCleanerViews(hud);
    AddPhoneOrderViews(hud);
    AddInterstitialViews(hud);
    AddSmallPopups(hud);
    AddSalesChallengeViews(hud);
    AddRouletteButton(hud);
    AddSettings(hud);
    AddTopButtons(hud);
    AddDeliveryButton(hud);
    AddEventStageViews(hud);
    AddStoreView(hud);
    AddOfferViews(hud);
    AddRollingOfferView(hud);
    AddStaffViews(hud);
    AddSkinViews(hud);
    if (BuildSetting::IS_DEV) AddDeveloperPanel(hud);
    AddStaffRoom(hud);
}

HudLayers AddLayers(const Ref<UIManager>& manager) {
    HudLayers hud{.manager = manager, .root = manager->transform};
    manager->occlusionChecker = manager->gameObject->AddComponent<CheckUIOcclusionMultipleCanvases>();
    // Makes a canvas and registers it with the occlusion checker, which therefore has to exist
    // first. The effects, the layer under the HUD and the ad guard are made without it, so the
    // checker is not told of them.
    const auto layer = [&](std::string name, int order) {
        const auto canvas = ScreenCanvas(hud.root, std::move(name), order);
        manager->occlusionChecker->RegisterCanvas(canvas);
        return canvas;
    };

    const auto canvas = layer("Hud", HudOrder::HUD);
    manager->uiCanvasTransform = canvas;
    manager->uiCanvasGroup = canvas.Group();
    const auto panel = SafePanel(canvas);
    hud.hud = panel;
    // This group covers the safe panel alone, while `uiCanvasGroup` above covers the whole canvas
    // around it.
    manager->Icons().hudGroup = panel.Group();
    hud.topBar = Box(hud.hud, "TopBar").Stretch();
    hud.topBar->SetAnchorMin({0, 1});
    // With both anchors on the upper edge, the offsets make a strip 110 high, 120 from the left
    // and 210 from the right. That leaves 10 units beside the settings button's 110 and the
    // counters' 200. On a panel 1080 wide the bar is 1080 - 330 = 750 wide.
    hud.topBar->SetOffsets({120, -HudLayers::TOP_BAR_HEIGHT}, {-210, 0});

    hud.panels = layer("Panels", HudOrder::PANELS);
    hud.screensBelowBanner = layer("ScreensBelowBanner", HudOrder::BELOW_BANNER);
    hud.screens = layer("Screens", HudOrder::SCREENS);
    const auto popups = layer("Popups", HudOrder::POPUPS);
    hud.popups = manager->Popups().rtCanvas = popups;
    manager->Popups().canvasGroup = popups.Group();
    hud.effects = ScreenCanvas(hud.root, "Effects", HudOrder::EFFECTS);
    // Every screen that may come by itself, with the leads' dims, lies on or between these.
    SeeThroughWhileSteered& seeThrough = manager->Area<SeeThroughWhileSteered>();
    // The range runs from 30 to 55, so it takes in popups, rewards and effects, and leaves out the
    // HUD at 10 and the panels at 20.
    seeThrough.lowest = HudOrder::SCREENS;
    seeThrough.highest = HudOrder::TUTORIAL;
    hud.underTheHud = ScreenCanvas(hud.root, "UnderTheHud", HudOrder::UNDER_HUD);

    // Its order, 70, is the highest in `HudOrder`, so once shown it covers even the transition at
    // 60.
    const auto guard = ScreenCanvas(hud.root, "AdScreenGuard", HudOrder::AD_GUARD).Hidden();
    Dim(guard, 0.35f);
    manager->adScreenGuard = guard;
    return hud;
}

// One side's buttons, all in one column until `SideIcons` wraps it.
Widget<SideColumnGrid> SideGrid(Parent parent, std::string name, Vec2 cellSize, float gap) {
    const Widget<SideColumnGrid> grid = Make<SideColumnGrid>(parent, std::move(name)).Gap(gap);
    // The grid takes its size from its buttons in both directions, so a pinned column grows away
    // from its corner as buttons come.
    const Ref<ContentSizeFitter> fitter = grid.Add<ContentSizeFitter>();
    fitter->fitWidth = fitter->fitHeight = true;
    grid->SetCellSize(cellSize);
    return grid;
}

// Takes the struct without const because it fills in `leftIcons` and `rightButtons`. `AddButtons`
// and the features put buttons into these, so it has to run before them.
void AddSideColumns(HudLayers& hud) {
    UIManager& manager = *hud.manager;
    const auto left = Box(hud.hud, "LeftButtons").Stretch();
    const auto icons = SideGrid(left, "Icons", {108, 120}, 6).Pin(Align::TopLeft, EDGE / 2, -130);
    icons.Aligned(Align::TopLeft);
    icons->keepsTheOrderOfComing = true;
    manager.leftButtons = left;
    manager.Icons().grid = icons;
    hud.leftIcons = icons;

    // The offers' buttons share it, above the features'. It is their holder, which they move between two places of
    // its frame; the frame puts the lower of them where the column belongs.
    constexpr float RIGHT_TOP = -200;
    const Vec2 rest = SideIcons::OFFER_BUTTONS_HIDDEN;
    // The frame's insets cancel `rest`. The top inset is rest.y + 200, so a column pinned at
    // rest.y inside it ends up at rest.y - (rest.y + 200) = -200. In the same way the right side
    // comes to rest.x - (6 + rest.x) = -6. A change of `OFFER_BUTTONS_HIDDEN` thus leaves the
    // column's lower place where it is.
    const auto frame = Box(hud.hud, "RightButtonsFrame").Stretch({0, rest.y - RIGHT_TOP, EDGE / 2 + rest.x, 0});
    const auto right = SideGrid(frame, "RightButtons", RIGHT_CELL, 8).Pin(Align::TopRight, rest.x, rest.y);
    right.Aligned(Align::TopRight);
    // The manager, the icons' area, the struct and `offerButtonOffset` all get the same grid, so
    // moving it for the offers moves the features' buttons along.
    manager.rightButtons = right;
    manager.Icons().rightGrid = right;
    hud.rightButtons = right;
    manager.offerButtonOffset = right;
    // A wide column beside the chef would hide what he works at, so the view frames him beside the columns.
    manager.Area<RoomBesideTheColumns>();
}

void AddButtons(const HudLayers& hud) {
    UIManager& manager = *hud.manager;
    const auto goal = IconButton(hud.hud, "Icon/Hammer", "Btn_Orange").Named("FocusGoal").Hidden();
    // It sits at 150 + 12 = 162 from the bottom, just above the banner's strip.
    goal.Pin(Align::BottomRight, -EDGE, HudLayers::BANNER_HEIGHT + EDGE);
    goal->onClick.Add(manager, [] { Game().Goals().FocusGoalButton(); });
    manager.focusGoalButton = goal;

    PhoneOrderHud& phone = manager.PhoneOrders();
    phone.button = SideButton(hud.leftIcons, "PhoneOrder", "Icon/Phone", "Btn_Cream", true);
    // The capture binds the manager's area and not the local name for it, so the listener can
    // still use it after this function has returned.
    phone.button->onTap.Add(phone, [&phone] { phone.OpenPhoneOrderPopupUI(true); });

    RollingOfferHud& offer = manager.RollingOffer();
    offer.button = SideButton(hud.rightButtons, "RollingOffer", "Icon/Gift", "Btn_Pink", true);
    offer.button->onTap.Add(offer, [&offer] { offer.RollingOfferOpen(false); });
}

void AddGuideText(const HudLayers& hud) {
    constexpr float HIGH_Y = -262;
    const auto guide = Make<GuideText>(hud.hud, "GuideText").Size(440, 100).At(Align::Top, 0, HIGH_Y).Hidden();
    // The widget gets the same height that it was placed at, so the two have to stay one constant.
    guide->highY = HIGH_Y;
    guide->label = Paragraph(guide, "", TITLE.Sized(38)).Stretch();
    hud.manager->guideText = guide;
}

void SetCurves(HudMotions& motions) {
    // Each point is a time from 0 to 1 and a value. This one starts at 0, shoots over to 1.25 at
    // 45% of the time, dips to 0.93 and settles. The curves made of points all end at 1, so what
    // they scale is left at its normal size.
    motions.buttonShowCurve = Curve::Through({{0, 0}, {0.45f, 1.25f}, {0.75f, 0.93f}, {1, 1}});
    motions.columnButtonShowCurve = Curve::EaseInOut();
    motions.buttonBoingCurve = Curve::Through({{0, 1}, {0.25f, 1.25f}, {0.5f, 0.9f}, {0.75f, 1.07f}, {1, 1}});
    motions.bounceCurveX = Curve::Through({{0, 1}, {0.35f, 1.35f}, {0.75f, 0.95f}, {1, 1}});
    // This one dips to 0.9 while the width is near its peak of 1.35, and peaks itself at 0.6 when
    // the width is on its way back: a squash, then a stretch.
    motions.bounceCurveY = Curve::Through({{0, 1}, {0.3f, 0.9f}, {0.6f, 1.25f}, {1, 1}});
}

}  // namespace

HudLayers AddHud(Ref<Transform> root) {
    AddTransition(root);

    const Ref<UIManager> manager = GameObject::Create("UIManager", root)->AddComponent<UIManager>();
    manager->storage = Resources::Load<SpriteStorage>(SpriteStorage::PATH);
    // The curves are set before any view is built, so no view can meet an area without them.
    SetCurves(manager->Motions());

    HudLayers hud = AddLayers(manager);
    AddSideColumns(hud);
    AddButtons(hud);
    AddGuideText(hud);
    AddFeatureViews(hud);
    return hud;
}

void RegisterHud() {
    RegisterRewardViews();
    RegisterRollingOfferViews();
    RegisterHudGallery();
    RegisterUpgradeGallery();
}
