/*
 * Builds the sheets at the foot of the screen on which upgrades are sold, and hands them to the
 * HUD's UpgradePanels. A constant Page of three looks describes the cards: AddPage makes one for
 * each look, and AddSlot gives it an UpgradeSlot and fills that slot's references to the icon,
 * sparks, level display and buttons. AddUpgradePanels makes each kind of sheet twice, with and
 * without alternating terms. A sheet starts hidden and is also listed in the manager's
 * upgradePanels.
 */
#include "content/views/hud/hud_parts.h"
#include "engine/render/particle_system.h"
#include "ui/hud/world/room_above_panels.h"
#include "ui/panels/upgrade_panel.h"
#include "ui/panels/upgrade_panels.h"
#include "ui/panels/upgrade_slot.h"

using namespace ui;

namespace {

using enum UpgradeKind;

constexpr int PIP_COUNT = 5;
// The sheets' band is lower than a popup's, as they lie over the floor that the chef walks on.
constexpr float SHEET_WIDTH = 696, SHEET_BAND = 84, NAME_WIDTH = 176, BUTTONS_WIDTH = 344, BUTTON_HEIGHT = 84;

// How one upgrade is presented. The kind does more than identify it: it names the card's object
// and decides in AddSlot whether the buttons get a lock cover.
struct SlotLook {
    UpgradeKind kind;
    const char* icon;
    const char* nameKey;
};
using Page = std::array<SlotLook, 3>;

constexpr Page PLAYER{{{PlayerSpeedUpgrade, "Icon/Speed", "UPGRADE_ABILITY_SPEED"},
                       {PlayerCapacityUpgrade, "Icon/Capacity", "UPGRADE_ABILITY_CAPACITY"},
                       {PlayerPriceUpUpgrade, "Icon/Profit", "UPGRADE_ABILITY_PRICE"}}};
// Looks the same as PLAYER but sells the PlayerTotal kinds. The total sheet and the player page of
// the event sheet share it.
constexpr Page PLAYER_TOTAL{{{PlayerTotalSpeedUpgrade, "Icon/Speed", "UPGRADE_ABILITY_SPEED"},
                             {PlayerTotalCapacityUpgrade, "Icon/Capacity", "UPGRADE_ABILITY_CAPACITY"},
                             {PlayerTotalPriceUpUpgrade, "Icon/Profit", "UPGRADE_ABILITY_PRICE"}}};
// Shared by the office sheet and the worker page of the event sheet. None of its icons is
// "Icon/Profit", so AddSlot sets no profitIcon on these slots.
constexpr Page WORKERS{{{WorkerSpeedUpgrade, "Offer/WorkerSpeedBuff", "UPGRADE_ABILITY_SPEED"},
                        {WorkerCapacityUpgrade, "Offer/WorkerCapacityBuff", "UPGRADE_ABILITY_CAPACITY"},
                        {WorkerEmploy, "StaffInGame", "Employ"}}};

// An office of a main stage shows pips, and sells nothing for workers before one is hired.
enum class Place { Office, Elsewhere };

// Fills either slot.levelText or slot.points, never both, so code that reads a slot has to allow
// for a missing text or an empty list of pips.
void AddLevel(Parent parent, UpgradeSlot& slot, Place place) {
    if (place == Place::Elsewhere) {
        slot.levelText = Label(parent, "Lv.1", NOTE.Sized(26).To(Align::Left)).Named("Level").Width(NAME_WIDTH);
        return;
    }
    const auto row = Row(parent, 5).Named("Pips");
    for (int i = 0; i < PIP_COUNT; ++i) slot.points.push_back(Plate(row, GRAY, 7).Size(28, 20));
}

// Puts the two ways to pay side by side, with the marker for the top level and the optional cover
// stretched over the same row. Both of those start hidden, so a new slot shows its two buttons.
void AddButtons(Parent parent, UpgradeSlot& slot, bool hasCover) {
    const auto buttons = Row(parent, 8).Named("Buttons").Size(BUTTONS_WIDTH, BUTTON_HEIGHT);
    const auto priceButton = [&](ECurrencyType currency, const char* name) {
        // Two buttons of 160 and the gap of 8 take 328 of the row's 344, which leaves 16 for Grow
        // to share out.
        const auto button = CurrencyButton(buttons, currency).Named(name).Size(160, BUTTON_HEIGHT).Grow();
        // The bottom inset is larger than the top one by BUTTON_LIP, which keeps the icon and
        // price on the button's face, above its lip.
        return button.Gap(4).Pad({10, 4, 12, 4 + BUTTON_LIP});
    };
    slot.moneyButton = priceButton(ECurrencyType::Money, "Pay");
    slot.adButton = priceButton(ECurrencyType::AD, "Ad");

    const auto max = Row(buttons, 8).Named("Max").On("Well").Stretch({0, 4}).Hidden();
    Icon(max, "Star", 48);
    Label(max, Key("Max"), HEADING);
    slot.maxMarker = max;

    // Without a cover, slot.cover is left as it was, so it has to be tested before use.
    if (!hasCover) return;
    // Added last, so that it lies over the two buttons and the marker, which are earlier children
    // of the same row.
    const auto cover = Box(buttons, "Cover").Stretch().Solid().Hidden();
    Icon(cover, "Lock", 48).At(Align::TopLeft, 4, -12);
    slot.cover = cover;
}

// Builds one card from left to right: icon, name over level, then buttons. The order of the calls
// is the order in the row.
Ref<UpgradeSlot> AddSlot(Parent page, const SlotLook& look, UpgradeTerms terms, Place place) {
    const auto card = CardRow(page).Named(EnumName(look.kind)).Gap(10).Pad({14, 8, 12, 11});
    const Ref<UpgradeSlot> slot = card.Add<UpgradeSlot>(look.kind, terms);
    const auto icon = Icon(card, look.icon, 80);
    // The string_view makes this compare characters. Two bare const char pointers would be
    // compared by address.
    if (look.icon == std::string_view("Icon/Profit")) slot->profitIcon = icon;
    slot->effect = Sparks(icon, 130);
    // Moves the first burst to the very start, so the sparks fly as soon as the effect plays. It
    // relies on Sparks having set up at least one burst.
    slot->effect->settings.bursts.front().time = 0;

    const auto words = Column(card, 2).Aligned(Align::Left).Grow();
    Label(words, Key(look.nameKey), HEADING.Sized(32).To(Align::Left)).Width(NAME_WIDTH);
    AddLevel(words, *slot, place);
    // In an office, worker speed and capacity can be locked. WorkerEmploy gets no cover, as the
    // first worker must be on sale while the other two are shut.
    AddButtons(card, *slot,
               place == Place::Office && (look.kind == WorkerSpeedUpgrade || look.kind == WorkerCapacityUpgrade));
    return slot;
}

// Appends to panel.slots and does not clear it. The event panel calls this twice and so ends with
// six slots: 0 to 2 for the player, 3 to 5 for the workers. Swapping the calls would swap those
// ranges.
Ref<GameObject> AddPage(const Popup& sheet, UpgradePanel& panel, const Page& looks, UpgradeTerms terms, Place place) {
    const auto page = Column(sheet.body, 6).Named("Page").Fill();
    for (const SlotLook& look : looks) panel.slots.push_back(AddSlot(page, look, terms, place));
    return page;
}

// It lies under the player's feet and leaves the rest of the screen to the joystick, so the player can walk away, or
// close it where he stands: an office's sheet comes again as he next steps in. Only its buttons take touches: a thumb
// that comes down on the rest of it, where a thumb rests at the foot of the screen, steers the player as it would
// beside it.
Popup AddSheet(const HudLayers& hud, std::string name, const Words& title, Color band, void (UpgradePanels::*close)()) {
    const Popup sheet =
        PopupFrame(hud.panels, std::move(name), title, band, {.width = SHEET_WIDTH, .bandHeight = SHEET_BAND});
    sheet.root.Hidden();
    // Hidden separately from the root, so that showing the root later brings up the sheet without
    // darkening the floor behind it.
    sheet.dim.Hidden();
    // A window without a Graphic has nothing that could catch touches, so it is simply passed
    // over.
    if (const Ref<Graphic> face = sheet.window->GetComponent<Graphic>()) face->raycastTarget = false;
    // Raised by the banner's height, so that the sheet stands on top of the banner's strip and not
    // behind it.
    sheet.window.Pin(Align::Bottom, 0, HudLayers::BANNER_HEIGHT);
    sheet.body.Pad({20, 10, 20, 18});
    // Within its band: one that stood out above the sheet lay over the timer of a side button just above it.
    sheet.close.At(Align::TopRight, -44, -SHEET_BAND / 2);
    // The handler is a pointer to a member of UpgradePanels, so each kind of sheet closes through
    // its own method there.
    OnPress(sheet.close, hud.manager->Area<UpgradePanels>(), close);
    hud.manager->upgradePanels.push_back(sheet.root);
    return sheet;
}

// For sheets with a single page. The page object is not kept, as nothing has to switch it; the
// event sheet, which has two, calls AddPage itself.
Ref<UpgradePanel> AddPanel(const Popup& sheet, const Page& looks, UpgradeTerms terms, Place place) {
    const Ref<UpgradePanel> panel = sheet.root.Add<UpgradePanel>();
    AddPage(sheet, *panel, looks, terms, place);
    return panel;
}

// The flag changes only the terms of sale. Both variants have the same object name, so a search
// for "PlayerUpgrades" by name can't tell them apart; use the fields of UpgradePanels instead.
Ref<UpgradePanel> AddPlayerPanel(const HudLayers& hud, bool alternates) {
    const Popup sheet = AddSheet(hud, "PlayerUpgrades", Key("Player"), ORANGE, &UpgradePanels::PlayerUpgradeUIClose);
    return AddPanel(sheet, PLAYER, {.alternates = alternates}, Place::Office);
}

Ref<UpgradePanel> AddWorkerPanel(const HudLayers& hud, bool alternates) {
    const Popup sheet = AddSheet(hud, "WorkerUpgrades", Key("Staff"), TEAL, &UpgradePanels::HRUpgradeUIClose);
    return AddPanel(sheet, WORKERS, {.alternates = alternates}, Place::Office);
}

Ref<UpgradePanel> AddTotalPanel(const HudLayers& hud, bool alternates) {
    const Popup sheet =
        AddSheet(hud, "TotalUpgrades", Key("Upgrade"), PURPLE, &UpgradePanels::PlayerTotalUpgradeUIClose);
    // The office sheets set only `alternates` and leave the other terms at their defaults. This
    // one also sets takesJewels and sellsByPurchase, whichever variant it is.
    return AddPanel(sheet, PLAYER_TOTAL, {.alternates = alternates, .takesJewels = false, .sellsByPurchase = true},
                    Place::Elsewhere);
}

// One sheet with a player page and a worker page. Its title is empty because the tabs are placed
// in the title's parent, and it closes through the same method as the total sheet.
Ref<EventUpgradePanel> AddEventPanel(const HudLayers& hud, bool alternates) {
    const Popup sheet = AddSheet(hud, "EventUpgrades", "", PURPLE, &UpgradePanels::PlayerTotalUpgradeUIClose);
    const Ref<EventUpgradePanel> panel = sheet.root.Add<EventUpgradePanel>();
    panel->playerPage =
        AddPage(sheet, *panel, PLAYER_TOTAL,
                {.alternates = alternates, .takesJewels = !alternates, .sellsByPurchase = true}, Place::Elsewhere);
    // Only here does sellsByPurchase follow the variant. Without alternation the workers' page
    // takes jewels and does not sell by purchase; with it, the two are the other way round. The
    // player's page sells by purchase in both.
    panel->workerPage = AddPage(sheet, *panel, WORKERS,
                                {.alternates = alternates, .takesJewels = !alternates, .sellsByPurchase = alternates},
                                Place::Elsewhere);

    // Both tabs get the same size and the same spot in the title's parent. What the panel keeps of
    // each is its group, not its button.
    const auto tab = [&](const char* key, const char* sprite, void (EventUpgradePanel::*select)()) {
        const auto button = TextButton(sheet.title.rect->ParentRect(), Key(key), sprite).Named(Format("{0}Tab", key));
        OnPress(button.Size(244, BUTTON_HEIGHT).At(0, 2), *panel, select);
        return button.Group();
    };
    panel->playerTab = tab("Player", "Btn_Orange2", &EventUpgradePanel::SelectPlayerTotalPanel);
    panel->workerTab = tab("Staff", "Btn_Teal2", &EventUpgradePanel::SelectWorkerTotalPanel);
    return panel;
}

}  // namespace

void AddUpgradePanels(const HudLayers& hud) {
    UpgradePanels& panels = hud.manager->Area<UpgradePanels>();
    panels.playerUpgradeSlots = AddPlayerPanel(hud, false);
    panels.playerUpgrade2Slots = AddPlayerPanel(hud, true);
    panels.workerUpgradeSlots = AddWorkerPanel(hud, false);
    panels.workerUpgrade2Slots = AddWorkerPanel(hud, true);
    // Mind the names: of the player and worker sheets, the field with a 2 holds the alternating
    // one, but of the total and event sheets it is the field without AB. Swapping a pair would
    // still compile, as both fields take the same type.
    panels.playerTotalUpgradeSlotsAB = AddTotalPanel(hud, false);
    panels.playerTotalUpgradeSlots = AddTotalPanel(hud, true);
    panels.totalEventUpgradeSlotsAB = AddEventPanel(hud, false);
    panels.totalEventUpgradeSlots = AddEventPanel(hud, true);

    // The sheets lie under the player's feet, so the world is lifted clear of them while one shows.
    hud.manager->Area<RoomAbovePanels>();

    panels.playerTotalUpgradeButton = SideButton(hud.rightButtons, "TotalUpgrade", "Icon/PlayerUpgrade", "Btn_Purple");
    OnPress(panels.playerTotalUpgradeButton, panels, &UpgradePanels::PlayerTotalUpgradeUIOpen);
}
