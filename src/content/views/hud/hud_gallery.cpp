/*
 * Registers gallery views, each of which puts the HUD or a part of the stage into one state and
 * then runs the game for a moment so that it can be looked at. RegisterHudGallery is the way in.
 * Plain views go through AddView, which calls a function and runs on for 0.6 seconds; AddPopup
 * builds on it to open a popup by its kind. Views that need a certain save take the GalleryRun
 * themselves, are registered with a prepared save and begin with AwaitTheStage, which waits for
 * loading to end. The views share no state of their own and work on the game's global objects.
 */
#include "content/gallery.h"
#include "content/views/hud/hud_parts.h"
#include "devtools/prepared_save.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "features/boosts/boost_area.h"
#include "features/boosts/boost_popups.h"
#include "features/boosts/boost_state.h"
#include "features/boosts/floor_offers.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/areas/interstitial_countdown.h"
#include "ui/hud/areas/offline_reward_panel.h"
#include "ui/hud/areas/phone_order_hud.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/service/counter.h"
#include "world/upgrades/upgrade_ad_spot.h"
#include "world/upgrades/upgrade_pad.h"

namespace {

void AddView(std::string name, std::function<void()> show) {
    constexpr float ENTRANCE_SECONDS = 0.6f;
    // The name gets its "hud/" prefix here, so "busy" is registered as "hud/busy". The function is
    // captured by value, so the stored view keeps its own copy once this call has returned.
    Gallery::AddView("hud/" + name, [show](GalleryRun& run) {
        show();
        run.RunFor(ENTRANCE_SECONDS);
    }).InGame();
}

void AddPopup(std::string name, EPopupView kind, int value = 0) {
    AddView(std::move(name), [=] {
        // The wallet is filled before the popup opens, so a popup that reads the tickets as it
        // opens finds 4.
        Game().Wallets().SetTicket(4);
        Hud().Popups().Open(kind, value, true);
    });
}

void ShowBusyHud() {
    Game().Wallets().SetMoney(12'340);
    Game().Wallets().SetJewel(27);
    Game().Wallets().SetToken(150);
    // The timer is set before OpenCleanerButton, so the button comes up with the charge already
    // running.
    Game().Boosts().Cur().cleanerChargeTimer = 154;
    Hud().priceDoubleEffect->SetActive(true);
    Hud().Cleaning().OpenCleanerButton(false);
    Hud().PhoneOrders().OpenPhoneOrderButton();
    Hud().OpenFocusGoalButton();
    Hud().ActiveGuide("Create_Coffee_Machine");
    // The gauge is a routine that goes on over several frames, so the HUD is given it to run and
    // this function returns at once.
    Hud().StartRoutine(Hud().Interstitials().ShowInterstitialGauge());
}

void ShowCleaner() {
    Game().Boosts().Cur().cleanerChargeTimer = 70;
    Hud().Cleaning().CleanerUIOpen();
}

void ShowAdObjects() {
    using enum BoostAreaType;
    // Each offer is set 1.6 to the right of the last and 2.8 lower in z. Counted from the player,
    // they stand at x -5.5, -3.9 and -2.3, and at z -2.5, -5.3 and -8.1, so none covers another.
    Vec3 place = Game().curPlayer->transform->Position() + Vec3(-5.5f, 0, -2.5f);
    for (const BoostAreaType type : {MoneyBoost, PlayerMoveSpeed, PlayerCapacity}) {
        const Ref<FloorOffer> offer = FloorOffers::Of(type).Nearest();
        offer->transform->SetPosition(place);
        offer->boostInfoText->SetText(type == MoneyBoost ? "+1.25K" : "180%");
        offer->gameObject->SetActive(true);
        place += Vec3(1.6f, 0, -2.8f);
    }
    BoostPopups& popups = Hud().Area<BoostPopups>();
    popups.PlayerMoveSpeedBoostReward(BoostState::BoostTime, 1);
    popups.foodEatSpeedBoostADButton->Show(false);
}

// The stage, once the offers that come by themselves at its opening have been put away.
void AwaitTheStage(GalleryRun& run) {
    // Both tests are needed, as the doors may still be moving when loading has ended. The second
    // that follows gives the offers time to open; an AllClose before they are up would leave them
    // to come over the view.
    run.RunUntil([] { return !Game().isLoading && !Singletons::transitionManager()->IsTransitioning(); });
    run.RunFor(1);
    Hud().Popups().AllClose();
}

// Puts the chef where he stands, without walking there.
void PutThePlayer(Vec3 place) {
    // The agent is switched off first so that it does not steer the chef away from the place he is
    // given. Nothing here switches it on again, so he stays put for the rest of the view.
    CurPlayer().thisAgent->SetEnabled(false);
    // The height passed in is dropped and he is set at y 0, so callers may give a point above the
    // floor, such as a collider's centre.
    CurPlayer().transform->SetPosition(WithY(place, 0));
}

// On a later stage, with no guide: a table's trash in hand at a grill, which gives him nothing for it.
void ShowTrashAtTheGrill(GalleryRun& run) {
    AwaitTheStage(run);
    const Ref<CoffeeMachine> grill = Game().Objects().zoneCoffeeMachines[0].at(0);
    CurPlayer().CreateItem(ItemType::EmptyCup);
    CurPlayer().CreateItem(ItemType::EmptyCup);
    // The middle of the collider's bounds puts him well inside them, and the second that follows
    // gives the contact time to have its effect.
    PutThePlayer(grill->GetComponent<Collider>()->WorldBounds().Center());
    run.RunFor(1);
}

// A guest's order before the counter, which the chef behind it shows through.
void ShowOrderOverTheChef(GalleryRun& run) {
    AwaitTheStage(run);
    // Flattening the camera's forward and turning it round gives the direction along the ground
    // towards the viewer. A camera that looks along (0, -0.7, 0.7) gives (0, 0, -1), so the
    // balloon stands 1.5 lower in z than the chef. The camera must not look straight down, as the
    // flattened vector would then have no length.
    const Vec3 nearer = -Normalized(WithY(Camera::Main()->transform->Forward(), 0));
    Balloons().ActiveOrderBalloon(CurPlayer().transform->Position() + nearer * 1.5f, "<sprite=1> 3", 1, 0);
    run.RunFor(0.5f);
}

// On Copper Kettle, what the counter's upgrade pad takes beside what is offered round it for an ad or for jewels: the
// pad's price, its offer of the grade, and the ride and the backpack on the floor.
void ShowPadOffers(GalleryRun& run, int jewels) {
    AwaitTheStage(run);
    // Set before ChangeADArea, so the pad makes its offer with this sum already in the wallet.
    Game().Wallets().SetJewel(jewels);
    const Vec3 counter = Game().Objects().zoneCounters[0].at(0)->transform->Position();
    Ref<UpgradePad> pad;
    // Finds the pad nearest to the first counter of zone 0. The first pad seen is taken as it
    // comes, and a later one replaces it only if it is strictly nearer, so a tie keeps the earlier
    // pad.
    for (const Ref<UpgradePad>& each : FindObjectsOfType<UpgradePad>())
        if (!pad || Distance(each->transform->Position(), counter) < Distance(pad->transform->Position(), counter))
            pad = each;
    // He stands 2.5 to the left as the camera sees it, which leaves the pad in view beside him.
    PutThePlayer(pad->transform->Position() - 2.5f * Normalized(WithY(Camera::Main()->transform->Right(), 0)));
    run.RunFor(0.5f);
    pad->ChangeADArea();
    for (const BoostAreaType type : {BoostAreaType::PlayerMoveSpeed, BoostAreaType::PlayerCapacity}) {
        const Ref<FloorOffer> offer = FloorOffers::Of(type).Nearest();
        // A stage may have no offer of this type on its floor; the view then goes on with what
        // there is.
        if (!offer) continue;
        offer->boostInfoText->SetText("180%");
        offer->gameObject->SetActive(true);
    }
    run.RunFor(1);
}

// The first restaurant's drive-through kitchen with its ride on offer, between the packing table and its upgrade, off
// the ways that the chef works and walks back to the till.
void ShowTheDriveThroughsRide(GalleryRun& run) {
    AwaitTheStage(run);
    Ref<FloorOffer> ride;
    // Looks through every group for the offer with the lowest z, which is how the drive-through's
    // one is told from the rest.
    for (const auto& group : Game().curStage->playerSpeedADBoostAreas)
        for (const auto& place : group.areas)
            if (!ride || place->transform->Position().z < ride->transform->Position().z) ride = place;
    // With no such offer on the stage, the view ends here and shows the stage as it is.
    if (!ride) return;
    PutThePlayer(ride->transform->Position() + Vec3(1.5f, 0, 1.5f));
    run.RunFor(0.5f);
    ride->boostInfoText->SetText("180%");
    ride->gameObject->SetActive(true);
    run.RunFor(1);
}

// The pointer beside the chef on Maple Diner, leading to the pad under the top bar.
void ShowTheGuidesPointer(GalleryRun& run) {
    AwaitTheStage(run);
    // The camera may still be held by a focus after the stage has opened, so the view waits until
    // it is let go.
    run.RunUntil([] { return !GameCamera().IsFocusing(); });
    run.RunFor(2);
}

}  // namespace

void RegisterHudGallery() {
    Gallery::AddView("hud/guide_pointer", ShowTheGuidesPointer).InGame(saves::StepsDone(8).OnStage(1).WithMoney(500));
    // A count of 0 reads as false and takes the plain name, while 5 takes the name for jewels, so
    // the two views stay apart. The count is captured by value because the loop's variable is gone
    // when the view runs.
    for (const int jewels : {0, 5})
        Gallery::AddView(jewels ? "hud/pad_offers_for_jewels" : "hud/pad_offers", [jewels](GalleryRun& run) {
            ShowPadOffers(run, jewels);
        }).InGame(saves::StepsDone(6).OnStage(6).WithoutGuide().WithMoney(0));
    Gallery::AddView("hud/drive_through_ride", ShowTheDriveThroughsRide).InGame(saves::AllBuilt().WithoutGuide());
    Gallery::AddView("hud/trash_at_the_grill", ShowTrashAtTheGrill)
        .InGame(saves::OpenForBusiness().WithoutGuide().OnStage(1));
    Gallery::AddView("hud/order_over_the_chef", ShowOrderOverTheChef)
        .InGame(saves::OpenForBusiness().WithoutGuide().OnStage(1));
    using enum ERewardType;
    // From here on the local AddView is used, which adds the prefix and the running time itself,
    // so these names are given without "hud/".
    AddView("busy", ShowBusyHud);
    AddView("settings", [] { Hud().OnClickSettingButton(); });
    AddView("offline", [] { Hud().OfflineReward().OfflineRewardUIOpen(2468); });
    AddView("cleaner", ShowCleaner);
    AddView("doors", [] { Singletons::transitionManager()->TransitionClose(); });
    AddView("event_doors", [] { Singletons::transitionManager()->TransitionClose(true); });
    AddView("reward", [] { RewardPopupManager::GetRewardOpen({Jewel}, {40}, true); });
    AddView("rewards", [] {
        // Types and amounts pair up by position: 1500 money, 40 jewels, 5 tokens, 10 for the speed
        // buff and 1 for no ads. Five rewards take up every slot that BuildGetReward makes.
        RewardPopupManager::GetRewardOpen({Money, Jewel, Token, PlayerSpeedBuff, NoAds}, {1500, 40, 5, 10, 1}, true);
    });
    AddView("skin_unlock", [] { RewardPopupManager::SkinUnlockOpen(20, true); });
    AddView("ad_objects", ShowAdObjects);
    AddView("money_ad", [] { Hud().Area<BoostPopups>().MoneyBoostUIOpen(2); });
    AddView("speed_ad", [] { Hud().Area<BoostPopups>().PlayerMoveSpeedBoostUIOpen(1); });
    AddView("capacity_ad", [] { Hud().Area<BoostPopups>().PlayerCapacityBoostUIOpen(); });
    AddView("ride_ad", [] { Hud().Area<BoostPopups>().SegwayADExperienceUIOpen(); });
    AddPopup("new_ability", EPopupView::GET_NEW_ABILITY);
    AddPopup("notice", EPopupView::INTERSTITIAL);
    AddPopup("tickets", EPopupView::TICKET_EXCHANGE);
    // The one popup here that is opened with a value of its own, 7; the others pass 0.
    AddPopup("tokens", EPopupView::TOKEN_CHANGE, 7);
    AddPopup("currency_reform", EPopupView::CURRENCY_REFORM);
    AddPopup("consent", EPopupView::BRIGHTDATA_PERMISSION);
    AddPopup("public_web_data", EPopupView::BRIGHTDATA_PUBLICWEBDATA);
    AddPopup("jewel_guide", EPopupView::JEWEL_GUIDE);
}
