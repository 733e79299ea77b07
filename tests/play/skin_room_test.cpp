/*
 * Plays the outfit screens from the player's side: a test launches a prepared save, opens the
 * fitting room or the shop's skin tab, taps real buttons and then checks the wallets, the owned
 * outfits, the save and what the chef wears. The two screens are popups found again through the
 * HUD at every use, so the helpers keep working after a relaunch. An outfit picked in a screen
 * reaches the chef only as that screen closes, so checks of the worn outfit come after the close.
 * Remote switches and screen size are set before the launch they are meant for.
 */
#include <fmt/format.h>

#include "app/user/user.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/text_label.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/entitlements.h"
#include "features/shop/in_app_product_registration.h"
#include "features/shop/skin/mirror_camera.h"
#include "features/shop/skin/model_turner.h"
#include "features/shop/skin/player_skin.h"
#include "features/shop/skin/skin_form.h"
#include "features/shop/skin/skin_purchase.h"
#include "features/shop/skin/skin_room_form.h"
#include "features/shop/skin/skin_room_view.h"
#include "features/shop/skin/skin_view.h"
#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_object_lists.h"
#include "platform/desktop/ads/ad_strip.h"
#include "save/instance_save_data.h"
#include "save/save_keeper.h"
#include "services/ads/dis_manager.h"
#include "statics/locale.h"
#include "statics/shop/skin.h"
#include "statics/store/data_base.h"
#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/cafe_opening.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"
#include "world/zones/door_create_area.h"
#include "world/zones/skin_room_area.h"
#include "world/zones/table_area.h"

namespace {

// Outfits of the shipped table, by the way they are had.
constexpr int MONEY_OUTFIT = 11, AD_OUTFIT = 12, JEWEL_OUTFIT = 13, TWO_PERKS_OUTFIT = 14, VIP_OUTFIT = 15,
              STAFF_OUTFIT = 31, SHORT_AD_OUTFIT = 32;

// Fixture over Play's game driver. Helpers fetch the live views instead of keeping them in fields,
// since a relaunch or a reopened popup could leave a kept reference stale.
class SkinRoomPlay : public Play {
protected:
    // Runs as the fixture is built, so the staff choice is in place before the body of a test
    // calls Begin.
    SkinRoomPlay() { game.PlayShippedStaff(); }

    void Begin(PreparedSave save = saves::AllBuilt()) { game.Launch(save); }

    static Ref<SkinRoomView> Room() { return Hud().Popups().ViewOf<SkinRoomView>(EPopupView::SKINROOM); }
    static Ref<SkinView> Tab() { return Hud().Popups().ViewOf<SkinView>(EPopupView::SKIN); }
    // Dereferences the lookup without a check, so the id must be one that the shipped table holds.
    static const Statics::Skin& Row(int id) { return *Statics::DataBase::Get<Statics::Skin>(id); }
    // Gives an index, not an id. Unlock, HasSkin and the cell lookups take ids, while the model,
    // ChangeSkin and this one speak in indices, so comparisons go through Row(id).Index().
    static int Worn() { return CurPlayer().playerSkin->CurrentIndex(); }
    // Reads the bonus that comes with owning the outfit, kept apart from abilityData, which the
    // worn outfit variant is checked against. An outfit without that bonus counts as 0, so callers
    // can add up any mix of them.
    static float Perk(int id, ESkinAbilityType type) {
        const float* value = Row(id).unlockAbilityData.Find(type);
        return value ? *value : 0;
    }

    // From the HUD, behind the doors, as a player opens it.
    void OpenFromHud(EPopupView kind) {
        // The button need not be up right after a launch, and a tap before it shows would have
        // nothing to land on.
        game.RunUntil([] { return Hud().Screens().skinButton->IsShown(); });
        game.Tap(Hud().Screens().skinButton->button);
        // Being active is not enough: the popup can already be active while the doors still move,
        // so the transition has to end before a test taps inside.
        game.RunUntil([kind] {
            return Hud().Popups().IsActiveType(kind) && !Singletons::transitionManager()->IsTransitioning();
        });
    }

    // Finds the room's cell by outfit id, as the list is not in id order: the VIP outfit stands
    // first. Throwing ends the test at once instead of handing a null cell to the next tap.
    static Ref<SkinRoomForm> Cell(int id) {
        for (const Ref<SkinRoomForm>& cell : Room()->SkinList())
            if (cell->Data()->id == id) return cell;
        throw std::logic_error("no cell of that outfit");
    }
    // The same search over the shop tab's list, whose cells are of another type and carry their
    // own buy buttons.
    static Ref<SkinForm> TabCell(int id) {
        for (const Ref<SkinForm>& cell : Tab()->SkinList())
            if (cell->Data()->id == id) return cell;
        throw std::logic_error("no cell of that outfit");
    }

    // Selects an outfit as a finger would: scrolls its line into view, lets a frame place the
    // cells there, then taps. A failed assertion here leaves only this helper, and the calling
    // test goes on.
    void LookAt(int id) {
        Room()->scrSkin->SetVerticalNormalizedPosition(Room()->ScrollPosition(Cell(id)->menuIndex));
        game.Step();
        game.Tap(Cell(id)->btnSelect);
        ASSERT_EQ(Room()->Previewed(), Cell(id));
    }
};

TEST_F(SkinRoomPlay, TheRoomOpensFromItsButtonAndPutsTheOutfitOnOnlyAsItCloses) {
    Begin();
    Skins().Unlock(MONEY_OUTFIT, true);
    // Taken after the unlock and before the room opens, to show later that neither looking nor
    // equipping changes the chef himself.
    const int before = Worn();
    OpenFromHud(EPopupView::SKINROOM);
    EXPECT_TRUE(game.Shows("Fitting room"));
    // The figure dances on a stage filmed as a mirror shows it.
    const auto isPlaying = [](std::initializer_list<AnimId> states) {
        // Reads the animator at each call, so the one lambda serves both the dance and the change
        // of clothes.
        return std::ranges::find(states, Room()->aniModel->CurrentState()) != states.end();
    };
    EXPECT_TRUE(isPlaying({"Dance_1", "Dance_2", "Dance_3"}));
    EXPECT_TRUE(Room()->GetComponentInChildren<MirrorCamera>());

    LookAt(MONEY_OUTFIT);
    // The room's own figure wears the outfit as soon as it is looked at, before any button is
    // pressed.
    EXPECT_EQ(Room()->formModel->CurrentIndex(), Row(MONEY_OUTFIT).Index());
    // Equipping settles the choice within the room: the figure plays its change and the selected
    // mark takes the button's place, yet the chef keeps his old outfit until the close below.
    game.Tap(Room()->btnEquip);
    EXPECT_TRUE(isPlaying({"ChangeCloth_CafeOpen", "NoneChangeCloth_CafeOpen"}));
    EXPECT_TRUE(Room()->objSelect->ActiveSelf());
    EXPECT_FALSE(Room()->btnEquip->gameObject->ActiveSelf());
    EXPECT_EQ(Worn(), before);

    game.Tap(Room()->btnClose);
    EXPECT_FALSE(Hud().Popups().IsActiveType(EPopupView::SKINROOM));
    EXPECT_EQ(Worn(), Row(MONEY_OUTFIT).Index());
    // A second start from the save shows that the close stored the choice and did not only dress
    // the running chef.
    game.Relaunch();
    EXPECT_EQ(Worn(), Row(MONEY_OUTFIT).Index());
}

// A person taps the button as soon as it catches his eye, as while the camera visits the pad that a purchase has just
// put on sale, and here the first guests that it introduces after it: the tap is not lost, and the room opens once the
// camera is back with him.
TEST_F(SkinRoomPlay, ATapOnTheButtonWhileTheCameraIsAwayOpensTheRoomOnceItIsBack) {
    Begin();
    // Waits for a quiet moment with no camera visit under way, so that the visit started next is
    // the one the tap falls into.
    game.RunUntil([] {
        return Hud().Screens().skinButton->IsShown() && Common::Helper::ShowEnable() && !GameCamera().IsFocusing();
    });
    // Any place away from the player will do; the first table area is simply one that this save
    // has.
    GameCamera().Focus(Game().Objects().zoneTableAreas[0].at(0)->transform, {.focusTime = 1.5f});
    // The tap has to come while the camera is moving. Sent before that, it would be an ordinary
    // tap and the test would show nothing.
    game.RunUntil([] { return GameCamera().IsLerp(); }, 5);
    game.Tap(Hud().Screens().skinButton->button);
    // The wait has to outlast the rest of the visit and the way back, as the room is expected only
    // then.
    EXPECT_TRUE(game.Eventually([] { return Hud().Popups().IsActiveType(EPopupView::SKINROOM); }, 15));
}

TEST_F(SkinRoomPlay, EachPriceUnlocksItsOutfitAndAShortPurseOpensTheJewelOfferInstead) {
    Begin();
    // One jewel short and exactly enough money: the first purchase must empty the purse to 0, and
    // the second must be refused by the smallest possible gap.
    Game().Wallets().SetJewel(Row(JEWEL_OUTFIT).cost_value - 1);
    Game().Wallets().SetMoney(Row(MONEY_OUTFIT).cost_value);
    OpenFromHud(EPopupView::SKINROOM);

    LookAt(MONEY_OUTFIT);
    game.Tap(Room()->btnCost);
    EXPECT_TRUE(Skins().HasSkin(MONEY_OUTFIT));
    EXPECT_EQ(Game().Wallets().MainMoney(), 0);
    EXPECT_TRUE(Room()->objSelect->ActiveSelf());
    EXPECT_FALSE(Room()->objButtons->ActiveSelf());
    // The unlock popup comes up over the room after a purchase and has to be closed before the
    // next cell can be tapped.
    game.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::SKIN_UNLOCK); });
    game.Tap("SkinUnlockPopup/Close");

    LookAt(JEWEL_OUTFIT);
    game.Tap(Room()->btnCost);
    EXPECT_FALSE(Skins().HasSkin(JEWEL_OUTFIT));
    // The refused purchase brings the jewel offer. Closing it leaves the same outfit looked at, so
    // the cost button can be tapped again without another LookAt.
    game.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::JEWEL25); });
    Hud().Popups().Close(EPopupView::JEWEL25);
    // Brings the purse to exactly the price, so the repeated tap succeeds and leaves 0.
    Game().Wallets().AddJewel(1);
    game.Tap(Room()->btnCost);
    EXPECT_TRUE(Skins().HasSkin(JEWEL_OUTFIT));
    EXPECT_EQ(Game().Wallets().Jewel(), 0);
}

TEST_F(SkinRoomPlay, AnAdGatedOutfitCountsItsAdsAcrossARelaunchAndSellsTheRestForJewels) {
    // Six jewels are what the outfit costs once one of its three ads has been watched, so the
    // purchase after the relaunch ends at 0.
    Begin(saves::AllBuilt().WithJewels(6));
    OpenFromHud(EPopupView::SKINROOM);
    LookAt(AD_OUTFIT);
    EXPECT_EQ(Room()->txtRv->Text(), "0/3");
    game.Tap(Room()->btnRv);
    game.WatchAd();
    // The room blocks input around an ad. The count and the jewel price are read only after it
    // lets go.
    game.RunUntil([] { return !Room()->IsBlocked(); });
    EXPECT_EQ(Room()->txtRv->Text(), "1/3");
    EXPECT_EQ(Room()->btnJewel->NeedValue(), 6);
    EXPECT_FALSE(Skins().HasSkin(AD_OUTFIT));

    // The watched ad has to survive in the save: the label must still read 1/3 in the new run, not
    // 0/3.
    game.Relaunch();
    OpenFromHud(EPopupView::SKINROOM);
    LookAt(AD_OUTFIT);
    EXPECT_EQ(Room()->txtRv->Text(), "1/3");
    game.Tap(Room()->btnJewel);
    EXPECT_TRUE(Skins().HasSkin(AD_OUTFIT));
    EXPECT_EQ(Game().Wallets().Jewel(), 0);
    // The count is dropped from the save once the outfit is owned, even though jewels paid for the
    // rest and the ads never reached 3.
    EXPECT_FALSE(Game().Saves().skinRvCount.ContainsKey(AD_OUTFIT));
}

TEST_F(SkinRoomPlay, TheLastAdUnlocksTheOutfitAndTheRoomPutsItOn) {
    Begin();
    OpenFromHud(EPopupView::SKINROOM);
    LookAt(SHORT_AD_OUTFIT);
    // Watches as many ads as the table asks for, so the last pass is the one that unlocks. Each
    // pass waits out the block, or the next tap would be lost.
    for (int ad = 0; ad < Row(SHORT_AD_OUTFIT).cost_rv; ++ad) {
        game.Tap(Room()->btnRv);
        game.WatchAd();
        game.RunUntil([] { return !Room()->IsBlocked(); });
    }
    EXPECT_TRUE(Skins().HasSkin(SHORT_AD_OUTFIT));
    EXPECT_FALSE(Game().Saves().skinRvCount.ContainsKey(SHORT_AD_OUTFIT));
    // Nobody tapped the equip button: the last ad itself makes the outfit the room's choice, and
    // closing the room then dresses the chef in it.
    EXPECT_EQ(Room()->CurSkin(), Cell(SHORT_AD_OUTFIT));
    game.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::SKIN_UNLOCK); });
    game.Tap("SkinUnlockPopup/Close");
    game.Tap(Room()->btnClose);
    EXPECT_EQ(Worn(), Row(SHORT_AD_OUTFIT).Index());
}

// Under the stage a long name, as some languages give, still stops short of the note with the outfit's bonuses.
TEST_F(SkinRoomPlay, TheNameOfTheOutfitLookedAtStopsShortOfItsBonuses) {
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Begin();
    OpenFromHud(EPopupView::SKINROOM);
    LookAt(JEWEL_OUTFIT);
    // Compares the drawn rectangles on the screen, so it holds for wherever the layout puts the
    // name and the note.
    EXPECT_FALSE(OnScreen(Room()->txtSkinName->gameObject).Overlaps(OnScreen(Room()->objNote)));
}

TEST_F(SkinRoomPlay, AnOutfitsConditionShowsWhileItIsLockedAndGoesOnceItIsOwned) {
    constexpr int THIRD_UNIFORM = 3, SECOND_STAR_FUND_OUTFIT = 20;
    Begin();
    OpenFromHud(EPopupView::SKINROOM);
    for (const auto& [id, condition] : {std::pair{THIRD_UNIFORM, "Open restaurant 3"},
                                        std::pair{SECOND_STAR_FUND_OUTFIT, "Star Fund of restaurant 2"}}) {
        SCOPED_TRACE(id);
        // A save that already owned the outfit would hide the condition for the wrong reason.
        ASSERT_FALSE(Skins().HasSkin(id));
        LookAt(id);
        EXPECT_TRUE(Room()->objCondition->ActiveInHierarchy());
        EXPECT_EQ(Room()->txtCondition->Text(), condition);

        // This unlock goes past the room's own buttons, so the room is told to refresh before the
        // outfit is looked at again.
        Skins().Unlock(id, true);
        Room()->UpdateAll();
        LookAt(id);
        EXPECT_FALSE(Room()->objCondition->ActiveInHierarchy());
    }
}

TEST_F(SkinRoomPlay, TheVipOutfitLeadsToTheShopsPlansAndTheRoomComesBackAfterIt) {
    Begin();
    OpenFromHud(EPopupView::SKINROOM);
    LookAt(VIP_OUTFIT);
    // The usual price buttons are hidden for this outfit; the shop button is the way to it.
    EXPECT_FALSE(Room()->objButtons->ActiveSelf());
    game.Tap(Room()->btnShop);
    game.RunUntil([] { return Hud().Store().IsOpen(); });
    // The room steps aside while the store is open, and it returns without a tap on its own button
    // once the store closes.
    EXPECT_FALSE(Hud().Popups().IsActiveType(EPopupView::SKINROOM));
    game.Tap(Hud().Store().closeButton);
    game.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::SKINROOM); });
}

TEST_F(SkinRoomPlay, TheTutorialPointsAtTheFreeOutfitThenAtItsButtonAndEndsWhenItIsTaken) {
    Begin(saves::AllBuilt().WithTutorial(ETutorialType::SkinRoom));
    OpenFromHud(EPopupView::SKINROOM);
    const Ref<SkinRoomForm> free = Room()->TutorialSkinRoomForm();
    ASSERT_TRUE(free);
    // FREE_SKIN_ID is compared with an index here, while HasSkin further down takes an id and so
    // gets FREE_SKIN_ID + 1.
    EXPECT_EQ(free->Data()->Index(), SkinRoomView::FREE_SKIN_ID);
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::SkinRoom); });
    game.Step(2);
    ASSERT_TRUE(game.TutorialTap());

    game.Tap(free->btnSelect);
    ASSERT_EQ(Room()->Previewed(), free);
    EXPECT_TRUE(Room()->btnFree->gameObject->ActiveSelf());
    EXPECT_FALSE(Room()->objButtons->ActiveSelf());
    // The tutorial lifts the free button out of its place to show it above the dim. Its parent
    // then differs from that of the selected mark, its usual neighbour, which tells that the
    // second step has begun.
    game.RunUntil([] { return Room()->btnFree->transform->Parent() != Room()->objSelect->transform->Parent(); });

    game.Tap(Room()->btnFree);
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::SkinRoom); });
    EXPECT_TRUE(Skins().HasSkin(SkinRoomView::FREE_SKIN_ID + 1));
    EXPECT_FALSE(Room()->btnFree->gameObject->ActiveSelf());
    // The lifted button has to be put back among its neighbours, or it would stay outside the
    // room's layout after the tutorial.
    EXPECT_EQ(Room()->btnFree->transform->Parent(), Room()->objSelect->transform->Parent());
    // With the free outfit taken there is no cell left for the tutorial to point at, so the lookup
    // comes back empty.
    EXPECT_FALSE(Room()->TutorialSkinRoomForm());
}

// The tutorial points at the room's own outfit and button. A player who walks off the fitting room's mat while it
// plays closes the room, and the tutorial goes with it: left to come back by itself, it lifted the outfit's card out of
// the closed room over the world, and the chef could not walk. Back on the mat, it runs again from the free outfit.
TEST_F(SkinRoomPlay, WalkedOffTheMatTheTutorialGoesWithTheRoomAndComesBackWithIt) {
    constexpr float PLAY_AFTER = 30;
    Begin(saves::AllBuilt().WithTutorial(ETutorialType::SkinRoom));
    DISManager::Stop();
    const Ref<SkinRoomArea> mat = game.Find<SkinRoomArea>();
    const auto isRoomUp = [] { return Hud().Popups().IsActiveType(EPopupView::SKINROOM); };
    // One visit to the mat: wait for the room and its tutorial, check that it starts at index 0,
    // then steer away. The assertions leave only the lambda, so a failed first visit does not stop
    // the second.
    const auto walkOnAndOff = [&] {
        game.StandOn(mat);
        game.RunUntil([&] { return TutorialManager::IsPlayingType(ETutorialType::SkinRoom) && isRoomUp(); });
        game.Step(2);
        ASSERT_TRUE(game.TutorialTap()) << "it points at nothing";
        EXPECT_EQ(TutorialManager::GetIndex(ETutorialType::SkinRoom), 0) << "it did not run from the free outfit";
        // The drag starts at the middle of the width and 0.3 of the height, then moves 80 down,
        // which steers the chef off the mat for 1.5 seconds.
        const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.3f);
        game.FingerDown(thumb);
        game.FingerMove(thumb + Vec2(0, -80));
        game.RunFor(1.5f);
        game.FingerUp();
        ASSERT_FALSE(isRoomUp()) << "the room stayed as he walked off its mat";
    };
    walkOnAndOff();
    // The second visit matters most: index 0 again proves that the tutorial was reset, not resumed
    // where the first visit left it.
    walkOnAndOff();
    // Checks every frame for 30 seconds of play, since the tutorial could come back late. It fails
    // only when the tutorial plays and the chef cannot steer.
    for (float played = 0; played < PLAY_AFTER; played += game.frameSeconds) {
        game.Step();
        ASSERT_FALSE(TutorialManager::IsPlayingType(ETutorialType::SkinRoom) && !GameDriver::CanSteer())
            << fmt::format("{:.1f} s after he walked off, the tutorial holds the chef without its room", played);
    }
}

// A room closed before its tutorial's first step could show takes the tutorial with it: opened as it was built while
// two level views stood reserved, which hold every step back, and closed, its step came by itself once the views had
// gone and the player had had some play, over the world, pointing at an outfit in no room, and nothing the player could
// tap let him past its dim. The next time the room opens, the tutorial begins there.
TEST_F(SkinRoomPlay, ARoomClosedBeforeItsTutorialShowsTakesTheTutorialWithIt) {
    Begin(saves::StepsDone(12).WithoutGuide().WithTutorial(ETutorialType::SkinRoom));
    // Gives just the experience missing to the next level, twice, so two level views are queued.
    // With 100 needed and 30 held it would give 70. The record is read anew in each pass because
    // the level has changed.
    for (int level = 0; level < 2; ++level) {
        const InstanceSaveData& record = Game().CurInstanceData();
        StarLevelHelper::AcquireExp(StarLevelHelper::GetNeedExp(0, record.stageStarLevel) - record.stageStarExp, {});
        game.Step();
    }
    ASSERT_GT(StarLevelManager::GetReservedViewCount(), 1);
    Hud().Screens().SkinShopOpenNoTransition(true);
    // A few frames in which the tutorial could start if the reserved views did not hold it back.
    game.Step(3);
    ASSERT_FALSE(TutorialManager::IsPlaying()) << "the views held no step back";
    Hud().Screens().SkinShopCloseNoTransition();
    // Waits three times the play that is needed before a screen comes by itself, in half-second
    // steps, closing the level views as they open. Closing them removes what held the tutorial
    // back, so it has every chance to come wrongly.
    for (float waited = 0; waited < 3 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF; waited += 0.5f) {
        game.RunFor(0.5f);
        if (StarLevelManager::IsOpenView() && game.CanTap("StarLevelUpView/Close")) game.Tap("StarLevelUpView/Close");
        ASSERT_FALSE(TutorialManager::IsPlaying()) << "it came " << waited << " s later with no room to lead through";
    }
    // If a view were still reserved, the silence during the wait would prove nothing.
    ASSERT_EQ(StarLevelManager::GetReservedViewCount(), 0);
    Hud().Screens().SkinShopOpenNoTransition(true);
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::SkinRoom); });
    EXPECT_TRUE(Hud().Popups().IsActiveType(EPopupView::SKINROOM));
}

TEST_F(SkinRoomPlay, OpenedWithTheFreeOutfitOwnedTheTutorialEndsAtOnce) {
    Begin(saves::AllBuilt().WithTutorial(ETutorialType::SkinRoom));
    // Owned before the room opens, so the tutorial has no outfit to point at and has to complete
    // rather than wait.
    Skins().Unlock(SkinRoomView::FREE_SKIN_ID + 1, true);
    OpenFromHud(EPopupView::SKINROOM);
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::SkinRoom); });
    EXPECT_FALSE(TutorialManager::IsPlaying());
}

TEST_F(SkinRoomPlay, EveryOwnedOutfitAddsToThePlayersAndTheStaffsAbilitiesAndTheTotalsAreListed) {
    Begin();
    // Both speeds are noted before any unlock, as the later checks measure growth from them.
    const float speed = CurPlayer().MoveSpeed(), staffSpeed = Game().curStage->WorkerMoveSpeed();
    float playerBonus = 0, staffBonus = 0;
    // Adds up what the table promises for three outfits, none of which is put on, so any gain
    // comes from owning them.
    for (const int id : {MONEY_OUTFIT, JEWEL_OUTFIT, STAFF_OUTFIT}) {
        Skins().Unlock(id, true);
        playerBonus += Perk(id, ESkinAbilityType::PlayerSpeedUp);
        staffBonus += Perk(id, ESkinAbilityType::StaffSpeedUp);
    }
    // If the table gave none of these bonuses, the sums would be 0 and the comparison of totals
    // would pass without showing anything.
    ASSERT_GT(playerBonus, 0);
    ASSERT_GT(staffBonus, 0);
    EXPECT_FLOAT_EQ(Skins().Bonus(ESkinAbilityType::PlayerSpeedUp), playerBonus);
    EXPECT_GT(CurPlayer().MoveSpeed(), speed);
    // The staff bonus is added to the speed as it stands, so the sum is exact; the player's speed
    // is only required to grow.
    EXPECT_FLOAT_EQ(Game().curStage->WorkerMoveSpeed(), staffSpeed + staffBonus);

    OpenFromHud(EPopupView::SKINROOM);
    ASSERT_TRUE(Room()->objAbilityButton->ActiveSelf());
    game.Tap(Room()->btnAbility);
    game.RunFor(0.5f);
    std::vector<std::string> rows;
    // Inactive children are skipped, so only the rows that the player sees are compared, in their
    // order on the screen.
    for (int i = 0; i < Room()->rtAbilityPopupContent->ChildCount(); ++i)
        if (const Ref<Transform> row = Room()->rtAbilityPopupContent->GetChild(i); row->gameObject->ActiveSelf())
            rows.push_back(row->GetComponent<TotalAbilitySlot>()->txtAbilityName->Text());
    // One of them brings a member of staff, who is listed last.
    EXPECT_EQ(rows, (std::vector<std::string>{"Your speed", "Your capacity", "Staff speed", "Staff capacity",
                                              "Food price", "Box price", "Machine speed", "Extra staff"}));
    game.Tap(Room()->btnAbilityClose);
    game.RunFor(0.5f);
    EXPECT_FALSE(Room()->objAbilityPopup->ActiveSelf());
}

TEST_F(SkinRoomPlay, UnderTheWornOutfitVariantOnlyTheWornOutfitCountsAndItsBonusesShareTheNote) {
    game.SetRemoteConfig(R"({"AB_SKIN_UI": "1"})");
    Begin();
    Skins().Unlock(TWO_PERKS_OUTFIT, true);
    // Owned but not worn, the outfit gives nothing under this variant.
    EXPECT_EQ(Skins().Bonus(ESkinAbilityType::SinglePriceUp), 0);
    OpenFromHud(EPopupView::SKINROOM);
    EXPECT_FALSE(Room()->objAbilityButton->ActiveSelf());
    LookAt(TWO_PERKS_OUTFIT);
    // The outfit has two bonuses, so two lines show, each title narrowed to 175 to share the note,
    // and the third line stays hidden.
    for (int line = 0; line < 2; ++line) {
        EXPECT_TRUE(Room()->objAbliltyLine[line]->ActiveSelf());
        EXPECT_FLOAT_EQ(Room()->txtAbliltyTitle[line]->transform.As<RectTransform>()->Size().x, 175);
    }
    EXPECT_FALSE(Room()->objAbliltyLine[2]->ActiveSelf());
    game.Tap(Room()->btnEquip);
    game.Tap(Room()->btnClose);
    // The bonus counts only after the close, which is when the chef puts the outfit on, and it is
    // read from abilityData, not from the bonuses for owning.
    EXPECT_EQ(Skins().Bonus(ESkinAbilityType::SinglePriceUp),
              Row(TWO_PERKS_OUTFIT).abilityData.At(ESkinAbilityType::SinglePriceUp));
}

TEST_F(SkinRoomPlay, EachStagesUniformIsItsOwnAndNotThePrizeOfItsRewardTrack) {
    Begin();
    // Stages count from 0, and so does cost_stage. A uniform is reached through ApplyIndex, which
    // gives an index for GetSkinData.
    for (int stage = 0; stage < Game().stageManager->StageCount(); ++stage) {
        const Statics::Skin* uniform = Skins().GetSkinData(Skins().ApplyIndex(stage));
        ASSERT_TRUE(uniform) << stage;
        EXPECT_EQ(uniform->cost_stage, stage);
        EXPECT_FALSE(uniform->battle_path) << stage;
    }
}

// A restaurant's uniform takes the place of another one's as it opens, and of nothing that the player chose: neither an
// outfit bought in the room nor the one that the reward track's top lane brings. A word says when the clothes change.
TEST_F(SkinRoomPlay, ARestaurantPutsItsUniformOnOnlyInPlaceOfAnotherUniformAsItOpens) {
    constexpr int FIRST_UNIFORM = 1, SECOND_UNIFORM = 2, FIRST_TRACK_OUTFIT = 19;
    // Pairs of the outfit worn before the opening and the one expected after it. Only the first
    // pair changes, from one uniform to the next.
    for (const auto& [worn, after] : std::vector<std::pair<int, int>>{
             {FIRST_UNIFORM, SECOND_UNIFORM}, {MONEY_OUTFIT, MONEY_OUTFIT}, {FIRST_TRACK_OUTFIT, FIRST_TRACK_OUTFIT}}) {
        SCOPED_TRACE(worn);
        // Each on a new game of its own.
        GameDriver fresh;
        fresh.PlayShippedStaff();
        // The second stage with some money and its door still to be built. The two tutorials are
        // marked as done before play starts.
        fresh.Launch([] {
            saves::NewGame().OnStage(1).WithMoney(1000)();
            for (const ETutorialType seen : {ETutorialType::Roulette, ETutorialType::SalesChallenge})
                TutorialManager::SetCompleteTutorial(seen, true);
        });
        ASSERT_TRUE(Row(FIRST_TRACK_OUTFIT).battle_path);
        if (worn == FIRST_TRACK_OUTFIT) {
            // The lane is bought, which puts its outfit on.
            fresh.RunUntil([] { return Game().Purchases().isEndRestore; }, 5);
            // Applies the product directly, without a store dialogue, once restoring purchases has
            // ended. The bot then leaves whatever screens the purchase brought up.
            InAppProductRegistration::ApplyProduct(EProductName::s7battlepasst2);
            Bot(fresh).LeaveScreens();
        } else {
            // Unlock takes the id and ChangeSkin the index of the same outfit.
            Skins().Unlock(worn, true);
            Skins().ChangeSkin(Row(worn).Index());
        }
        ASSERT_EQ(Worn(), Row(worn).Index());
        const Ref<DoorCreateArea> door = fresh.Find<DoorCreateArea>();
        ASSERT_FALSE(door->IsBuilt());
        fresh.StandOn(door);
        // Out of the opening in other clothes, the chef could not tell which one was he.
        bool isSaid = false;
        // The condition also keeps watch for the toast at each check and remembers it, because the
        // message may be gone by the time the door is built and the opening scene has ended.
        fresh.RunUntil([&] {
            const Ref<SimpleToastMessageItemView> toast = fresh.Find<SimpleToastMessageItemView>();
            isSaid = isSaid || (toast && toast->gameObject->ActiveInHierarchy() &&
                                toast->tmpMessage->Text() == Statics::ExtensionMethod::Locale("NEW_SKIN"));
            return door->IsBuilt() && !CafeOpening::IsPlaying();
        });
        // For 1 to 2 the message is due; for 11 to 11 and 19 to 19 it must not appear.
        EXPECT_EQ(isSaid, worn != after) << "a change of clothes is said so, and only that";
        EXPECT_EQ(Worn(), Row(after).Index());
        // The stored choice has to agree with the chef's clothes, not only the model on the stage.
        EXPECT_EQ(Skins().selectedSkinIndex, Row(after).Index());
    }
}

TEST_F(SkinRoomPlay, TheRoomListsEveryOutfitInLinesOfFourAndScrollsToAnyOfThem) {
    // Under the collection the junior pack's offer comes up over, or ahead of, what this test opens and taps.
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Begin();
    OpenFromHud(EPopupView::SKINROOM);
    const int count = static_cast<int>(Room()->SkinList().size());
    EXPECT_EQ(count, std::ssize(Statics::Skin::Data()));
    EXPECT_EQ(Room()->SkinList().front()->Data()->id, VIP_OUTFIT);
    // Rounds up, so a line that is not full still counts: 32 outfits make 8 lines and 33 make 9.
    const int lines = (count + 3) / 4;
    for (const auto& [index, position] :
         std::vector<std::pair<int, float>>{{0, 1}, {3, 1}, {count, 1}, {20, 1 - 4.f / (lines - 2)}})
        EXPECT_FLOAT_EQ(Room()->ScrollPosition(index), position) << index;

    // Without ads there is no banner to keep clear of.
    const auto height = [] { return Room()->scrSkin->transform.As<RectTransform>()->Size().y; };
    // Measured while the banner is on. The ads are then switched off with the room closed, and the
    // list must be taller by the difference of the two bottom heights when it opens again.
    const float withBanner = height();
    game.Tap(Room()->btnClose);
    User::SetNoAds(true);
    OpenFromHud(EPopupView::SKINROOM);
    EXPECT_FLOAT_EQ(height() - withBanner, SkinRoomView::BOTTOM_HEIGHT - SkinRoomView::BOTTOM_HEIGHT_WITHOUT_BANNER);
}

// Scrolled to its end, the list shows its last line whole, with no more room under it than over its first.
TEST_F(SkinRoomPlay, TheListEndsWithTheRoomItStartsWithAtEveryShape) {
    // Each shape gets its own launch and a quit at the end, so a layout from the previous shape
    // cannot carry over.
    for (const glm::ivec2& size : PHONE_SHAPES) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.screenSize = size;
        game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
        Begin();
        OpenFromHud(EPopupView::SKINROOM);
        const Rect viewport = OnScreen(Room()->scrSkin->viewport->gameObject);
        // The gap over the first cell is taken before scrolling, as the list opens at its top. The
        // gap under the last cell is taken at position 0, the end, after two frames for the layout
        // to follow.
        const float above = viewport.Max().y - OnScreen(Room()->SkinList().front()->gameObject).Max().y;
        Room()->scrSkin->SetVerticalNormalizedPosition(0);
        game.Step(2);
        const float below = OnScreen(Room()->SkinList().back()->gameObject).Min().y - viewport.Min().y;
        EXPECT_GT(above, 0);
        EXPECT_NEAR(below, above, 1);
        game.Quit();
    }
}

// The banner shows over the tab's foot: its row stands above the strip and the stage, shrunk, above the row, until ads
// are bought away and the row goes down to the foot.
TEST_F(SkinRoomPlay, TheShopTabLeavesTheBannerItsStripWhileAdsAreOn) {
    for (const glm::ivec2& size : PHONE_SHAPES) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.screenSize = size;
        // Under the collection the junior pack's offer comes up over the button while the banner loads.
        game.SetRemoteConfig(R"({"AB_SKIN_UI": "0", "AB_DRAW": "0"})");
        Begin();
        // The strip must exist before its rectangle can be compared with the tab's.
        game.RunUntil([] { return static_cast<bool>(FindObjectOfType<AdStrip>()); }, 5);
        const Ref<AdStrip> banner = game.Find<AdStrip>();
        AwaitCalm();
        OpenFromHud(EPopupView::SKIN);
        const auto row = [] { return OnScreen(Tab()->scrSkin->gameObject); };
        const auto stage = [] { return OnScreen(Tab()->trgRotate->gameObject); };
        EXPECT_TRUE(game.CanTap(banner->frame->GetChild(0)->gameObject)) << "the tab covers the banner";
        // Heights grow upwards: the row's lower edge must not go under the banner's upper edge.
        // One unit is allowed for rounding, here and between stage and row.
        EXPECT_GE(row().Min().y, OnScreen(banner->frame->gameObject).Max().y - 1);
        EXPECT_GE(stage().Min().y, row().Max().y - 1) << "the stage runs into the row";
        const float withBanner = row().Min().y;

        game.Tap(Tab()->btnClose);
        game.RunUntil([] { return !Hud().Popups().IsActiveType(EPopupView::SKIN); }, 3);
        // Set while the tab is closed, so the next opening lays it out without the strip.
        User::SetNoAds(true);
        AwaitCalm();
        OpenFromHud(EPopupView::SKIN);
        // A clear drop of more than 20 is asked for, so a rounding difference cannot pass as the
        // row moving down to the foot.
        EXPECT_LT(row().Min().y, withBanner - 20) << "the strip stays empty";
        EXPECT_GE(stage().Min().y, row().Max().y - 1);
        game.Quit();
    }
}

TEST_F(SkinRoomPlay, TheShopTabSnapsToACellAndSellsEachOutfitFromItsOwnCell) {
    game.SetRemoteConfig(R"({"AB_SKIN_UI": "0"})");
    Begin(saves::AllBuilt().WithJewels(9));
    Skins().Unlock(MONEY_OUTFIT, true);
    OpenFromHud(EPopupView::SKIN);
    EXPECT_EQ(Tab()->SkinList().size(), Statics::Skin::Data().size());

    // Leaves the row at an arbitrary place with some speed left, as after a flick. Half a second
    // later it must rest exactly at the position of the cell it previews.
    Tab()->scrSkin->SetHorizontalNormalizedPosition(0.47f);
    Tab()->scrSkin->velocity = {150, 0};
    game.RunFor(0.5f);
    const int snapped = Tab()->CurPreview();
    EXPECT_FLOAT_EQ(Tab()->scrSkin->HorizontalNormalizedPosition(), Tab()->ScrollPosition(snapped));

    const Ref<SkinForm> ad = TabCell(AD_OUTFIT);
    // Scrolls to the neighbour first, so that the tap on the ad outfit's cell has to move the
    // preview to it.
    Tab()->ScrollTo(ad->menuIndex - 1);
    game.Step();
    game.Tap(ad->btnSelect);
    game.RunFor(0.2f);
    EXPECT_EQ(Tab()->CurPreview(), ad->menuIndex);
    // Looking at a cell does not choose it; the outfit becomes the current one only once it is
    // bought below.
    EXPECT_NE(Tab()->CurSkin(), ad);
    game.Tap(ad->btnRv);
    game.WatchAd();
    game.RunUntil([] { return !Tab()->IsBlocked(); });
    EXPECT_EQ(ad->txtRv->Text(), "1/3");
    EXPECT_EQ(ad->JewelPrice(), 6);
    game.Tap(ad->btnJewel);
    EXPECT_TRUE(Skins().HasSkin(AD_OUTFIT));
    EXPECT_EQ(Tab()->CurSkin(), ad);
    // Nine jewels less the 6 asked after one of three ads leave 3.
    EXPECT_EQ(Game().Wallets().Jewel(), 3);

    game.Tap(Tab()->btnClose);
    game.RunUntil([] { return !Hud().Popups().IsActiveType(EPopupView::SKIN); });
    // As in the room, the chef changes only when the tab closes.
    EXPECT_EQ(Worn(), Row(AD_OUTFIT).Index());
}

TEST_F(SkinRoomPlay, TheButtonsRedDotShowsWhileAnOutfitIsAffordable) {
    Begin();
    // With no money the dot must be off, which also shows that this save has no other outfit
    // within reach to light it.
    Game().Wallets().SetMoney(0);
    game.Step();
    EXPECT_FALSE(Hud().Screens().skinButton->reddot->ActiveSelf());
    // Exactly the price is enough, and one frame is given for the button to notice the changed
    // wallet.
    Game().Wallets().SetMoney(Row(MONEY_OUTFIT).cost_value);
    game.Step();
    EXPECT_TRUE(Hud().Screens().skinButton->reddot->ActiveSelf());
}

}  // namespace
