/*
 * Plays purchases in a running game against the desktop store, and checks what the player holds
 * afterwards, often once the game has been killed and launched again. A case usually begins a
 * session, notes the wallet, drives the store sheet, and then compares jewels, ownership and
 * boosts with the state before. The fixture's helpers carry the kill, relaunch and restore steps,
 * and the cases share the one data folder, which is what survives a kill. Other cases swap in a
 * store that answers on demand, or check decorations, skins and renovation bonuses.
 */
#include "app/user/user.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "features/boosts/boost_state.h"
#include "features/events/delivery/delivery_manager.h"
#include "features/events/delivery/delivery_rewards.h"
#include "features/events/delivery/delivery_view.h"
#include "features/shop/decoration_manager.h"
#include "features/shop/entitlements.h"
#include "features/shop/in_app_product_registration.h"
#include "features/shop/purchase_layer.h"
#include "features/shop/renovation_upgrade_manager.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "game/session/feature_hooks.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_switcher.h"
#include "platform/desktop/desktop_store.h"
#include "platform/desktop/store_sheet.h"
#include "platform/platform.h"
#include "save/files/file_io_util.h"
#include "save/save_keeper.h"
#include "statics/shop/skin.h"
#include "support/saves.h"
#include "support/shop_play.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"
#include "world/stations/service/order.h"

namespace {

using enum EProductName;

// Holds the steps the kill cases share. KillAt ends with the game relaunched and its restore
// awaited, ExpectFinished then settles the store, and Forget empties the data folder so that the
// next loop round starts from nothing.
class PurchasesPlay : public ShopPlay {
protected:
    PurchasesPlay() { game.PlayShippedStaff(); }

    // A failed assertion here leaves only this helper, not the test that called it. The wait
    // matters because the stage's objects are read right after the switch.
    void SwitchTo(int stageId) {
        ASSERT_TRUE(Game().Switcher().StageChange(stageId));
        game.RunUntil([] { return !Game().isLoading; });
    }

    // Where a purchase is when the game is killed: on the store's sheet; paid for, with the answer not yet heard; and
    // granted, with the store not yet told.
    enum class Stop { OnTheSheet, Paid, Granted };

    // Kills the game at that point of a purchase that has been begun, and launches it again on what it left.
    void KillAt(Stop stop, const std::function<bool()>& isGranted) {
        // The purchase call only starts things off, so the sheet is awaited for up to two seconds
        // before it can be confirmed or abandoned.
        game.RunUntil([] { return static_cast<bool>(FindObjectOfType<StoreSheet>()); }, 2);
        // For Paid no frame is run between this and the kill, which is how the answer stays
        // unheard.
        if (stop != Stop::OnTheSheet) FindObjectOfType<StoreSheet>()->Confirm();
        if (stop == Stop::Granted) {
            // The caller says what counts as granted, since one case sees it in the jewels and
            // another in the track's purchased flag.
            game.RunUntil(isGranted, 2);
            EXPECT_EQ(Platform::Current().store->Unfinished().size(), 1u) << "finished only once the grant is saved";
        }
        game.Kill();
        game.Launch();
        AwaitRestore();
    }

    // How many purchases the store has ever charged for.
    int64_t Charges() {
        // Read from the file rather than from the store object, so it counts across launches. No
        // file yet means no charge, and text that cannot be parsed is treated as an empty object.
        const std::optional<std::string> text = Files::Read(game.DataFolder() / DesktopStore::FILE_NAME);
        return text ? JsonGet<int64_t>(ParseJson(*text).value_or(Json::object()), "transactions") : 0;
    }

    void ExpectFinished() {
        // The store hears of it once the writer has saved the grant, whose pace is the disk's.
        FileWriter::Current().Finish();
        // Frames must run after the writer is done, because the store is told from the running
        // game and not by the writer itself.
        game.Step(2);
        EXPECT_TRUE(Platform::Current().store->Unfinished().empty());
    }

    // A new player for the next case.
    void Forget() {
        // The kill comes first so that no running game writes into the folder while it is emptied.
        // The folder itself stays and only its entries go. The game is left dead, so the next case
        // has to launch it.
        game.Kill();
        for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder()))
            std::filesystem::remove_all(entry.path());
    }
};

// A store whose answers come only when the test gives them.
struct SlowStore : DesktopStore {
    // Filled by Init and Restore and called by the test itself, so the order and moment of the two
    // answers are in its hands.
    Callback<> ready, restored;

    void Init(std::vector<StoreListing>, Callback<> answer) override { ready = answer; }
    void Restore(Callback<> answer) override { restored = answer; }
    // Knows a single product and answers null for any other id. The pointer is to the store's own
    // member, so it is good only as long as the store lives.
    const StoreReceipt* Receipt(std::string_view id) const override { return id == receipt.id ? &receipt : nullptr; }

    StoreReceipt receipt{.id = "x2reward", .purchaseDate = {}};
};

TEST_F(PurchasesPlay, TheStoreKeepsWhatWasConfirmedAndSellsItOnlyOnce) {
    Begin();
    EXPECT_EQ(InAppPurchases().PriceText(noads), "$4.99");
    EXPECT_FALSE(Buy(noads, "StoreSheet/Cancel"));
    EXPECT_FALSE(InAppPurchases().Owns(noads));
    EXPECT_TRUE(Buy(noads));
    // The product is owned by now, so a second purchase is refused, whereas the jewel pack below
    // can be bought again and again.
    EXPECT_FALSE(Buy(noads, nullptr));
    EXPECT_TRUE(Buy(s7gem25));
    EXPECT_TRUE(Buy(s7gem25));

    game.Kill();
    Begin();
    // After the relaunch the jewel pack is not owned although it was bought twice, while the ad
    // removal is. The latter brings no price doubling, so the factor stays at 1.
    EXPECT_FALSE(InAppPurchases().Owns(s7gem25));
    EXPECT_TRUE(User::NoAds());
    EXPECT_EQ(Game().Boosts().priceDouble, 1);

    const std::filesystem::path receipts = Files::DataPath(DesktopStore::FILE_NAME);
    // The array is never closed, so the file cannot be parsed. The launch must go on with nothing
    // owned and keep the broken file under a name of its own.
    Files::Replace(receipts, "{\"receipts\": [");
    Restart();
    EXPECT_FALSE(User::NoAds());
    EXPECT_TRUE(Files::Exists(Files::WithSuffix(receipts, ".corrupt")));
}

// A pack that is kept and gives its jewels once, and a pack of jewels, bought as a shop cell buys them.
TEST_F(PurchasesPlay, AKillInTheMiddleOfAPurchaseLeavesItGrantedOnceAndChargedAtMostOnce) {
    struct Pack {
        EProductName product;
        int jewels;
    };
    // Two packs by three stopping points make six rounds, each on an emptied data folder, which is
    // why the charge count can be compared with 1 and not with a running total.
    for (const auto [product, jewels] : {Pack{s7premiumpro, 55}, Pack{s7gem90, 90}}) {
        for (const Stop stop : {Stop::OnTheSheet, Stop::Paid, Stop::Granted}) {
            SCOPED_TRACE(Format("{0}, killed at step {1}", product, static_cast<int>(stop)));
            Begin();
            const int before = Game().Wallets().Jewel();
            // This callback dies with the killed game. When the kill comes at Paid it has not run,
            // so the jewels checked later can only come from the relaunched game.
            InAppPurchases().Purchase(product, {Game(), [product](bool isBought) {
                                                    if (isBought) InAppProductRegistration::ApplyProduct(product);
                                                }});
            KillAt(stop, [&] { return Game().Wallets().Jewel() > before; });

            // Only an unconfirmed sheet goes uncharged. For the 55 jewel pack killed at Paid this
            // gives 55 more jewels, one charge, ownership and a factor of 2. The 90 jewel pack
            // gives 90 and one charge, but is not owned and leaves the factor at 1.
            const bool isCharged = stop != Stop::OnTheSheet;
            ExpectFinished();
            EXPECT_EQ(Game().Wallets().Jewel(), before + (isCharged ? jewels : 0));
            EXPECT_EQ(Charges(), isCharged ? 1 : 0);
            EXPECT_EQ(InAppPurchases().Owns(product), isCharged && product == s7premiumpro);
            EXPECT_EQ(Game().Boosts().priceDouble, isCharged && product == s7premiumpro ? 2 : 1);

            // A grant that was repeated at each launch would show only here, as a second helping
            // of jewels.
            game.Relaunch();
            AwaitRestore();
            EXPECT_EQ(Game().Wallets().Jewel(), before + (isCharged ? jewels : 0)) << "and at the launch after";
            Forget();
        }
    }
}

// The older premium pack gives money and jewels, and a junior pack jewels and staff draws, which are kept in several
// files. A disk that refuses the jewels' file once the others are written leaves the data folder as a kill between
// those writes would.
TEST_F(PurchasesPlay, APackKilledBetweenTheFilesOfItsGrantIsGrantedOnceAtTheNextLaunch) {
    using namespace InAppProductRegistration;
    struct Pack {
        EProductName product;
        int money, jewels;
        bool draws;
    };
    // Each staff's level, copies and whether it is owned.
    const auto staffHeld = [] {
        std::string held;
        for (const auto& staff : StaffManager::Inventory()->Staffs())
            held += Format("{0}:{1}/{2}/{3} ", staff->ID(), staff->Level(), staff->Exp(), staff->IsUnlock());
        return held;
    };
    for (const auto [product, money, jewels, draws] :
         {Pack{premiumpro, LEGACY_PREMIUM_PRO_MONEY_COUNT, LEGACY_PREMIUM_PRO_JEWEL_COUNT, false},
          Pack{s9charpackj, 0, JUNIOR_JEWEL_COUNT, true}}) {
        SCOPED_TRACE(EnumName(product));
        Begin();
        // Noted before the purchase, since the checks compare differences and not absolute
        // amounts.
        const int moneyBefore = Game().Wallets().MainMoney(), jewelsBefore = Game().Wallets().Jewel();
        const std::string staffBefore = staffHeld();
        const std::filesystem::path jewelsCopy = Files::WithSuffix(
            Files::DataPath(FileIOUtil::EncodeToBase64(SaveKeeper::SAVE_JEWEL_TOKEN_FILE_NAME)), ".tmp");
        // A folder with something in it stands where the jewels' temporary copy would be written,
        // so that one save fails while the other files are written as usual.
        std::filesystem::create_directories(jewelsCopy / "in the way");
        InAppPurchases().Purchase(product, {Game(), [product](bool isBought) {
                                                if (isBought) InAppProductRegistration::ApplyProduct(product);
                                            }});
        game.RunUntil([] { return static_cast<bool>(FindObjectOfType<StoreSheet>()); }, 2);
        FindObjectOfType<StoreSheet>()->Confirm();
        // The wallet in memory rises even though its file cannot be written, so this wait still
        // ends.
        game.RunUntil([&] { return Game().Wallets().Jewel() > jewelsBefore; }, 2);
        // Taken before the kill and compared after both launches. A grant that drew staff a second
        // time would change levels or copies and no longer match.
        const std::string staffGranted = staffHeld();
        EXPECT_EQ(staffGranted != staffBefore, draws);
        // Gives the game time to try its saves, and the writer time to end them, before the logged
        // failure is looked for.
        game.Step(60);
        FileWriter::Current().Finish();
        EXPECT_GT(game.log.TakeErrors("[FileIOUtil.Save] 파일 저장 실패 - 파일명: JewelTokenSave"), 0);
        game.Kill();
        game.log.TakeErrors();
        // Removed only after the kill, so the dying game cannot save the jewels late, and before
        // the launch, so the new one can.
        std::filesystem::remove_all(jewelsCopy);

        game.Launch();
        AwaitRestore();
        ExpectFinished();
        // Used after both launches. The junior pack has 0 for money, so there it also proves that
        // the money did not move.
        const auto expectGrantedOnce = [&] {
            EXPECT_EQ(Game().Wallets().MainMoney(), moneyBefore + money);
            EXPECT_EQ(Game().Wallets().Jewel(), jewelsBefore + jewels);
            EXPECT_EQ(staffHeld(), staffGranted);
        };
        expectGrantedOnce();
        EXPECT_EQ(Charges(), 1);
        game.Relaunch();
        AwaitRestore();
        expectGrantedOnce();
        Forget();
    }
}

// The delivery track's buy-all claims the rest of the season on its screen, one reward after the other.
TEST_F(PurchasesPlay, AKillInTheMiddleOfBuyingAllOfTheDeliveryTrackLeavesItBoughtOnceAndChargedAtMostOnce) {
    // Asks for the track anew at each use, because the kill and relaunch inside a round replace
    // the game it belongs to.
    const auto track = [] { return DeliveryManager::Data(); };
    // Both the view and its delivery boy must have come to rest, as either may still be at work
    // when the other is done.
    const auto idle = [] {
        return !DeliveryManager::View()->IsBusy() && !DeliveryManager::View()->_deliveryBoy->IsBusy();
    };
    // The time limit covers only the wait for rest after the view is shown. Ten seconds serve for
    // a first look, and sixty for the claims that run one after another.
    const auto open = [&](float seconds) {
        game.RunUntil([] { return !Singletons::transitionManager()->IsTransitioning(); });
        game.Tap(Hud().Events().deliveryButton->button);
        // A tap while the camera visits what the new session brings waits for it.
        game.RunUntil(DeliveryManager::IsViewShown, 15);
        game.RunUntil(idle, seconds);
    };
    for (const Stop stop : {Stop::OnTheSheet, Stop::Paid, Stop::Granted}) {
        SCOPED_TRACE(Format("killed at step {0}", static_cast<int>(stop)));
        Begin();
        open(10);
        int paid = 0;
        for (const IRewardItem* reward : track()->GetRewards())
            if (reward->RewardType() == ERewardType::Jewel) paid += reward->RewardAmount();
        // With no jewels on the track the later wallet check would pass without proving anything.
        ASSERT_GT(paid, 0);
        const int before = Game().Wallets().Jewel();
        game.Tap(DeliveryManager::View()->BTN_Purchase);
        KillAt(stop, [&] { return track()->IsPurchased; });

        const bool isCharged = stop != Stop::OnTheSheet;
        ExpectFinished();
        EXPECT_EQ(Charges(), isCharged ? 1 : 0);
        EXPECT_EQ(track()->IsPurchased, isCharged);
        // The killed game did not say when it stopped, so the time since its last save is paid as offline income, and
        // the offers of a new session come.
        if (game.Eventually([&] { return game.CanTap("OfflineReward/Get"); }, 3)) game.Tap("OfflineReward/Get");
        // Closes whatever covers the button, one key press per poll, until the button can be
        // tapped. Returning false is what keeps the wait going.
        game.RunUntil([&] {
            if (game.CanTap(Hud().Events().deliveryButton->button)) return true;
            game.PressKey(Key::Escape);
            return false;
        });
        // The claim of the rest goes on where it was cut short, and leads to the second season.
        open(60);
        // Uncharged, the wallet and the season are as before. Charged, the jewels of the whole
        // track have come once, whether they were claimed before the kill or after it.
        EXPECT_EQ(Game().Wallets().Jewel(), before + (isCharged ? paid : 0));
        EXPECT_EQ(track()->Season(), isCharged ? 2 : 1);
        Forget();
    }
}

// Files of a store whose purchases were finished at once have receipts only.
TEST_F(PurchasesPlay, AStoreFileOfReceiptsAloneStillSaysWhatIsOwned) {
    game.Launch();
    game.Kill();
    // Replaced while the game is dead, so the next launch is the first to read it. It names
    // neither unfinished purchases nor a count of charges.
    Files::Replace(game.DataFolder() / DesktopStore::FILE_NAME,
                   R"({"receipts": [{"id": "noads", "bought": "2026-01-02T03:04:05.0000000Z"}]})");
    game.Launch();
    AwaitRestore();
    EXPECT_TRUE(User::NoAds());
    EXPECT_TRUE(Platform::Current().store->Unfinished().empty());
    // A new purchase must work on top of such a file and must not lose the receipt that was
    // already there.
    EXPECT_TRUE(Buy(s7gem25));
    EXPECT_TRUE(InAppPurchases().Owns(noads));
}

TEST_F(PurchasesPlay, APurchaseOfTheControllerHoldsTheGameAsLoadingUntilItsAnswerIsHeard) {
    Begin();
    Entitlements& entitlements = Game().Purchases();
    for (const auto& [button, isBought] : {std::pair{"StoreSheet/Cancel", false}, {"StoreSheet/Buy", true}}) {
        std::optional<bool> answer;
        bool wasLoading = false;
        // The loading flag is copied inside the callback, because by the time the test looks again
        // the game has already let go of it.
        entitlements.TryPurchaseConsumableItem(s7gem25, {Game(), [&](bool bought) {
                                                             answer = bought;
                                                             wasLoading = Game().isLoading;
                                                         }});
        // The hold starts with the call itself, before any button is tapped, and ends the same way
        // for a cancelled purchase as for a paid one.
        EXPECT_TRUE(Game().isLoading);
        game.Tap(button);
        game.RunUntil([&] { return answer.has_value(); }, 1);
        EXPECT_EQ(*answer, isBought);
        EXPECT_TRUE(wasLoading) << "still loading while the answer is heard";
        EXPECT_FALSE(Game().isLoading);
    }

    entitlements.PurchasePriceDouble();
    EXPECT_EQ(Game().Boosts().priceDouble, 2);
    EXPECT_TRUE(Hud().priceDoubleEffect->ActiveSelf());
}

TEST_F(PurchasesPlay, OwnedPacksApplyAtLaunchAndFollowThePlayerToTheNextStage) {
    Begin();
    // These purchases go straight to the store and grant nothing yet, so the capacity read below
    // is still the plain one. The restart is what applies them.
    for (const EProductName product : {premumbundle, s7growthoffer, battlepass2t2}) ASSERT_TRUE(Buy(product));
    constexpr int BOUGHT_LANE_SKIN = 20, UNBOUGHT_LANE_SKIN = 22;
    // Unlocked in this session without a purchase behind it, so the restart must drop it while the
    // bought skin stays.
    Game().Hooks().UnlockSkin(UNBOUGHT_LANE_SKIN);
    const int capacity = CurPlayer().MaxCount();

    Restart();
    EXPECT_TRUE(User::NoAds());
    EXPECT_EQ(Game().Boosts().priceDouble, 2);
    EXPECT_TRUE(Hud().priceDoubleEffect->ActiveSelf());
    // The outfits owned add theirs to the doubled capacity.
    EXPECT_EQ(CurPlayer().MaxCount(), 2 * capacity + static_cast<int>(Skins().Bonus(ESkinAbilityType::PlayerCapUp)));
    EXPECT_TRUE(Skins().HasSkin(BOUGHT_LANE_SKIN));
    EXPECT_FALSE(Skins().HasSkin(UNBOUGHT_LANE_SKIN));

    // Restoring a second time in one session must not add the packs up again, so the worker count
    // stays at 1.
    Game().Purchases().Restore();
    game.RunUntil([&] { return game.Shows("have been restored"); }, 2);
    EXPECT_EQ(Game().Purchases().productWorkerCount, 1);

    SwitchTo(1);
    EXPECT_TRUE(CurPlayer().onSegway);
    EXPECT_TRUE(CurPlayer().moveSpeedPurchaseObject->ActiveSelf());
}

// The settings' restore asks the store again and applies what it owns, and nothing more.
TEST_F(PurchasesPlay, TheSettingsRestoreAppliesWhatIsOwnedAndNothingElse) {
    Begin();
    ASSERT_TRUE(Buy(noads));
    EXPECT_FALSE(User::NoAds()) << "a purchase straight through the store grants nothing";
    game.Tap("OpenSettings");
    game.Tap("Settings/Window/Body/Foot/Restore");
    game.RunUntil([&] { return game.Shows("have been restored"); }, 2);
    EXPECT_TRUE(User::NoAds());
    // Only the ad removal was bought, so a restore that applied more than is owned would show in
    // the factor or the segway.
    EXPECT_EQ(Game().Boosts().priceDouble, 1);
    EXPECT_FALSE(Game().Purchases().hasSegwayAnyOne);
}

TEST_F(PurchasesPlay, ASubscriptionDoublesOnTopOfAPackUntilItRunsOut) {
    Begin();
    ASSERT_TRUE(Buy(s7allinoneweek) && Buy(x2reward));
    constexpr double DAY = 24 * 60 * 60;
    // The days add up over the two restarts, to 6 and then 8. At 6 the subscription still runs and
    // the factor is 2, and at 8 it has ended and the factor is 1.
    for (const auto& [days, factor] : {std::pair{6, 2}, {2, 1}}) {
        Restart(days * DAY);
        const BoostState& boosts = Game().Boosts();
        // The pack's own 2 stays throughout, so the product is 4 while the subscription runs and 2
        // afterwards.
        EXPECT_EQ(boosts.priceDouble * boosts.subscritionPriceDouble, 2 * factor);
        EXPECT_EQ(boosts.offlineRewardDouble, factor);
        EXPECT_EQ(boosts.subscritionMoveSpeedDouble, factor);
        EXPECT_EQ(Hud().priceFourTimesEffect->ActiveSelf(), factor == 2);
        EXPECT_EQ(User::NoAds(), factor == 2);
    }
}

TEST_F(PurchasesPlay, ASilentStoreHoldsNothingUpAndItsLateAnswerStillCounts) {
    game.BeginLaunch();
    auto slow = std::make_unique<SlowStore>();
    SlowStore& store = *slow;
    // Swapped in after the launch has begun but before the restore is asked for. Ownership passes
    // to the platform, so the test keeps a plain reference to go on steering the store.
    Platform::Current().store = std::move(slow);
    game.RunUntil([&] { return bool(store.restored); });
    int ends = 0;
    Game().Purchases().OnEndRestore.Add(Game(), [&] { ++ends; });

    // The store has said nothing, so it is the controller's own timeout that ends the restore. The
    // extra second leaves room for it.
    game.RunUntil([&] { return ends > 0; }, Entitlements::PURCHASE_RESTORE_TIMEOUT_SEC + 1);
    // The restore's answer alone changes nothing. The pack counts once the store has also said it
    // is ready, and the end of the restore is not announced again.
    store.restored();
    EXPECT_EQ(Game().Boosts().priceDouble, 1);
    store.ready();
    EXPECT_EQ(Game().Boosts().priceDouble, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(PurchasesPlay, ADecorationShowsAndRaisesPricesOnItsOwnStageOnly) {
    Begin();
    const Ref<GameObject> decoration = Game().curStage->stageDecoObject;
    const int plain = Order::UnitPrice(10);
    EXPECT_FALSE(decoration->ActiveSelf());

    ASSERT_TRUE(Buy(stagepack1));
    // The decoration is put up by this call after the purchase, and only then does the unit price
    // of 10 rise by 10.
    Decorations().ChangeDecoration();
    EXPECT_TRUE(decoration->ActiveSelf());
    EXPECT_EQ(Order::UnitPrice(10), plain + 10);

    SwitchTo(1);
    // Looked up again through the current stage, since the reference taken above belongs to the
    // stage that was left.
    EXPECT_FALSE(Game().curStage->stageDecoObject->ActiveSelf());
    EXPECT_EQ(Decorations().ApplyDecorationStats(EDecorationAbilityType::SinglePriceUp), 0);
}

TEST_F(PurchasesPlay, EitherTheWornOutfitCountsOrAllThatAreOwned) {
    Begin();
    // The first star yields the list's entry and the second the skin it points to. The search
    // result is not checked, so the data must hold a skin with an ability.
    const Statics::Skin& skin = **std::ranges::find_if(Skins().skinDatas, &Statics::Skin::HasAbility);
    const auto [ability, value] = *skin.abilityData.begin();
    // In this mode owning a skin is not enough: its ability counts as 0 until it is worn.
    Game().Switches().abSkinRoom = 0;
    EXPECT_EQ(Skins().ApplySkinStats(ability), 0);
    Skins().ChangeSkin(skin.Index());
    EXPECT_EQ(Skins().ApplySkinStats(ability), value);

    // Now the roles are reversed. The skin is still worn but its worn ability gives 0, and the
    // bonus comes from the separate values that go with owning it.
    Game().Switches().abSkinRoom = SkinManager::COLLECTION_BONUSES;
    Skins().Unlock(skin.id, false);
    const auto [ownedAbility, ownedValue] = *skin.unlockAbilityData.begin();
    EXPECT_EQ(Skins().ApplySkinStats(ability), 0);
    EXPECT_EQ(Skins().Bonus(ownedAbility), ownedValue);
}

TEST_F(PurchasesPlay, RenovationBonusesAreTypedAndTheirFileIsReadLeniently) {
    using enum ERenovationUpgradeType;
    game.Launch();
    RenovationUpgradeManager& renovations = *Singletons::renovationUpgradeManager();
    EXPECT_EQ(renovations.GetUpgradeValue<int>(StaffCapacity), 0);
    EXPECT_FALSE(renovations.GetUpgradeValue<bool>(Staff_Parking));
    // The type asked for must fit the upgrade, and a mismatch throws instead of converting the
    // value.
    EXPECT_THROW(renovations.GetUpgradeValue<int>(MachineSpeed), std::invalid_argument);

    renovations.level = 3;
    renovations.rewardReceived[9] = true;
    renovations.SaveFile();
    // Memory is wiped between saving and loading, so the values checked next can only have come
    // from the file.
    renovations.level = 0;
    renovations.rewardReceived = {};
    renovations.LoadFile();
    EXPECT_EQ(renovations.level, 3);
    EXPECT_TRUE(renovations.rewardReceived[9]);

    FileIOUtil::Save(RenovationUpgradeManager::FILE_NAME,
                     R"({"PREV_STAGE_LEVEL_KEY": ["1","2","3","4","5","6","7","8","9","10","11","12"]})");
    renovations.LoadFile();
    // The level was 3 before this load, so a key absent from the file puts its field back to 0. Of
    // the twelve entries the first ten are kept, turned from text into numbers, which makes the
    // last one 10.
    EXPECT_EQ(renovations.level, 0);
    EXPECT_EQ(renovations.prevStageLevel.back(), 10);
}

}  // namespace
