/*
 * Drives the two staff screens the way a player would: opens one through the HUD button or by
 * walking to an office, then draws, seats, levels, unlocks slots or hires. A remote switch picks
 * which screen applies, and neither does on an event stage. AddStaffErrand queues the collection's
 * visit, which SeeToCollection carries out, while ShopInStaffRoom serves the staff room. Both
 * start with OpenStaffScreen and end with LeaveScreens once it succeeds. They share _purchases,
 * the log of what was bought, and _officePrices, which keeps what the next purchase at an office
 * costs.
 */
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/draw/conditional_ad_view.h"
#include "features/staff/draw/draw_model.h"
#include "features/staff/draw/draw_store_view.h"
#include "features/staff/draw/draw_view.h"
#include "features/staff/screens/staff_form.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_form.h"
#include "features/staff/staff_room/staff_room_view.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "support/bot/bot.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/player.h"
#include "world/zones/hr_upgrade_area.h"

namespace {

// A hire plays on its card before the next price shows.
constexpr float HIRE_SECONDS = 2;
constexpr float STAFF_WORTH = 400, STAFF_RETRY_SECONDS = 60, SCREEN_SECONDS = 10, SHOW_SECONDS = 90,
                PAUSE_SECONDS = 0.4f;
// As the largest int it gives way to any real price in std::min, so a search that finds nothing
// for sale simply returns it.
constexpr int SOLD_OUT = INT_MAX;

int Variant() { return Game().Switches().abStaffRoom; }
bool IsCollection() { return Variant() == RemoteSwitches::DRAWN_STAFF && !Game().IsEventStage(); }
bool IsStaffRoom() { return Variant() == RemoteSwitches::STAFF_ROOM && !Game().IsEventStage(); }

// Empty while the view is missing or inactive, so the result serves both as the test for an open
// screen and as the handle to it.
Ref<StaffView> CollectionScreen() {
    const Ref<StaffView> screen = Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF);
    return screen && screen->gameObject->ActiveInHierarchy() ? screen : Ref<StaffView>();
}

Ref<StaffRoomView> StaffRoomScreen() {
    const Ref<StaffRoomView> screen = Hud().Popups().ViewOf<StaffRoomView>(EPopupView::STAFF_ROOM);
    return screen && screen->gameObject->ActiveInHierarchy() ? screen : Ref<StaffRoomView>();
}

bool IsStaffScreenOpen() { return CollectionScreen() || StaffRoomScreen(); }

bool CanJewelDraw() { return Game().Wallets().Jewel() >= DrawModel::GetDrawCost(EDrawType::One); }

// A negative slot index means the stage has no slot to give. The answer changes as staff are
// seated, so it has to be asked anew for each card.
bool HasSeatFor(const StaffInst& staff) {
    return staff.IsUnlock() && !staff.IsEquipped() && StaffManager::FindEnalbeSlotIndex(Game().StageId()) >= 0;
}

// What the collection offers for nothing but a visit: a draw, a free seat for an owned staff, or a level.
bool CollectionHasWork() {
    // Has to come first, as the lines below dereference the inventory.
    if (!StaffManager::Inventory()) return false;
    if (StaffManager::CanFreeDraw() || CanJewelDraw()) return true;
    if (!StaffManager::Inventory()->UpgradableStaffList().empty()) return true;
    return std::ranges::any_of(StaffManager::Inventory()->UnlockStaffs(),
                               [](const auto& staff) { return HasSeatFor(*staff); });
}

// Each card is scrolled into sight in turn, as a finger would, and asked for its price for money.
Ref<CurrencyButtonView> CheapestHire(GameDriver& game, StaffRoomView& screen) {
    Ref<CurrencyButtonView> cheapest;
    // Kept beside the button because the list must be scrolled back to this card once all have
    // been looked at.
    Ref<StaffRoomForm> holder;
    for (const Ref<StaffRoomForm>& card : screen.GetComponentsInChildren<StaffRoomForm>()) {
        if (!card->Data) continue;
        screen.SetScrollPositionForm(*card->Data);
        // CanTap depends on where the card lies, so the game has to move on after the scroll
        // before the buttons are asked.
        game.Step(2);
        for (const Ref<CurrencyButtonView>& button : card->GetComponentsInChildren<CurrencyButtonView>()) {
            if (button->CurrencyType() != ECurrencyType::Money || button->NeedValue() < 0) continue;
            if (!button->gameObject->ActiveInHierarchy() || !game.CanTap(button)) continue;
            // The strict comparison keeps the first of equal prices: with 300, 200 and 200 the
            // second card wins.
            if (!cheapest || button->NeedValue() < cheapest->NeedValue()) {
                cheapest = button;
                holder = card;
            }
        }
    }
    // The loop leaves the list at the last card it scrolled to, where the chosen button may be out
    // of reach for the caller's tap.
    if (holder) {
        screen.SetScrollPositionForm(*holder->Data);
        game.Step(2);
    }
    return cheapest;
}

}  // namespace

// Gives the first office found, or an empty reference on a stage without one.
Ref<Component> Bot::StaffOffice() {
    for (const Ref<HRUpgradeArea>& office : FindObjectsOfType<HRUpgradeArea>()) return office;
    return {};
}

// A fruitless visit sets _staffTriedAt, which bars the next one for a while: after one at second
// 100, nothing is queued before second 160.
void Bot::AddStaffErrand(Errands& errands) {
    if (!buys || !seesToStaff || !IsCollection() || _seconds - _staffTriedAt < STAFF_RETRY_SECONDS ||
        !CollectionHasWork())
        return;
    const Ref<Component> office = StaffOffice();
    const Ref<HudButton> button = Hud().Screens().hrRoomButton;
    const bool canOpen = office || (button && _game.CanTap(button->button));
    if (!canOpen) return;
    // With no office the screen opens from the HUD, so the errand is placed where the player
    // already stands.
    const Ref<Component> site = office ? office : Ref<Component>(CurPlayer().transform);
    // The office is captured by value because the errand runs after this function has returned. It
    // may be empty, which SeeToCollection tests for.
    errands.push_back({"see to the staff", site, STAFF_WORTH, [this, office] { SeeToCollection(office); }});
}

// True only once a staff screen is open; on the opening path its transition must be over too. With
// neither a button nor an office to use, the wait runs out and the result is false.
bool Bot::OpenStaffScreen() {
    if (IsStaffScreenOpen()) return true;
    // A popup left standing, as a phone order's once part of it is brought, keeps the screen shut: a player closes it.
    if (Hud().Popups().IsActiveAnyone()) Dismiss();
    const Ref<HudButton> button = Hud().Screens().hrRoomButton;
    if (button && _game.CanTap(button->button)) {
        _game.Tap(button->button);
    } else if (const Ref<Component> office = StaffOffice()) {
        Visit(office);
    }
    return _game.Eventually([] { return IsStaffScreenOpen() && !Singletons::transitionManager()->IsTransitioning(); },
                            SCREEN_SECONDS);
}

// Follows the hand, or taps through the draw's show, until the screen is the player's again.
void Bot::SitThroughStaffShows() {
    const auto isBusy = [] {
        return TutorialManager::IsPlayingType(ETutorialType::Draw) || StaffManager::IsDrawDirecting();
    };
    // Time is counted in pauses of 0.4 seconds, so a show that never ends is given up after about
    // 225 rounds.
    for (float spent = 0; isBusy() && spent < SHOW_SECONDS; spent += PAUSE_SECONDS) {
        Dismiss();
        _game.RunFor(PAUSE_SECONDS);
    }
}

// Makes at most one draw per call. Returns without touching anything when the screen is closed, no
// draw can be had or the button cannot be tapped.
void Bot::DrawStaff() {
    const Ref<StaffView> screen = CollectionScreen();
    if (!screen || !(StaffManager::CanFreeDraw() || CanJewelDraw()) || !_game.CanTap(screen->BtnDraw())) return;
    _game.Tap(screen->BtnDraw());
    const Ref<DrawView> store = Singletons::Slot<DrawView>();
    if (!_game.Eventually([&] { return store && _game.CanTap(store->Btn_Draw); }, SCREEN_SECONDS)) return;
    const Ref<ConditionalAdView> free = store->ConditionalAdView();
    // The free draw is tried first, so jewels are spent only if it is not on offer or its button
    // cannot be tapped.
    if (StaffManager::CanFreeDraw() && free && _game.CanTap(free->BTN_AD)) {
        _game.Tap(free->BTN_AD);
    } else if (CanJewelDraw()) {
        _game.Tap(store->Btn_Draw);
    }
    _game.RunFor(PAUSE_SECONDS);
    SitThroughStaffShows();
    // The && chain taps the close button only if the wait succeeded. The comma with true gives the
    // tap a value that && can take.
    if (const Ref<DrawStoreView> page = DrawStoreView::Instance(); page && page->IsOpen())
        _game.Eventually([&] { return _game.CanTap(page->_btnDrawStoreClose); }, SCREEN_SECONDS) &&
            (_game.Tap(page->_btnDrawStoreClose), true);
    // The staff screen is worked on next, so the store has to be gone first.
    _game.Eventually([] { return !DrawStore::IsDrawStoreOpen(); }, SCREEN_SECONDS);
}

// Seats each owned staff that sits nowhere while the stage has a free slot, then levels up whoever can be.
void Bot::SeatAndLevelStaff() {
    const Ref<StaffView> screen = CollectionScreen();
    if (!screen) return;
    // HasSeatFor is asked again for each card, so seating ends by itself when the slots run out:
    // with one free slot and three idle staff, the first one seated leaves the other two skipped.
    for (int index = 0; index < screen->staffPoolCount(); ++index) {
        const Ref<StaffForm> card = screen->GetStaffForm(index);
        if (!card || !card->Data() || !HasSeatFor(*card->Data())) continue;
        screen->SetScrollPositionForm(*card->Data());
        _game.Step(2);
        if (_game.CanTap(card->_btnEquip)) _game.Tap(card->_btnEquip);
        _game.RunFor(PAUSE_SECONDS);
    }
    for (int index = 0; index < screen->staffPoolCount(); ++index) {
        const Ref<StaffForm> card = screen->GetStaffForm(index);
        const std::vector<int>& upgradable = StaffManager::Inventory()->UpgradableStaffList();
        if (!card || !card->Data() || std::ranges::find(upgradable, card->Data()->ID()) == upgradable.end()) continue;
        screen->SetScrollPositionForm(*card->Data());
        _game.Step(2);
        if (!_game.CanTap(card->BtnInfo())) continue;
        _game.Tap(card->BtnInfo());
        _game.RunFor(PAUSE_SECONDS);
        const auto canLevel = [&] {
            return std::ranges::find(upgradable, card->Data()->ID()) != upgradable.end() &&
                   _game.CanTap(screen->_btnStaffInfoUpgrade);
        };
        // Compares the level after the tap with the one before and stores the new one in the same
        // step. Going from 3 to 4 compares 4 with 3 and carries on; a tap that leaves it at 4
        // compares 4 with 4 and ends the loop, so a tap without effect cannot repeat forever.
        for (int level = card->Data()->Level(); canLevel();) {
            _game.Tap(screen->_btnStaffInfoUpgrade);
            _game.RunFor(PAUSE_SECONDS);
            if (card->Data()->Level() == std::exchange(level, card->Data()->Level())) break;
        }
        // The info panel is closed before the next card is scrolled to and tapped.
        if (_game.CanTap(screen->_btnStaffInfoClose)) _game.Tap(screen->_btnStaffInfoClose);
        _game.RunFor(PAUSE_SECONDS);
    }
}

// The room is a 3D scene shown inside a UI image, so a desk's position goes from world to the
// staff camera's viewport, then into the image's rectangle, then to the screen. For a rectangle at
// (-200, -100) sized 400 by 200, viewport (0.5, 0.5) becomes local (0, 0). Slot 0 is the collider
// named Staff-1.
Vec2 Bot::DeskOnScreen(const StaffView& screen, int slotIndex) {
    const std::string name = fmt::format("Staff-{}", slotIndex + 1);
    for (const Ref<Collider>& collider : screen._trStaffRoom->GetComponentsInChildren<Collider>()) {
        if (collider->gameObject->Name() != name) continue;
        const Vec3 viewport = screen._staffCamera->WorldToViewportPoint(collider->WorldBounds().Center());
        const Ref<RectTransform> image = screen._imgStaffRoom->GetRect();
        const Rect& area = image->LocalRect();
        return image->LocalToScreen(Vec2(area.x, area.y) + Vec2(viewport) * Vec2(area.width, area.height));
    }
    throw std::runtime_error("the staff screen has no " + name);
}

// Opens each locked slot's popup in turn and buys those sold for money that it can pay; returns the cheapest price of
// those left.
int Bot::BuySlots() {
    // Stays at this value if the screen is closed or no locked slot shows a money price beyond the
    // bot's means.
    int cheapest = SOLD_OUT;
    const Ref<StaffView> screen = CollectionScreen();
    if (!screen) return cheapest;
    for (int slot = 0; slot < StaffView::SLOT_COUNT; ++slot) {
        if (StaffManager::Inventory()->IsSlotUnlocked(Game().StageId(), slot)) continue;
        _game.TapAt(DeskOnScreen(*screen, slot));
        // A desk whose popup has not appeared within 1.2 seconds is passed over.
        if (!_game.Eventually([&] { return screen->_slotPopup->ActiveInHierarchy(); }, PAUSE_SECONDS * 3)) continue;
        _game.RunFor(PAUSE_SECONDS);
        if (screen->_objMoeny->ActiveInHierarchy() && _game.CanTap(screen->_btnCost)) {
            // A text that is no number counts as SOLD_OUT, so it does not lower the cheapest
            // price.
            const int price = ParseInt(screen->_txtCost->Text()).value_or(SOLD_OUT);
            // The money is read anew for each slot. With 500 in hand and slots at 300 and 800, the
            // first is bought and 800 is returned.
            if (price <= _game.Money()) {
                _game.Tap(screen->_btnCost);
                _purchases.push_back({fmt::format("StaffSlot-{}", slot + 1), price, false, _seconds});
            } else {
                cheapest = std::min(cheapest, price);
            }
        }
        _game.RunFor(PAUSE_SECONDS);
        // A popup left up would stand between the bot and the next desk, so it is closed whether
        // or not the slot was bought.
        if (screen->_slotPopup->ActiveInHierarchy() && _game.CanTap(screen->_btnSlotPopupClose))
            _game.Tap(screen->_btnSlotPopupClose);
        _game.RunFor(PAUSE_SECONDS);
    }
    return cheapest;
}

void Bot::SeeToCollection(const Ref<Component>& office) {
    // Snapshot of what a visit can change: staff owned, staff seated, staff ready to level, and
    // jewels. It needs an inventory, which CollectionHasWork tests for before an errand is queued.
    const auto state = [] {
        InventoryManager& inventory = *StaffManager::Inventory();
        return std::tuple(inventory.UnlockStaffs().size(), StaffManager::GetEquipStaffCount(Game().StageId()),
                          inventory.UpgradableStaffList().size(), Game().Wallets().Jewel());
    };
    const size_t purchases = _purchases.size();
    const auto before = state();
    // Set before the attempt, so an office whose screen fails to open does not keep an older
    // price.
    if (office) _officePrices[office] = SOLD_OUT;
    if (OpenStaffScreen()) {
        // The order matters: a running show has to end before the screen can be used, and drawing
        // and buying slots come before seating so that new staff and new seats are put to use in
        // the same visit.
        SitThroughStaffShows();
        DrawStaff();
        if (office) _officePrices[office] = BuySlots();
        SeatAndLevelStaff();
        LeaveScreens();
    }
    // Only a visit that changed nothing and bought nothing starts the retry delay; after a useful
    // one the next errand may follow at once.
    if (state() == before && _purchases.size() == purchases) _staffTriedAt = _seconds;
}

// Hires and levels the staff room's members for money, cheapest first, and remembers what the next one costs.
void Bot::ShopInStaffRoom(const Ref<Component>& office) {
    if (!OpenStaffScreen()) return;
    // The screen is looked up again each round, so the loop also ends if it has closed in the
    // meantime.
    while (const Ref<StaffRoomView> screen = StaffRoomScreen()) {
        _game.RunFor(PAUSE_SECONDS);
        // Free hires are taken before any price is compared, and are logged with a price of 0.
        for (const Ref<StaffRoomForm>& card : screen->GetComponentsInChildren<StaffRoomForm>())
            if (card->Data && card->unlockFreeButton && card->unlockFreeButton->ActiveInHierarchy()) {
                screen->SetScrollPositionForm(*card->Data);
                _game.Step(2);
                if (!_game.CanTap(card->unlockFreeButton)) continue;
                _game.Tap(card->unlockFreeButton);
                _purchases.push_back({"hire " + card->gameObject->Name(), 0, false, _seconds});
                _game.RunFor(HIRE_SECONDS);
            }
        const Ref<CurrencyButtonView> button = CheapestHire(_game, *screen);
        // Stored before the exits below, so the office's price is up to date whichever way the
        // loop ends. With 500 in hand and cards at 200 and 400, the first is bought, then 400 is
        // remembered and the loop stops at 300 left.
        const int price = _officePrices[office] = button ? button->NeedValue() : SOLD_OUT;
        // The new price can change what the bot wants most, so it stops shopping here as soon as
        // its next wish lies elsewhere.
        if (!button || price > _game.Money() || NextWish()->site != office) break;
        const int before = _game.Money();
        _game.Tap(button);
        // Money that has not gone down means the tap bought nothing; stopping avoids tapping the
        // same button endlessly.
        if (_game.Money() >= before) break;
        _purchases.push_back(
            {button->GetComponentInParent<StaffRoomForm>()->gameObject->Name(), price, false, _seconds});
    }
    LeaveScreens();
}

bool Bot::IsStaffRoomOffice(const Ref<Component>& site) { return IsStaffRoom() && site.As<HRUpgradeArea>(); }
bool Bot::IsCollectionOffice(const Ref<Component>& site) { return IsCollection() && site.As<HRUpgradeArea>(); }
