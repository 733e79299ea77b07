#include "engine/io/preferences.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_popups.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/star_level_up_view.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/cinematic/draw_direction.h"
#include "features/staff/cinematic/draw_direction_manager.h"
#include "features/staff/cinematic/resume.h"
#include "features/staff/collection/formation_manager.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/draw/conditional_ad.h"
#include "features/staff/draw/conditional_ad_view.h"
#include "features/staff/draw/draw_controller.h"
#include "features/staff/draw/draw_manager.h"
#include "features/staff/draw/draw_model.h"
#include "features/staff/draw/draw_service.h"
#include "features/staff/draw/draw_store_view.h"
#include "features/staff/draw/draw_view.h"
#include "features/staff/screens/draw_tutorial.h"
#include "features/staff/screens/staff_form.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "framework/extensions/collection_extensions.h"
#include "framework/gameplay/popup_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "game/game_manager.h"
#include "game/map/world_map_manager.h"
#include "game/session/feature_hooks.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "services/ads/dis_manager.h"
#include "statics/staff/staff_collection_tables.h"
#include "statics/vocabulary/zone.h"
#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "support/staff_cards.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
#include "world/player/player.h"
#include "world/upgrades/expand_condition_manager.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"

namespace {

class StaffCollection : public Play {
protected:
    void Begin(const PreparedSave& save = saves::OpenForBusiness().WithoutGuide()) {
        game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
        game.Launch(save);
    }
    // The staff screen opened by a player who has not drawn yet, with the first draw's lead playing.
    void BeginTheDrawsLead() {
        Begin(saves::OpenForBusiness().WithoutGuide().WithTutorial(ETutorialType::Draw));
        game.RunUntil([] { return Common::Helper::ShowEnable(); });
        Hud().Screens().StaffUIOpenNoTransition(true);
        game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Draw); }, 10);
    }

    static InventoryManager& Inventory() { return *StaffManager::Inventory(); }
    static DrawController& Draws() { return StaffManager::Draw()->Controller(); }
    static StaffInst& Record(int id) { return *Statics::StaffData::Insts().At(id); }

    // The first staff of the grade that the first stage can have.
    static StaffInst& FirstOf(EStaffGradeType grade) {
        for (const auto& [id, staff] : Statics::StaffData::Insts())
            if (staff->Grade() == grade && staff->OpenStageId() == 0) return *staff;
        throw std::logic_error("no such staff");
    }

    static Ref<StaffView> Screen() { return Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF); }
    static bool ScreenIsOpen() { return Hud().Popups().IsActiveType(EPopupView::STAFF); }

    void OpenScreen() {
        game.RunUntil([] { return Common::Helper::ShowEnable(true); });
        Hud().Screens().StaffUIOpenNoTransition(true);
        game.RunUntil(ScreenIsOpen);
    }

    // The first zone's staff office of a restaurant built whole, once a screen may open.
    Ref<HRUpgradeArea> BeginAtTheBuiltOffice() {
        Begin(saves::AllBuilt());
        game.RunUntil([] { return Common::Helper::ShowEnable(); });
        return Game().curStage->stageObjects[ToInt(Zone::Zone_1)].hrUpgradeAreaOpenAreas.at(0)->hrUpgradeArea;
    }
};

TEST_F(StaffCollection, AStaffDrawnAndPlacedWorksOnTheStageAndSurvivesARelaunch) {
    Begin(saves::OpenForBusiness().WithoutGuide().WithJewels(10));
    OpenScreen();
    ASSERT_TRUE(Inventory().IsSlotUnlocked(0, 0));

    ASSERT_TRUE(Draws().OneDraw(false));
    EXPECT_EQ(Game().Wallets().Jewel(), 10 - DrawModel::GetDrawCost(EDrawType::One));
    ASSERT_EQ(Draws().SortedNewDrawStaffId().size(), 1u);
    StaffInst& drawn = Record(Draws().SortedNewDrawStaffId()[0]);
    EXPECT_TRUE(drawn.IsUnlock());
    EXPECT_EQ(drawn.Exp(), 1);
    EXPECT_TRUE(Preferences::GetBool(Format("New_Staff_{0}", drawn.ID())));

    StaffManager::Equip(0, 0, drawn.ID());
    EXPECT_EQ(drawn.EquipStageId(), 0);
    EXPECT_FLOAT_EQ(StaffManager::GetTotalSpeed(0), drawn.Speed());
    Hud().Screens().StaffUICloseNoTransition();
    game.RunUntil(
        [] { return Game().curStage->equipStaffs.size() == 1 && !Game().curStage->equipStaffs[0]->WaitSpawn(); });
    const Ref<Staff> body = Game().curStage->equipStaffs[0];
    EXPECT_EQ(body->GetStaffInst()->ID(), drawn.ID());
    EXPECT_FLOAT_EQ(body->thisAgent->speed, Game().curStage->StaffMoveSpeed(drawn.ID()));

    const int id = drawn.ID();
    game.Relaunch();
    EXPECT_TRUE(Record(id).IsUnlock());
    EXPECT_EQ(Record(id).EquipSlotIndex(), 0);
    EXPECT_EQ(StaffManager::GetEquipStaffCount(0), 1);
    game.RunUntil([] { return Game().curStage->equipStaffs.size() == 1; });
}

// Counter 8 of 10: the second single draw of five is the guarantee, and the counter ends at 3, saved.
TEST_F(StaffCollection, AMultiDrawTakesTheGuaranteeWhereTheCounterReachesIt) {
    game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
    game.Launch([] {
        saves::OpenForBusiness().WithoutGuide().WithJewels(100)();
        Preferences::SetInt(DrawModel::CURRENT_DRAW_KEY, 8);
    });
    DrawModel& model = StaffManager::Draw()->Model();
    ASSERT_EQ(model.RewardDrawCount(), 10);
    const EStaffGradeType guaranteed = model.RewardDrawGrade();
    ASSERT_TRUE(Draws().MultiDraw(false));
    EXPECT_EQ(model.currentDrawCount(), 3);
    EXPECT_EQ(Preferences::GetInt(DrawModel::CURRENT_DRAW_KEY), 3);
    EXPECT_EQ(Preferences::GetInt(DrawModel::CURRENT_REWARD_ID_KEY), 2);
    const std::vector<int>& drawn = Draws().SortedNewDrawStaffId();
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(drawn));
    EXPECT_TRUE(std::ranges::any_of(drawn, [&](int id) { return Record(id).Grade() == guaranteed; }));
    EXPECT_EQ(Game().Wallets().Jewel(), 100 - DrawModel::GetDrawCost(EDrawType::Multi));
    EXPECT_EQ(model.TotalDrawCount(), 5);
}

// A request whose last single draw comes up empty still pays for, and shows, those that it did bring.
TEST_F(StaffCollection, ARequestIsCompletedOnceForWhateverItAcquired) {
    Begin();
    DrawService& service = Draws().Service();
    const Owner owner(Game());
    int completions = 0;
    const Callback<> count{owner, [&] { ++completions; }};
    EXPECT_TRUE(service.ForceMultiDraw(EDrawPackType::None, EDrawMethodType::Tutorial,
                                       {EStaffGradeType::Magic, EStaffGradeType::None}, false, count));
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(service.SortedNewDrawStaffId().size(), 1u);
    EXPECT_EQ(Record(service.SortedNewDrawStaffId()[0]).Grade(), EStaffGradeType::Magic);

    EXPECT_FALSE(
        service.ForceDraw(EDrawPackType::None, EDrawMethodType::Tutorial, EStaffGradeType::None, 2, false, count));
    EXPECT_EQ(completions, 1);
}

// A staff of a stage not yet reached cannot be had, and a roll that lands on its grade moves up a grade.
TEST_F(StaffCollection, OnlyStaffOfReachedStagesAreAcquired) {
    Begin();
    DrawService& service = Draws().Service();
    StaffInst* later = nullptr;
    for (const auto& [id, staff] : Statics::StaffData::Insts())
        if (staff->OpenStageId() >= 2) later = staff.get();
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(service.AcquireStaff(later->ID()));
    EXPECT_FALSE(later->IsUnlock());
    EXPECT_TRUE(service.AcquireStaff(FirstOf(EStaffGradeType::Epic).ID()));
    EXPECT_EQ(DrawHelper::CountDuplicatesForId({3, 3, 3, 7}, 3), 2);
    EXPECT_EQ(DrawHelper::CountDuplicatesForId({3, 3, 3, 7}, 7), 0);
}

// Too few jewels open the jewel offer and change nothing; a second tap within the release is ignored.
TEST_F(StaffCollection, APaidDrawNeedsItsJewelsAndWaitsForTheLastOne) {
    Begin();
    Game().Wallets().SetJewel(DrawModel::GetDrawCost(EDrawType::Multi) - 1);
    EXPECT_FALSE(Draws().MultiDraw(false));
    EXPECT_FALSE(Inventory().IsExistUnlockStaff());
    EXPECT_TRUE(Draws().OneDraw(false));
    EXPECT_FALSE(Draws().OneDraw(false));
    game.RunFor(0.2f);
    game.RunUntil([] { return Draws().CanDraw(); });
    EXPECT_TRUE(Draws().OneDraw(false));
}

// Packs are paid for before they are drawn, so a pack bought during a transition draws as soon as it is over.
TEST_F(StaffCollection, APackBoughtDuringATransitionIsDrawnAfterIt) {
    Begin();
    Singletons::transitionManager()->TransitionClose(0.5f, false);
    ASSERT_FALSE(Draws().CanDraw());
    StaffManager::DrawSeniorPack(1);
    EXPECT_FALSE(Inventory().IsExistUnlockStaff());
    Singletons::transitionManager()->TransitionOpen(0.5f, false);
    game.RunUntil([] { return Inventory().IsExistUnlockStaff(); }, 5);
    EXPECT_EQ(StaffManager::Draw()->Model().currentDrawCount(), 0);
    EXPECT_EQ(StaffManager::GetTotalDrawCount(), 1);
}

// The period's free use is spent only by a free draw that happens.
TEST_F(StaffCollection, TheFreeUseIsSpentOnlyByADrawThatHappens) {
    Begin();
    ConditionalAdModel& freeDraw = StaffManager::Draw()->FreeDraw()->Model();
    ConditionalAdController& button = *StaffManager::Draw()->FreeDraw()->Controller();
    ASSERT_TRUE(StaffManager::CanFreeDraw());
    Singletons::transitionManager()->TransitionClose(0.5f, false);
    button.OnAdAction();
    EXPECT_EQ(freeDraw.RemainingAdCount(), freeDraw.MaxAdCount());
    EXPECT_FALSE(Inventory().IsExistUnlockStaff());

    Singletons::transitionManager()->TransitionOpen(0.5f, false);
    game.RunUntil([] { return Draws().CanDraw(); }, 5);
    button.OnAdAction();
    EXPECT_EQ(freeDraw.RemainingAdCount(), freeDraw.MaxAdCount() - 1);
    EXPECT_TRUE(freeDraw.IsSubInCoolTime());
    EXPECT_TRUE(Inventory().IsExistUnlockStaff());
}

// A period start written in the future, as another culture's date can read, counts as unreadable.
TEST_F(StaffCollection, AStartAheadOfNowStartsThePeriodNow) {
    game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
    game.Launch([] {
        saves::OpenForBusiness().WithoutGuide()();
        Preferences::SetString(ConditionalAdModel::WHOLE_COOL_TIME_START_KEY,
                               DateTime::UtcNow().AddDays(60).ToString());
        Preferences::SetInt(ConditionalAdModel::REMAIN_AD_COUNT_KEY, 1);
    });
    const ConditionalAdModel& freeDraw = StaffManager::Draw()->FreeDraw()->Model();
    EXPECT_EQ(freeDraw.RemainingAdCount(), 1);
    EXPECT_LE(freeDraw.GetWholeCoolTime().TotalMinutes(), DrawModel::GetDrawCoolTime(EDrawType::AD));
    EXPECT_FALSE(freeDraw.IsSubInCoolTime());
}

// A placement whose slot is no longer open is dropped at load, so that the staff can be placed again.
TEST_F(StaffCollection, APlacementInALockedSlotIsClearedAtLoad) {
    Begin();
    StaffInst& staff = FirstOf(EStaffGradeType::Normal);
    Inventory().UnlockStaff(staff);
    staff.Equip(0, 5);
    const int id = staff.ID();
    game.Relaunch();
    EXPECT_TRUE(Record(id).IsUnlock());
    EXPECT_EQ(Record(id).EquipStageId(), StaffInst::NOWHERE);
    EXPECT_EQ(Record(id).EquipSlotIndex(), StaffInst::NOWHERE);
    EXPECT_EQ(StaffManager::GetEquipStaffCount(0), 0);
}

TEST_F(StaffCollection, PlacingPrefersTheManagerSlotAndReplacesTheOccupant) {
    Begin();
    StaffInst &first = FirstOf(EStaffGradeType::Normal), &second = FirstOf(EStaffGradeType::Magic);
    Inventory().UnlockStaff(first);
    Inventory().UnlockStaff(second);
    for (int slot : {1, StaffManager::staffManagerSlotIndex}) StaffManager::SlotUnlock(slot, 0);
    EXPECT_EQ(StaffManager::FindEnalbeSlotIndex(0), StaffManager::staffManagerSlotIndex);

    StaffManager::Equip(1, 0, first.ID());
    StaffManager::Equip(1, 0, second.ID());
    EXPECT_EQ(first.EquipSlotIndex(), StaffInst::NOWHERE);
    EXPECT_EQ(second.EquipSlotIndex(), 1);
    EXPECT_FLOAT_EQ(StaffManager::GetTotalSpeed(0), second.Speed());
    StaffManager::Unequip(2, 0);
    EXPECT_EQ(StaffManager::GetEquipStaffCount(0), 1);
    StaffManager::Equip(6, 0, first.ID());
    EXPECT_EQ(first.EquipSlotIndex(), StaffInst::NOWHERE);
}

// The first stage's expansion asks for three workers: where the office hires nobody, three seated staff are they.
TEST_F(StaffCollection, SeatedStaffCountTowardsTheFirstStagesExpansion) {
    Begin();
    const EStaffGradeType grades[] = {EStaffGradeType::Normal, EStaffGradeType::Magic, EStaffGradeType::Epic};
    for (int slot = 0; slot < std::ssize(grades); ++slot) {
        EXPECT_FALSE(ExpandConditionManager::IsMeetCondition(0, Zone::Zone_1));
        StaffInst& staff = FirstOf(grades[slot]);
        Inventory().UnlockStaff(staff);
        StaffManager::SlotUnlock(slot, 0);
        StaffManager::Equip(slot, 0, staff.ID());
    }
    EXPECT_TRUE(ExpandConditionManager::IsMeetCondition(0, Zone::Zone_1));
    EXPECT_EQ(ExpandConditionManager::GetConditionText(0, Zone::Zone_1), "3 / 3");
}

// Two refreshes in a row give a newly placed staff one body, not two.
TEST_F(StaffCollection, RefreshesOfTheBodiesTakeTurns) {
    Begin();
    StaffInst& staff = FirstOf(EStaffGradeType::Normal);
    Inventory().UnlockStaff(staff);
    StaffManager::SlotUpdate(0);
    StaffManager::Equip(0, 0, staff.ID());
    StaffManager::StaffUpdate(false);
    StaffManager::StaffUpdate(false);
    game.RunFor(6);
    EXPECT_EQ(Game().curStage->equipStaffs.size(), 1u);
    EXPECT_EQ(std::ranges::count_if(game.FindAll<Staff>(),
                                    [](const Ref<Staff>& body) { return body->gameObject->ActiveSelf(); }),
              1);
}

TEST_F(StaffCollection, CopiesLevelAStaffUpOneLevelAtATime) {
    Begin();
    EXPECT_NE(StaffManager::Office(), nullptr);
    StaffInst& staff = FirstOf(EStaffGradeType::Normal);
    while (staff.Exp() < staff.NeedExp() + 1) Inventory().UnlockStaff(staff);
    ASSERT_TRUE(staff.CanLevelUp());
    EXPECT_TRUE(Contains(Inventory().UpgradableStaffList(), staff.ID()));
    const float before = staff.Speed();
    StaffManager::StaffLevelUp(staff);
    EXPECT_EQ(staff.Level(), 1);
    EXPECT_GT(staff.Speed(), before);
    EXPECT_FLOAT_EQ(staff.PrevSpeed(), before);
    StaffManager::StaffLevelUp(staff);
    EXPECT_EQ(staff.Level(), 1) << "the copies reach one level only";
    EXPECT_FALSE(Contains(Inventory().UpgradableStaffList(), staff.ID()));
    EXPECT_EQ(StaffManager::LevelUpStaffList(), std::vector{staff.ID()});
}

// The information button's panel levels its staff up and seats it, as the card's own buttons do.
TEST_F(StaffCollection, TheInformationPanelLevelsUpAndSeatsItsStaff) {
    Begin();
    StaffInst& staff = FirstOf(EStaffGradeType::Normal);
    while (staff.Exp() < staff.NeedExp()) Inventory().UnlockStaff(staff);
    OpenScreen();
    game.RunFor(1);
    const Ref<StaffView> screen = Screen();
    Ref<StaffForm> card;
    for (int index = 0; index < screen->staffPoolCount(); ++index)
        if (screen->GetStaffForm(index)->Data()->ID() == staff.ID()) card = screen->GetStaffForm(index);
    ASSERT_TRUE(card);
    screen->SetScrollPositionForm(staff);
    game.Step(2);
    game.Tap(card->BtnInfo());
    game.Tap(screen->_btnStaffInfoUpgrade);
    EXPECT_EQ(staff.Level(), 1);
    game.Tap(screen->BtnStaffInfoEquip());
    EXPECT_TRUE(staff.IsEquipped());
    // The open panel now offers to remove the staff.
    EXPECT_TRUE(screen->_btnStaffInfoUnequip->gameObject->ActiveSelf());
    EXPECT_FALSE(screen->BtnStaffInfoEquip()->gameObject->ActiveSelf());
}

// The card's buttons are large enough for a thumb; a staff not owned shows its place button under its lock, untappable.
TEST_F(StaffCollection, ACardsButtonsAreLargeAndOnlyAnOwnedStaffsCanBeTapped) {
    Begin();
    StaffInst& owned = FirstOf(EStaffGradeType::Normal);
    Inventory().UnlockStaff(owned);
    OpenScreen();
    game.RunFor(1);
    const Ref<StaffView> screen = Screen();
    Ref<StaffForm> ownedCard, lockedCard;
    for (int index = 0; index < screen->staffPoolCount(); ++index) {
        const Ref<StaffForm> card = screen->GetStaffForm(index);
        if (card->Data()->ID() == owned.ID()) ownedCard = card;
        if (!card->Data()->IsUnlock() && !lockedCard) lockedCard = card;
    }
    ASSERT_TRUE(ownedCard && lockedCard);
    for (const Ref<Button>& button : {ownedCard->_btnInfo, ownedCard->_btnEquip, ownedCard->_btnUnequip}) {
        const Vec2 size = RectOf(*button)->Size() * Vec2(ownedCard->transform->LocalScale());
        EXPECT_GE(std::min(size.x, size.y), 80) << button->gameObject->Name();
    }

    screen->SetScrollPositionForm(*lockedCard->Data());
    game.Step(2);
    EXPECT_FALSE(game.CanTap(lockedCard->_btnEquip));
    EXPECT_TRUE(game.CanTap(lockedCard->BtnInfo()));
    // Nor does it look live: a darkened green read as a place button like the owned staff's.
    const Bitmap picture = Screen::Capture();
    const Rect foot = OnScreen(lockedCard->_btnEquip->gameObject);
    float green = 0, other = 0;
    for (int y = static_cast<int>(foot.Min().y); y < static_cast<int>(foot.Max().y); ++y)
        for (int x = static_cast<int>(foot.Min().x); x < static_cast<int>(foot.Max().x); ++x) {
            const Color32 pixel = picture.At(x, y);
            green += pixel.g;
            other += std::max(pixel.r, pixel.b);
        }
    EXPECT_LT(green, other) << "the locked staff's place button shows green";
    screen->SetScrollPositionForm(owned);
    game.Step(2);
    game.Tap(ownedCard->_btnEquip);
    EXPECT_TRUE(owned.IsEquipped());
}

// Placing a staff leaves every card where it stood, so that the next tap at the same place acts on the same staff, and
// the other's Assign is still under its own card; the Idle tag of an unplaced staff sits at the foot of its picture,
// clear of the face.
TEST_F(StaffCollection, AssignLeavesTheCardsInPlaceAndIdleKeepsClearOfTheFace) {
    Begin();
    StaffInst &normal = FirstOf(EStaffGradeType::Normal), &magic = FirstOf(EStaffGradeType::Magic);
    Inventory().UnlockStaff(normal);
    Inventory().UnlockStaff(magic);
    StaffManager::SlotUnlock(StaffManager::staffManagerSlotIndex, 0);
    // Seen once, so that they are no longer marked new.
    const auto reopen = [&] {
        if (!ScreenIsOpen()) OpenScreen();
        game.RunFor(1);
        game.Tap(Screen()->_btnClose);
        game.RunUntil([] { return !ScreenIsOpen(); });
        OpenScreen();
        game.RunFor(1);
    };
    reopen();
    const Ref<StaffView> screen = Screen();
    const auto placeOf = [&](const StaffInst& staff) {
        for (int index = 0; index < screen->staffPoolCount(); ++index)
            if (screen->GetStaffForm(index)->Data()->ID() == staff.ID()) return index;
        return -1;
    };
    // The first card on the screen is the last of the list; the sort would put it after the other once placed.
    const bool normalFirst = placeOf(normal) > placeOf(magic);
    StaffInst &first = normalFirst ? normal : magic, &second = normalFirst ? magic : normal;
    const int firstPlace = placeOf(first), secondPlace = placeOf(second);
    ASSERT_GE(secondPlace, 0);
    for (const Ref<StaffForm>& card : {screen->GetStaffForm(firstPlace), screen->GetStaffForm(secondPlace)}) {
        const Rect idle = OnScreen(card->_objUnequip), picture = OnScreen(card->_imgThumb->gameObject);
        ASSERT_TRUE(card->_objUnequip->ActiveInHierarchy()) << card->Data()->Name() << " is not marked idle";
        EXPECT_LE(idle.Max().y, picture.Min().y + picture.height / 4) << "Idle over " << card->Data()->Name();
    }

    screen->SetScrollPositionForm(first);
    game.Step(2);
    game.Tap(screen->GetStaffForm(firstPlace)->_btnEquip);
    game.Step(2);
    ASSERT_TRUE(first.IsEquipped());
    EXPECT_EQ(placeOf(first), firstPlace);
    EXPECT_EQ(placeOf(second), secondPlace);
    EXPECT_TRUE(game.CanTap(screen->GetStaffForm(firstPlace)->_btnUnequip)) << "its card now offers to remove it";
    EXPECT_FALSE(screen->GetStaffForm(firstPlace)->_objUnequip->ActiveInHierarchy());

    screen->SetScrollPositionForm(second);
    game.Step(2);
    game.Tap(screen->GetStaffForm(secondPlace)->_btnEquip);
    game.Step(2);
    EXPECT_TRUE(second.IsEquipped());
    EXPECT_TRUE(first.IsEquipped()) << "the second tap removed the first staff";
    EXPECT_EQ(StaffManager::GetEquipStaffCount(0), 2);

    // A fresh opening sorts again.
    reopen();
    EXPECT_EQ(screen->GetStaffForm(0)->Data()->ID(), StaffManager::GetSortStaffInst(0)->ID());
}

// The staff screen covers the game's view, so the draw store and a draw's show take its place and give it back.
TEST_F(StaffCollection, TheDrawStoreAndADrawsShowTakeTheScreensPlaceAndGiveItBack) {
    Begin(saves::OpenForBusiness().WithoutGuide().WithJewels(10));
    OpenScreen();
    const auto screenShows = [] { return Hud().Popups().IsActiveType(EPopupView::STAFF); };
    game.Tap(Screen()->BtnDraw());
    game.RunUntil(DrawStore::IsDrawStoreOpen);
    EXPECT_FALSE(screenShows());

    ASSERT_TRUE(Draws().OneDraw(false));
    game.RunUntil(StaffManager::IsDrawDirecting);
    game.RunFor(1);
    EXPECT_FALSE(screenShows());
    EXPECT_FALSE(DrawStore::IsDrawStoreOpen());
    const DrawDirection& show = *DrawDirectionManager::Instance()->direction;
    game.RunUntil([&] { return show.view->IsSkipShown(); });
    game.Tap(show.view->BTN_Skip);
    game.RunUntil([&] { return show.resume->buttonView->canvasGroup->blocksRaycasts; });
    game.Tap(show.resume->buttonView->BTN_Confirm);
    game.RunUntil([] { return !StaffManager::IsDrawDirecting(); });
    game.RunUntil(DrawStore::IsDrawStoreOpen);
    DrawStore::DrawStoreClose();
    EXPECT_TRUE(game.Eventually(screenShows, 5));
}

// A tap on a locked desk in the room shows its price, and one on that price buys the desk.
TEST_F(StaffCollection, ATappedDeskShowsItsPriceAndMoneyBuysIt) {
    Begin(saves::OpenForBusiness().WithoutGuide().WithMoney(100'000));
    OpenScreen();
    game.RunFor(1);
    const Ref<StaffView> screen = Screen();
    const int slot = 1;
    ASSERT_FALSE(Inventory().IsSlotUnlocked(0, slot));
    game.TapAt(Bot::DeskOnScreen(*screen, slot));
    game.RunUntil([&] { return screen->_slotPopup->ActiveInHierarchy(); }, 2);
    game.RunFor(0.5f);
    const int before = game.Money();
    game.Tap(screen->_btnCost);
    EXPECT_TRUE(Inventory().IsSlotUnlocked(0, slot));
    EXPECT_LT(game.Money(), before);
}

// A desk's ad counts towards the desk and brings no offer: the jewels offered after a run's first ad still wait for
// that ad.
TEST_F(StaffCollection, ADesksAdCountsTowardsItAndLeavesTheFirstAdsOfferForAnother) {
    Begin();
    // No ad break, whose own offer would keep this one waiting.
    DISManager::Stop();
    OpenScreen();
    game.RunFor(1);
    const Ref<StaffView> screen = Screen();
    const int slot = 2;
    ASSERT_EQ(Statics::StaffSlotData::Data().At(slot + 1).type, ECurrencyType::AD);
    game.TapAt(Bot::DeskOnScreen(*screen, slot));
    game.RunUntil([&] { return screen->_slotPopup->ActiveInHierarchy(); }, 2);
    game.RunFor(0.5f);
    game.Tap(screen->_btnRv);
    game.WatchAd();
    EXPECT_EQ(Inventory().StaffSlotRvCount.At(0).At(slot), 1);
    game.Tap(screen->_btnSlotPopupClose);
    game.Tap(screen->_btnClose);
    game.RunUntil([] { return !ScreenIsOpen(); });

    // Long enough for that offer to come after another's quiet spell; whatever comes is closed.
    const auto offeredWithin = [&](double seconds) {
        bool offered = false;
        for (double played = 0; played < seconds; played += 0.5) {
            game.RunFor(0.5f);
            offered = offered || Hud().Popups().IsActiveType(EPopupView::JEWEL25);
            if (Hud().Popups().IsActiveAnyone()) Hud().Popups().AllClose();
        }
        return offered;
    };
    const double wait =
        OfferPopups::QUIET_SECONDS + PlayerAttention::PLAY_WITHOUT_A_PAUSE + PlayerAttention::PLAY_AFTER_AN_AD;
    game.frameSeconds = 0.1f;
    EXPECT_FALSE(offeredWithin(wait));
    Game().Hooks().CompleteRewardAd(0);
    EXPECT_TRUE(offeredWithin(wait));
}

// Back in the first restaurant after the next one has opened, whose wallet is empty: a desk here is paid from the money
// held here, which the screen's counter shows, and its price is lit exactly when that money reaches it.
TEST_F(StaffCollection, ADesksPriceIsLitAndPaidByTheMoneyOfItsOwnRestaurant) {
    Begin(saves::OpenForBusiness().WithoutGuide().WithMoney(100'000));
    Singletons::worldMapManager()->StageOpen(1);
    game.RunFor(0.2f);
    ASSERT_TRUE(Common::Helper::IsStageOpend(1));
    EXPECT_EQ(Game().Wallets().MaxMoneyIndex(), Game().Wallets().stageMoneyIndex.at(1)) << "the opened stage counts";
    OpenScreen();
    game.RunFor(1);
    const Ref<StaffView> screen = Screen();
    const auto tapDesk = [&](int slot) {
        game.TapAt(Bot::DeskOnScreen(*screen, slot));
        game.RunUntil([&] { return screen->_slotPopup->ActiveInHierarchy(); }, 2);
        game.RunFor(0.5f);
    };
    Game().Wallets().stageMoney[Game().Wallets().stageMoneyIndex.at(1)] = 0;
    tapDesk(1);
    EXPECT_EQ(screen->_imgCost->color, Color::WHITE) << "the price is grey";
    const int before = game.Money();
    game.Tap(screen->_btnCost);
    EXPECT_TRUE(Inventory().IsSlotUnlocked(0, 1));
    EXPECT_LT(game.Money(), before);

    // Short of the next desk's price here, however much another restaurant holds.
    Game().Wallets().SetMainMoney(0);
    Game().Wallets().stageMoney[Game().Wallets().stageMoneyIndex.at(1)] = 100'000;
    tapDesk(4);
    EXPECT_NE(screen->_imgCost->color, Color::WHITE) << "the price is lit";
    game.Tap(screen->_btnCost);
    EXPECT_FALSE(Inventory().IsSlotUnlocked(0, 4));
    EXPECT_EQ(Game().Wallets().GetMoney(Game().Wallets().stageMoneyIndex.at(1)), 100'000);
}

// The room's picture fills its place at every shape of screen and shows the room at one size, neither cut nor
// stretched: each desk stands at the same place from the picture's middle.
TEST_F(StaffCollection, TheRoomsPictureShowsTheRoomAlikeAtEveryShape) {
    Begin();
    OpenScreen();
    const Ref<StaffView> screen = Screen();
    std::vector<Vec2> firstPlaces;
    for (const glm::ivec2& shape : {glm::ivec2{540, 960}, glm::ivec2{720, 960}, glm::ivec2{411, 960}}) {
        SCOPED_TRACE(Format("{0}x{1}", shape.x, shape.y));
        ::Screen::SetSystemSize(shape.x, shape.y);
        game.RunFor(0.5f);
        const Rect& area = screen->_imgStaffRoom->GetRect()->LocalRect();
        const Vec2 picture = screen->_staffCamera->targetTexture->Size();
        EXPECT_NEAR(picture.x / picture.y, area.width / area.height, 0.01f);
        std::vector<Vec2> places;
        for (const StaffView::Slot& slot : screen->slots) {
            const Vec3 viewport = screen->_staffCamera->WorldToViewportPoint(slot.staffSkin->Position());
            places.push_back((Vec2(viewport) - 0.5f) * Vec2(area.width, area.height));
        }
        if (firstPlaces.empty()) firstPlaces = places;
        for (size_t k = 0; k < places.size(); ++k) {
            EXPECT_NEAR(places[k].x, firstPlaces[k].x, 2) << "desk " << k + 1;
            EXPECT_NEAR(places[k].y, firstPlaces[k].y, 2) << "desk " << k + 1;
        }
    }
}

// A draw popup made of its parts alone, as a second one beside the draw store's would be.
Ref<DrawView> LoneDrawView() {
    const Ref<GameObject> root = GameObject::Create<RectTransform>("LoneDrawView");
    const Ref<DrawView> view = root->AddComponent<DrawView>();
    const auto part = [&root](const char* name) { return GameObject::Create<RectTransform>(name, root->transform); };
    view->Btn_Draw = part("One")->AddComponent<Button>();
    view->Btn_MultiDraw = part("Multi")->AddComponent<Button>();
    view->Btn_ProbabilityInfo = part("Chances")->AddComponent<Button>();
    view->_drawCountGauge = part("Gauge")->AddComponent<Slider>();
    for (Ref<TextLabel>* label : {&view->TMP_DrawCount, &view->TMP_OneDrawCount, &view->TMP_OneDrawCost,
                                  &view->TMP_MultiDrawCount, &view->TMP_MultiDrawCost})
        *label = part("Label")->AddComponent<TextLabel>();
    view->IMG_RewardGrade = part("Grade")->AddComponent<Image>();
    view->_rewardGradeSprites = Singletons::Slot<DrawView>()->_rewardGradeSprites;
    return view;
}

// The controller serves a second popup as it serves the first: its prices, its guarantee gauge and its buttons.
TEST_F(StaffCollection, ASecondDrawPopupIsServedAsTheFirst) {
    Begin(saves::OpenForBusiness().WithoutGuide().WithJewels(10));
    DrawModel model;
    const Ref<DrawView> first = LoneDrawView(), second = LoneDrawView();
    DrawController controller(model, Inventory(), first, second);
    controller.OnLoad();
    for (const Ref<DrawView>& view : {first, second}) {
        EXPECT_EQ(view->TMP_OneDrawCost->Text(), std::to_string(DrawModel::GetDrawCost(EDrawType::One)));
        EXPECT_EQ(view->TMP_DrawCount->Text(), Format("0 / {0}", model.RewardDrawCount()));
    }
    second->OnButtonEvent(second->Btn_Draw);
    EXPECT_EQ(Game().Wallets().Jewel(), 10 - DrawModel::GetDrawCost(EDrawType::One));
    game.RunFor(1);
    EXPECT_EQ(second->TMP_DrawCount->Text(), Format("1 / {0}", model.RewardDrawCount()));
}

TEST_F(StaffCollection, TheOrderIsOwnedLastAndFlipsBack) {
    Begin();
    Inventory().UnlockStaff(FirstOf(EStaffGradeType::Epic));
    const auto order = [] {
        std::vector<int> ids;
        for (const auto& staff : Inventory().Staffs()) ids.push_back(staff->ID());
        return ids;
    };
    EXPECT_TRUE(Inventory().Staffs().back()->IsUnlock());
    const std::vector<int> first = order();
    StaffManager::SortTypeChange();
    EXPECT_NE(order(), first);
    StaffManager::SortTypeChange();
    EXPECT_EQ(order(), first);
    EXPECT_EQ(StaffManager::GetUnlockStaffForAnalytics(), "Normal:0,Magic:0,Epic:1,Legend:0,");
}

// The first opening of the staff screen, by the first stage's office without the doors, leads through the free draw,
// whose staff is a Magic one, its show and the information panel to seating it; after a relaunch it never comes back.
TEST_F(StaffCollection, TheFirstOpeningLeadsThroughTheFreeDrawToASeat) {
    BeginTheDrawsLead();

    Bot bot(game);
    game.RunUntil(
        [&] {
            bot.Dismiss();
            game.RunFor(0.3f);
            return !TutorialManager::IsPlayingType(ETutorialType::Draw);
        },
        120);
    ASSERT_EQ(Inventory().UnlockStaffs().size(), 1u);
    EXPECT_EQ(Inventory().UnlockStaffs().front()->Grade(), EStaffGradeType::Magic);
    EXPECT_TRUE(Inventory().UnlockStaffs().front()->IsEquipped());
    EXPECT_FALSE(StaffManager::CanFreeDraw());

    game.Relaunch();
    OpenScreen();
    game.RunFor(2);
    EXPECT_FALSE(TutorialManager::IsPlayingType(ETutorialType::Draw));
}

// The draw store's button, lifted over the lead's dim as the screen opens, stands where its row puts it: lifted before
// the row was laid out, it stood off in the row's middle, over the staff's income and half over the map's button,
// which looked live beside it.
TEST_F(StaffCollection, TheFirstDrawsLeadLiftsTheStoresButtonInItsPlace) {
    BeginTheDrawsLead();
    game.RunFor(1);
    const Ref<GameObject> store = Screen()->ObjStoreButton();
    const Ref<Transform> place = Screen()->transform->FindDeep(store->Name() + "Place");
    ASSERT_TRUE(place) << "the button is not lifted";
    EXPECT_LT(glm::distance(OnScreen(store).Center(), OnScreen(place->gameObject).Center()), 2);
}

// The lead steps aside for the free draw's show, with the draw button back in its store, and seats the staff after.
TEST_F(StaffCollection, TheFirstDrawsLeadStepsAsideForItsShow) {
    BeginTheDrawsLead();
    game.RunFor(1);
    EXPECT_EQ(RectOf(*Screen()->ObjStoreButton())->Size(), Vec2(250, 100)) << "lifted as it stood";
    game.Tap(Screen()->BtnDraw());
    game.RunUntil(DrawStore::IsDrawStoreOpen);
    game.RunFor(1);
    EXPECT_FALSE(Hud().Popups().IsActiveType(EPopupView::STAFF));
    const Ref<Button> close = StoreView::BtnDrawStoreClose();
    const Rect closeOnScreen = OnScreen(close->gameObject);
    const Vec3 closeInItsCorner = close->transform->LocalPosition();
    const Ref<ConditionalAdView> freeDraw = Singletons::Slot<DrawView>()->ConditionalAdView();
    const Ref<Transform> home = freeDraw->transform->Parent();
    const Ref<DrawTutorialView> lead = game.Find<DrawTutorialView>();
    ASSERT_EQ(home, lead->transform) << "the lead lifts the free draw";
    // The finger touches the button; where it lands and what the hand leaves in sight is judged with the other leads'.
    const std::optional<Vec2> finger = game.TutorialTap();
    ASSERT_TRUE(finger);
    EXPECT_TRUE(OnScreen(freeDraw->BTN_AD->gameObject).Contains(*finger));
    game.Tap(freeDraw->BTN_AD);
    game.RunUntil(StaffManager::IsDrawDirecting);
    game.RunFor(2);
    EXPECT_NE(freeDraw->transform->Parent(), lead->transform);
    EXPECT_FALSE(lead->handsRect->gameObject->ActiveInHierarchy());
    EXPECT_FALSE(Hud().Popups().IsActiveType(EPopupView::STAFF)) << "the show is not hidden behind the staff screen";

    // After the show, as the store pops in again, the hand points at the store's close button, which stands in its
    // corner of the pack's card at the screen's right edge.
    AwaitTheLeadAtTheStoresClose(game);
    game.RunFor(1.5f);
    // The hand as drawn, inside its picture's empty rim.
    const Rect picture = lead->handsRect->LocalRect(), screen = OnScreen(lead->viewRect->gameObject);
    const Vec2 low = lead->handsRect->LocalToScreen(picture.Min() + picture.Size() * Vec2(8, 1.5f) / 64.0f),
               high = lead->handsRect->LocalToScreen(picture.Min() + picture.Size() * Vec2(56.5f, 61.5f) / 64.0f);
    EXPECT_LE(std::max(low.x, high.x), screen.Max().x) << "the whole hand shows beside the close button";
    EXPECT_TRUE(OnScreen(close->gameObject).Contains(*game.TutorialTap())) << "the finger touches the button";
    EXPECT_LT(glm::distance(OnScreen(close->gameObject).Center(), closeOnScreen.Center()), 1.0f)
        << "lifted where the store shows it";

    // As the store slides away the dim never stands with nothing lit and no hand: it did for most of a second, until
    // the hand came to the newest card.
    game.TapTheTutorialHand();
    int handlessFrames = 0;
    const double tappedAt = Time::Now();
    while (Time::Now() - tappedAt < 3 &&
           !(lead->handsRect->gameObject->ActiveInHierarchy() && close->transform->Parent() != lead->transform)) {
        if (lead->backgroundRect->gameObject->ActiveInHierarchy() && !lead->handsRect->gameObject->ActiveInHierarchy())
            ++handlessFrames;
        game.Step();
    }
    EXPECT_EQ(handlessFrames, 0) << "frames of a dim without its hand";
    game.RunUntil([&] { return close->transform->Parent() != lead->transform; }, 5);
    EXPECT_EQ(close->transform->LocalPosition(), closeInItsCorner) << "back in its corner, not over the hire buttons";
    EXPECT_TRUE(lead->backgroundRect->gameObject->ActiveInHierarchy()) << "the card's step has no dim";
}

// The card's own place button shows beside the lifted card and its information button: it works at once, on the card's
// step and on its information's, and ends the lead with the staff seated.
class DrawLeadsCard : public StaffCollection, public testing::WithParamInterface<bool> {};

TEST_P(DrawLeadsCard, TheCardsPlaceButtonWorksWhileTheLeadPointsAtTheCard) {
    const bool viaInformationStep = GetParam();
    BeginTheDrawsLead();
    const Ref<DrawTutorialView> lead = game.Find<DrawTutorialView>();
    const Ref<StaffForm> card = staff_cards::AwaitTheLeadAtTheNewestCard(game, lead);
    game.RunFor(1);
    // The hand shows whole: nothing lifted after what it hangs from lies over it.
    const Ref<Transform> holder = lead->handsRect->Parent();
    ASSERT_EQ(holder->Parent(), lead->transform);
    const Rect hand = OnScreen(lead->handsRect->gameObject);
    for (Transform* lifted : lead->transform->Children())
        if (lifted->SiblingIndex() > holder->SiblingIndex() && lifted->gameObject->ActiveInHierarchy())
            EXPECT_FALSE(hand.Overlaps(OnScreen(lifted->gameObject))) << lifted->Name() << " over the hand";
    // The card's NEW tag is lifted with the staff's picture, which was drawn over its first letter.
    const Ref<GameObject> notice = card->_objNewStaffNotice;
    ASSERT_TRUE(notice->ActiveInHierarchy()) << "the newest staff is marked new";
    bool isNoticeLifted = false;
    for (Transform* lifted : lead->transform->Children()) {
        if (!lifted->gameObject->ActiveInHierarchy() || lifted->gameObject == lead->backgroundRect->gameObject)
            continue;
        if (notice->transform->IsChildOf(*lifted))
            isNoticeLifted = true;
        else
            EXPECT_FALSE(OnScreen(notice).Overlaps(OnScreen(lifted->gameObject))) << lifted->Name() << " over NEW";
    }
    EXPECT_TRUE(isNoticeLifted) << "NEW is left under the dim";
    if (viaInformationStep) {
        game.Tap(card->BtnSelect());
        game.RunUntil([&] { return lead->handsRect->Parent() == card->BtnInfo()->transform; }, 5);
    }

    ASSERT_TRUE(game.CanTap(card->_btnEquip)) << "lifted with the card, not left under the dim";
    game.Tap(card->_btnEquip);
    game.RunFor(1);
    EXPECT_TRUE(card->Data()->IsEquipped());
    EXPECT_FALSE(TutorialManager::IsPlayingType(ETutorialType::Draw));
    EXPECT_EQ(card->_btnEquip->transform->Parent(), card->transform) << "back on its card";
}

INSTANTIATE_TEST_SUITE_P(Steps, DrawLeadsCard, testing::Bool());

// A walk that ends on the office's mat opens the screen as the thumb lifts there, and the developer's log says that no
// finger was down: it said "held yes" for the frame in which the thumb had just lifted, which read as a screen that
// came up under a drag.
TEST_F(StaffCollection, TheOfficesMatOpensTheScreenAsTheThumbLifts) {
    game.developer = true;
    const Ref<HRUpgradeArea> office = BeginAtTheBuiltOffice();
    game.StandOn(office->gameObject);
    ASSERT_TRUE(game.Eventually(ScreenIsOpen, 5));
    game.Step(2);
    EXPECT_EQ(game.log.Count("(the staff screen)"), 1);
    EXPECT_EQ(game.log.Count("held yes"), 0);
}

// A drag that takes the chef across the office's mat and on beyond it, as on Copper Kettle on the way to the pad past
// it, walks him through: nothing opens while the finger is down, over the mat or past it, nor once it lifts off the
// mat. A player met the staff screen there and counted the drag as lost. Judged in frames.
TEST_F(StaffCollection, ADragAcrossTheOfficesMatWalksOnThroughIt) {
    constexpr int COPPER_KETTLE = 6;
    constexpr float RUN_UP = 1, BEYOND = 0.6f;
    constexpr int WAYS = 16;
    Begin(saves::AllBuilt().OnStage(COPPER_KETTLE));
    game.RunUntil([] { return Common::Helper::ShowEnable(); });
    const Ref<HRUpgradeArea> office =
        Game().curStage->stageObjects[ToInt(Zone::Zone_1)].hrUpgradeAreaOpenAreas.at(0)->hrUpgradeArea;
    const Ref<Collider> mat = office->GetComponent<Collider>();
    const Vec3 middle = WithY(office->transform->Position(), 0);
    const float reach = mat->WorldSolid().radius;
    // The first way across the mat that is open floor from end to end.
    std::optional<Vec3> across;
    for (int turn = 0; turn < WAYS && !across; ++turn) {
        const float angle = glm::two_pi<float>() * static_cast<float>(turn) / WAYS;
        const Vec3 way(std::cos(angle), 0, std::sin(angle));
        const std::optional<Vec3> from = NavMesh::SamplePosition(middle - way * (reach + RUN_UP), 0.05f);
        if (!from) continue;
        const NavMeshPath path = NavMesh::CalculatePath(*from, middle + way * (reach + RUN_UP));
        if (path.status == NavMeshPathStatus::Complete && path.corners.size() == 2) across = way;
    }
    ASSERT_TRUE(across) << "no open floor across the mat";
    const Ref<Transform> chef = CurPlayer().transform;
    chef->SetPosition(middle - *across * (reach + RUN_UP));
    game.RunFor(1);
    ASSERT_FALSE(ScreenIsOpen());
    bool crossed = false, opened = false;
    game.SteerUntil(
        middle + *across * (reach + RUN_UP),
        [&] {
            crossed |= Distance(WithY(chef->Position(), 0), middle) < reach / 4;
            opened |= ScreenIsOpen();
            return opened || glm::dot(WithY(chef->Position(), 0) - middle, *across) > reach + BEYOND;
        },
        false);
    // He holds his thumb a moment past the mat before he lifts it.
    for (int frame = 0; frame < RoundToInt(0.5f / game.frameSeconds); ++frame, game.Step()) opened |= ScreenIsOpen();
    game.FingerUp();
    EXPECT_TRUE(crossed) << "the chef did not cross the mat's middle";
    EXPECT_FALSE(opened) << "the staff screen opened under the drag";
    EXPECT_FALSE(game.Eventually(ScreenIsOpen, 2)) << "the staff screen opened as the thumb lifted past the mat";
}

// The screen that the office opens by itself once it is built, wherever the player stands, is not a visit: the first
// step onto the office after it opens the screen again.
TEST_F(StaffCollection, TheOfficeOpensTheScreenOnTheFirstVisitAfterItsOwnOpening) {
    const Ref<HRUpgradeArea> office = BeginAtTheBuiltOffice();
    office->StaffUIOpenNoTransition(true);
    game.RunUntil(ScreenIsOpen);
    Hud().Screens().StaffUICloseNoTransition();
    game.RunUntil([] { return Common::Helper::ShowEnable(); });

    // The player steps onto the spot.
    office->OnTriggerEnter(*CurPlayer().GetComponent<Collider>());
    EXPECT_TRUE(game.Eventually(ScreenIsOpen, 5));
}

// A popup that comes while the player steers, as the ride's free trial a moment after a purchase, stands over the world
// as he steps onto the office: the staff screen comes once he has closed it, where the step was lost.
TEST_F(StaffCollection, AStepOntoTheOfficeUnderAPopupOpensTheScreenOnceThePopupHasGone) {
    const Ref<HRUpgradeArea> office = BeginAtTheBuiltOffice();
    Hud().Area<BoostPopups>().SegwayFreeExperienceUIOpen();
    game.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::SEGWAY); }, 5);

    office->OnTriggerEnter(*CurPlayer().GetComponent<Collider>());
    EXPECT_FALSE(game.Eventually(ScreenIsOpen, 2)) << "over the popup";
    game.PressBack();
    EXPECT_TRUE(game.Eventually(ScreenIsOpen, 5));
    EXPECT_FALSE(Hud().Popups().IsActiveType(EPopupView::SEGWAY));
}

// Outside the collection nothing is made and every answer is neutral.
TEST_F(Play, WithoutTheCollectionTheStaffAnswerNeutrally) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    EXPECT_EQ(StaffManager::Inventory(), nullptr);
    EXPECT_EQ(StaffManager::Office(), nullptr);
    EXPECT_EQ(StaffManager::Upgrade(), nullptr);
    EXPECT_FALSE(StaffManager::IsDrawDirecting());
    EXPECT_EQ(StaffManager::GetTotalIncome(0), 0);
    EXPECT_EQ(StaffManager::GetUnlockStaffForAnalytics(), "");
    StaffManager::DrawJuniorPack(1);
    EXPECT_EQ(game.log.TakeErrors("draw is null"), 1);
}

// The first stage's fourth level brings a district, a structure and a rookie draw; only the collection draws it.
class StarLevelDraws : public Play, public testing::WithParamInterface<int> {};

TEST_P(StarLevelDraws, AreShownAndGivenOnlyWhereStaffAreDrawn) {
    const bool drawsStaff = GetParam() == 1;
    game.SetRemoteConfig(Format(R"({{"AB_DRAW": "{0}"}})", GetParam()));
    game.Launch(saves::StepsDone(12).WithoutGuide().WithMoney(100'000));
    game.RunFor(0.5f);
    ASSERT_EQ(Game().CurInstanceData().stageStarLevel, 2);
    const auto& rewards = Statics::StarLevelData::Data().Find(StarLevelHelper::GetStarLevelId(0, 3))->rewardTypes;
    ASSERT_EQ(std::ranges::count(rewards, EStarLevelRewardType::StaffDraw1), 1);

    StarLevelHelper::AcquireExp(StarLevelHelper::GetNeedExp(0, 2) - Game().CurInstanceData().stageStarExp, {});
    game.RunUntil(StarLevelManager::IsOpenView, PlayerAttention::PLAY_BETWEEN_SCREENS + 5);
    int shown = 0, draws = 0;
    for (const Ref<StarLevelUpRewardView>& view : game.FindAll<StarLevelUpRewardView>()) {
        if (!view->gameObject->ActiveInHierarchy()) continue;
        ++shown;
        draws += view->image->GetSprite() == Hud().storage->Get(LevelUpRewardId::StaffDraw);
    }
    EXPECT_EQ(draws, drawsStaff ? 1 : 0);
    EXPECT_EQ(shown, drawsStaff ? 3 : 2);

    game.Tap("StarLevelUpView/Close");
    // The draw comes by itself, after some play.
    const auto isDrawn = [] {
        return StaffManager::IsDrawDirecting() ||
               (StaffManager::Inventory() && StaffManager::Inventory()->IsExistUnlockStaff());
    };
    EXPECT_EQ(game.Eventually(isDrawn, PlayerAttention::PLAY_BETWEEN_SCREENS + 3), drawsStaff);
    EXPECT_EQ(game.log.TakeErrors("draw is null"), 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, StarLevelDraws, testing::Values(0, 1, 2));

}  // namespace
