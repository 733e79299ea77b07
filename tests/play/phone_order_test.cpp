#include <fmt/format.h>

#include "engine/io/preferences.h"
#include "engine/render/screen.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "game/stage/stage_switcher.h"
#include "platform/desktop/ads/ad_house.h"
#include "services/ads/ads_helper.h"
#include "statics/locale.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/phone_order_hud.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/phone_order_popups.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/hud/world/special_order_balloon_view.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "world/customers/dining/table.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/items/item.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/workers/worker.h"

namespace {

using enum EPopupView;

class PhoneOrderPlay : public Play {
protected:
    void Begin(bool isIntroduced = true, int jewels = 0) {
        game.frameSeconds = 1 / 30.f;
        game.Launch(saves::AllBuilt().WithJewels(jewels));
        // Nobody serves the line, so a streamer has to be at its head.
        Game().curStage->maxCustomerCount = 0;
        game.RunFor(4);
        Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, isIntroduced);
        Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_STREAMER_APPEAR_KEY, isIntroduced);
    }

    static bool IsPending() { return PhoneOrders().IsExistPhoneOrderAllStage(); }
    static bool IsOpen(EPopupView kind) { return Hud().Popups().IsActiveType(kind); }
    static Ref<PhoneOrderCustomer> Caller() { return PhoneOrders().customer; }
    static EFoodType Food() { return Caller()->GetOrderItems().Keys().at(0); }
    static bool IsCameraHome() {
        return !GameCamera().IsFocusing() && GameCamera().TargetTransform() == CurPlayer().transform;
    }

    void AwaitOrder() {
        PhoneOrders().timer = 0;
        game.RunUntil(IsPending, 120);
        game.RunUntil(IsCameraHome);
    }

    void SkipToStreamer() {
        AwaitOrder();
        RunOutOfTime();
        AwaitOrder();
        ASSERT_TRUE(Caller()->IsTableCustomer());
    }

    void RunOutOfTime() {
        PhoneOrders().timer = 1;
        game.RunUntil([] { return !IsPending(); }, 2);
    }

    // Walks up with that many of the first food, and stays until no more are taken.
    void Bring(int count) {
        for (int i = 0; i < count; ++i) CurPlayer().CreateItem(Helper::GetStageItemType(Food()));
        game.WalkTo(Caller()->transform->Position());
        game.RunUntil([] { return CurPlayer().ItemCount() == 0 || !Caller()->HasAnyFoodOrder(); });
        game.RunFor(0.5f);
    }

    // Past two minutes of play after the visit that the order brought, and after whatever else came by itself
    // meanwhile, so that only the player can hold back a visit that comes by itself.
    void AwaitTheSpacing() {
        game.RunFor(static_cast<float>(PlayerAttention::PlayOwedAfterTheLaunch()));
        for (int turn = 0; turn < 3 && PlayerAttention::PlayBeforeTheNextByItself() > 0; ++turn)
            game.RunFor(static_cast<float>(PlayerAttention::PlayBeforeTheNextByItself()) +
                        PlayerAttention::PLAY_AFTER_AN_AD + 1);
        ASSERT_EQ(PlayerAttention::PlayBeforeTheNextByItself(), 0);
        ASSERT_FALSE(PlayerAttention::IsScreenUp());
    }

    // A worker who carries all that the order still asks for.
    static Ref<Worker> WithTheOrder() {
        const Ref<Worker> worker = Game().curStage->productWorkers.at(0);
        for (const EFoodType food : Caller()->GetOrderItems().Keys())
            for (int i = Caller()->GetOrderItemCount(food); i > 0; --i)
                worker->getItems.push_back(Pools().PopFromPool<Item>(Helper::GetStageItemType(food)));
        return worker;
    }

    // How far a steering key held for that long walks the chef.
    float Walk(Key key, float seconds) {
        const Vec3 from = CurPlayer().transform->Position();
        InputFeed::KeyDown(key);
        game.RunFor(seconds);
        InputFeed::KeyUp(key);
        game.Step();
        return Distance(CurPlayer().transform->Position(), from);
    }

    static bool IsVisited() { return Caller() && GameCamera().TargetTransform() == Caller()->transform; }

    void StepAway() {
        game.WalkTo(Game().curStage->firstPosition);
        EXPECT_FALSE(IsOpen(PHONEORDER));
    }

    void SwitchTo(int stageId) {
        ASSERT_TRUE(Game().Switcher().StageChange(stageId));
        game.RunUntil([] { return !Game().isLoading; });
        game.RunFor(1);
    }
};

TEST_F(PhoneOrderPlay, TheFirstCourierIsIntroducedServedAndPaysOnce) {
    Begin(false);
    PhoneOrders().timer = 0;
    game.RunUntil([&] { return game.Shows("I'll pay extra"); });
    game.RunFor(1);
    EXPECT_FALSE(IsPending());
    game.Tap("DirectionView/Answer");
    game.RunUntil(IsPending, 5);
    const Ref<PhoneOrderCustomer> courier = Caller();
    const int wanted = courier->GetOrderItemCount(Food());
    EXPECT_GE(wanted, PhoneOrderManager::MENU_COUNT);
    const Ref<SpecialOrderBalloonView> balloon = Balloons().zoneSpecialOrderBalloonView[0];
    const std::string countdown = balloon->TMP_Timer->Text();
    game.RunFor(1.5f);
    EXPECT_NE(balloon->TMP_Timer->Text(), countdown);

    Bring(3);
    EXPECT_TRUE(IsOpen(PHONEORDER));
    EXPECT_EQ(courier->getItems.size(), 3u);
    EXPECT_FALSE(game.FindByPath("PHONEORDER/Ad"));
    StepAway();

    Bring(wanted - 3 + 1);
    EXPECT_EQ(CurPlayer().ItemCount(), 1);
    EXPECT_EQ(game.TextFaults(), std::vector<std::string>());
    const int before = game.Money(), value = TempDataManager::Load()->foodPrice;
    game.Tap("PHONEORDER/Get");
    EXPECT_FALSE(balloon->gameObject->ActiveSelf());
    EXPECT_GT(value, 0);
    EXPECT_EQ(game.Money() - before, (value * 3 + 1) / 2);
    EXPECT_FALSE(IsOpen(PHONEORDER));
    game.RunUntil([&] { return !courier->gameObject->ActiveSelf(); });
    EXPECT_TRUE(IsCameraHome());
}

// The first courier's scene comes by itself, after the camera's visit to him. A chef who walks on under it, by a key or
// a drag begun on its bars, answers it as its tick does: its bars and its word go at once, the order is placed, and the
// camera stays with him, its flight to him at the scene's end holding him no more than a walk with the camera home.
TEST_F(PhoneOrderPlay, AWalkOnThroughTheCouriersSceneAnswersItAndTheCameraStaysWithTheChef) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "a key" : "a drag");
        Begin(false);
        PhoneOrders().timer = 0;
        game.RunUntil([&] { return game.Shows("I'll pay extra"); });
        game.RunFor(1);
        const Vec3 from = CurPlayer().transform->Position();
        if (byKey) {
            Walk(Key::A, 1);
        } else {
            const Vec2 thumb = Screen::Size() * Vec2(0.72f, 0.14f);
            game.Drag(thumb, thumb + Vec2(-120, 0), 1);
        }
        EXPECT_GT(Distance(CurPlayer().transform->Position(), from), 1.5f) << "the scene took the walk";
        EXPECT_EQ(GameCamera().TargetTransform(), CurPlayer().transform) << "the camera stayed on the courier";
        EXPECT_TRUE(game.Eventually([] { return !Singletons::directionManager()->IsOnStage(); }, 1))
            << "its bars stood over the world as he walked";
        EXPECT_FALSE(game.Shows("I'll pay extra"));
        EXPECT_TRUE(game.Eventually(IsPending, 3)) << "the walk answered nothing: no order was placed";
        const float walked = Walk(Key::D, 0.5f);
        game.RunUntil(IsCameraHome, 5);
        game.RunFor(1);
        EXPECT_GT(walked, 0.8f * Walk(Key::A, 0.5f)) << "the flight to him at the scene's end held him";
        game.Quit();
    }
}

TEST_F(PhoneOrderPlay, AnUnfilledOrderFailsAfterItsTimeAndTheStreamerFollowsTheCountdown) {
    Begin();
    game.frameSeconds = 0.1f;
    AwaitOrder();
    game.Tap("Icons/PhoneOrder");
    game.RunUntil([] { return IsOpen(PHONEORDER); }, 3);
    const int before = game.Money();

    EXPECT_NEAR(game.RunUntil([] { return !IsPending(); }, 400), PhoneOrderManager::DURATION, 35);
    EXPECT_EQ(game.Money(), before);
    EXPECT_FALSE(IsOpen(PHONEORDER));
    const Ref<SimpleToastMessageItemView> toast = game.Find<SimpleToastMessageItemView>();
    ASSERT_TRUE(toast && toast->gameObject->ActiveInHierarchy()) << "the order goes without a word";
    EXPECT_EQ(toast->tmpMessage->Text(), Statics::ExtensionMethod::Locale("PHONE_ORDER_TIMED_OUT"));
    game.RunUntil(IsCameraHome, 3);

    EXPECT_NEAR(game.RunUntil([] { return bool(Caller()); }, 400), PhoneOrderManager::COUNT_DOWN_TIME, 35);
    EXPECT_TRUE(Caller()->IsTableCustomer());
}

// The order says where its food goes, since the caller may stand anywhere: to the courier, or to the streamer's table.
TEST_F(PhoneOrderPlay, TheOrderSaysWhereItsFoodGoes) {
    Begin();
    const auto where = [] {
        return std::string(Hud().Popups().ViewOf<PhoneOrderPopupView>(PHONEORDER)->whereText->Text());
    };
    AwaitOrder();
    game.Tap("Icons/PhoneOrder");
    game.RunUntil([] { return IsOpen(PHONEORDER); }, 3);
    EXPECT_EQ(where(), Statics::ExtensionMethod::Locale("PHONE_ORDER_TO_COURIER"));
    game.Tap("PHONEORDER/Close");
    game.RunUntil(IsCameraHome);

    RunOutOfTime();
    AwaitOrder();
    ASSERT_TRUE(Caller()->IsTableCustomer());
    game.Tap("Icons/PhoneOrder");
    game.RunUntil([] { return IsOpen(PHONEORDER); }, 3);
    EXPECT_EQ(where(), Statics::ExtensionMethod::Locale("PHONE_ORDER_TO_STREAMER"));
}

TEST_F(PhoneOrderPlay, TheStreamersOrderIsCarriedAcrossAStageSwitchAtItsWholePrice) {
    Begin(true, WalletSet::AD_JEWEL_USE_VALUE);
    SkipToStreamer();
    const int wanted = Caller()->GetOrderItemCount(Food()), reward = PhoneOrders().Reward();
    Bring(7);
    StepAway();

    SwitchTo(1);
    game.Tap("Icons/PhoneOrder");
    game.Tap("PHONEORDER2/Go");
    game.RunUntil([] { return IsOpen(PHONEORDER); }, 10);
    // The star levels may be applied any number of times.
    PhoneOrders().Open(true);
    EXPECT_EQ(game.FindAll<PhoneOrder>().size(), 1u);
    const Ref<Table> table = Caller()->targetTable;
    EXPECT_EQ(table->getItems.At(Helper::GetStageItemType(Food())).size(), 7u);
    EXPECT_TRUE(std::ranges::all_of(table->chairs, &Chair::isCustomer));
    EXPECT_TRUE(Balloons().zoneSpecialOrderBalloonView[0]->gameObject->ActiveSelf());
    EXPECT_LT(PhoneOrders().timer, PhoneOrderManager::DURATION - 5);
    game.Tap("PHONEORDER/Close");
    game.RunUntil(IsCameraHome);

    Bring(1);
    StepAway();
    Bring(wanted - 8);
    const int before = game.Money();
    game.Tap("PHONEORDER/Ad");
    EXPECT_EQ(game.Money() - before, reward * PhoneOrderManager::REWARD_AD_MULTIPLE);
    EXPECT_EQ(Game().Wallets().Jewel(), 0);
    game.RunUntil([] { return !Caller(); }, 120);
    EXPECT_EQ(table->cupCount, wanted);
}

TEST_F(PhoneOrderPlay, AnOrderThatEndsElsewhereIsJudgedByItsRecordAndLetsTheNextOneCome) {
    Begin();
    AwaitOrder();
    Bring(Caller()->GetOrderItemCount(Food()));
    StepAway();
    const int reward = PhoneOrders().Reward();
    SwitchTo(1);
    const int before = Game().Wallets().MainMoney();
    RunOutOfTime();
    EXPECT_EQ(Game().Wallets().MainMoney() - before, reward);

    // This stage has not earned phone orders.
    const int timer = PhoneOrders().timer;
    game.RunFor(3);
    EXPECT_EQ(PhoneOrders().timer, timer);

    // Nor does one who is taken away before ordering keep the next from coming.
    for (int visit = 0; visit < 2; ++visit) {
        SwitchTo(0);
        PhoneOrders().timer = 0;
        game.RunUntil([] { return Caller() && Caller()->gameObject->ActiveSelf(); });
        SwitchTo(1);
    }
}

// A phone order lasts as long as the run: closed with an order standing, with or without food brought to it, the game
// opens with none and nothing of it showing, and the countdown to the next caller begins afresh. That each kind of
// caller has called is kept, so the next one does not introduce himself again.
TEST_F(PhoneOrderPlay, AnOrderStandingAtQuittingIsGoneAtTheNextLaunchAndTheNextCallerComesInHisTime) {
    for (const int brought : {0, 3}) {
        const std::string what = fmt::format("with {} brought", brought);
        Begin();
        AwaitOrder();
        if (brought > 0) {
            Bring(brought);
            StepAway();
        }
        game.Relaunch();
        game.RunFor(2);
        EXPECT_FALSE(IsPending()) << what;
        EXPECT_FALSE(Caller()) << what;
        EXPECT_FALSE(Hud().PhoneOrders().button->gameObject->ActiveInHierarchy()) << what;
        EXPECT_FALSE(Balloons().zoneSpecialOrderBalloonView[0]->gameObject->ActiveInHierarchy()) << what;
        EXPECT_NEAR(PhoneOrders().timer, PhoneOrderManager::COUNT_DOWN_TIME, 5) << what;

        PhoneOrders().timer = 0;
        EXPECT_TRUE(game.Eventually(IsPending, 60)) << what << ": the next caller orders nothing";
        EXPECT_FALSE(game.Shows("I'll pay extra")) << what;
        game.Quit();
    }
}

TEST_F(PhoneOrderPlay, AWorkerHandsOverOnlyWhileThePlayerDoesNot) {
    Begin();
    AwaitOrder();
    Bring(1);
    const Ref<Worker> worker = Game().curStage->productWorkers.at(0);
    for (int i = 0; i < 4; ++i) worker->getItems.push_back(Pools().PopFromPool<Item>(Helper::GetStageItemType(Food())));
    const auto sell = [&] {
        Caller()->phoneOrder->StartRoutine(Caller()->phoneOrder->WorkerFoodSell(worker));
        game.RunFor(1.5f);
        return Caller()->GetHoldItemCount(Food());
    };

    EXPECT_EQ(sell(), 1);
    StepAway();
    EXPECT_EQ(sell(), 5);
    EXPECT_EQ(Caller()->getItems.size(), 5u);
}

// An order that a worker fills while the player steers is one that he did not step up to: the camera's visit to the
// caller, which takes the world from the chef, waits, as such a visit that comes by itself does, until the thumb has
// lifted.
TEST_F(PhoneOrderPlay, TheVisitToACallerThatAWorkerServedWaitsForTheThumbToLift) {
    Begin();
    AwaitOrder();
    AwaitTheSpacing();
    const Ref<Worker> worker = WithTheOrder();

    const Vec2 thumb = Screen::Size() * Vec2(0.5f, 0.3f);
    game.FingerDown(thumb);
    Caller()->phoneOrder->StartRoutine(Caller()->phoneOrder->WorkerFoodSell(worker));
    for (int second = 0; second < 5; ++second) {
        game.FingerMove(thumb + Vec2(second % 2 ? -80 : 80, 0));
        game.RunFor(1);
        EXPECT_FALSE(IsVisited()) << "under the thumb, " << second << " s into the drag";
    }
    EXPECT_FALSE(Caller()->HasAnyFoodOrder()) << "the worker has not filled the order";
    game.FingerUp();
    EXPECT_TRUE(game.Eventually(IsVisited, PlayerAttention::STANDING_STILL_SECONDS + 1));
}

// The popup of that visit stands over the world with the camera on the caller. A key that walks the chef on under it,
// as under any screen that came by itself, brings the camera back to him, and the popup stays for him to answer; once
// he answers it with its close, the camera comes home too. Neither flight home holds him: he walks from the first
// frame as far as with the camera at home.
TEST_F(PhoneOrderPlay, TheCameraComesBackToAChefWhoWalksOnFromTheCallersPopup) {
    for (const bool isClosed : {false, true}) {
        SCOPED_TRACE(isClosed ? "closed" : "walked on under it");
        Begin();
        AwaitOrder();
        AwaitTheSpacing();
        Caller()->phoneOrder->StartRoutine(Caller()->phoneOrder->WorkerFoodSell(WithTheOrder()));
        ASSERT_TRUE(game.Eventually([] { return IsVisited() && IsOpen(PHONEORDER); },
                                    PlayerAttention::STANDING_STILL_SECONDS + 5));
        game.RunFor(1);
        if (isClosed) game.Tap("PHONEORDER/Close");
        const float walked = Walk(Key::A, 1);
        EXPECT_EQ(GameCamera().TargetTransform(), CurPlayer().transform) << "the camera stayed on the caller";
        EXPECT_EQ(IsOpen(PHONEORDER), !isClosed) << "the walk answered the popup";
        game.RunUntil(IsCameraHome, 5);
        game.RunFor(1);
        EXPECT_GT(walked, 0.8f * Walk(Key::D, 1)) << "the flight home held him";
        game.Quit();
    }
}

// The chef who hands over the last of the food asked for it answers the order himself: the camera's visit to the caller
// comes at once, though he stands still on the spot, where the order's popup that his step opened has been closed.
TEST_F(PhoneOrderPlay, TheVisitToACallerThatTheChefServedComesAtOnce) {
    Begin();
    AwaitOrder();
    for (const EFoodType food : Caller()->GetOrderItems().Keys())
        for (int i = Caller()->GetOrderItemCount(food); i > 0; --i)
            CurPlayer().CreateItem(Helper::GetStageItemType(food));
    game.WalkTo(Caller()->transform->Position());
    ASSERT_TRUE(game.Eventually([] { return IsOpen(PHONEORDER); }, 2));
    Hud().Popups().Close(PHONEORDER);
    ASSERT_TRUE(Caller()->HasAnyFoodOrder()) << "the order was filled before the popup closed";
    game.RunUntil([] { return !Caller()->HasAnyFoodOrder(); }, 20);
    EXPECT_TRUE(game.Eventually(IsVisited, 1));
}

// A chef who steps up to the caller with his thumb still down keeps his hands: he hands over what he carries, and
// neither the order's popup nor, once he has filled it, the camera's visit to the caller comes while the finger rests
// on the stick. Each comes as it lifts.
TEST_F(PhoneOrderPlay, TheCallerWaitsForTheThumbOfAChefWhoStepsUp) {
    for (const bool isServed : {false, true}) {
        SCOPED_TRACE(isServed ? "with the whole order" : "with nothing");
        Begin();
        AwaitOrder();
        if (isServed)
            for (const EFoodType food : Caller()->GetOrderItems().Keys())
                for (int i = Caller()->GetOrderItemCount(food); i > 0; --i)
                    CurPlayer().CreateItem(Helper::GetStageItemType(food));
        const Vec3 caller = Caller()->transform->Position();
        game.SteerUntil(
            caller, [&] { return Distance(WithY(CurPlayer().transform->Position(), 0), WithY(caller, 0)) < 0.6f; },
            false);
        game.FingerMove(game.StickPush(Vec2(0, 0)));
        for (int frame = 0; frame < 120; ++frame) {
            game.Step();
            ASSERT_FALSE(IsOpen(PHONEORDER) || IsVisited()) << "under the thumb, frame " << frame;
        }
        EXPECT_EQ(Caller()->HasAnyFoodOrder(), !isServed) << "he handed over nothing while his thumb was down";
        game.FingerUp();
        EXPECT_TRUE(game.Eventually([&] { return isServed ? IsVisited() : IsOpen(PHONEORDER); }, 3));
        game.Quit();
    }
}

// A chef who lifts his thumb on the caller, on his way between two drags, has the order's popup come up over the
// world; the next drag or key walks him on as a mat's screen lets him, though the drag begins on the popup's card, and
// the popup goes as he steps off.
TEST_F(PhoneOrderPlay, ACallersPopupThatAStepOpenedLetsTheNextWalkThrough) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "a key" : "a drag begun on the popup");
        Begin();
        AwaitOrder();
        game.WalkTo(Caller()->transform->Position());
        ASSERT_TRUE(game.Eventually([] { return IsOpen(PHONEORDER); }, 2));
        game.RunFor(0.5f);
        const Vec3 from = CurPlayer().transform->Position();
        if (byKey) {
            Walk(Key::D, 1);
        } else {
            const Vec2 thumb = OnScreen(game.FindByPath("PHONEORDER/Where")).Center();
            game.Drag(thumb, thumb + Vec2(0, -150), 1);
        }
        game.RunFor(0.5f);
        EXPECT_GT(Distance(CurPlayer().transform->Position(), from), 1.5f) << "the popup took the walk";
        EXPECT_FALSE(IsOpen(PHONEORDER)) << "it stayed over the world as he walked on";
        game.Quit();
    }
}

// A chef who walks on through a visit steps up to the caller as the camera flies back to him: once it is back, he hands
// over what he carries, as one who walks up with the camera home.
TEST_F(PhoneOrderPlay, AChefWhoStepsUpToTheCallerAsAVisitComesBackHandsOver) {
    Begin();
    AwaitOrder();
    const int asked = Caller()->GetOrderItemCount(Food());
    for (int i = 0; i < asked; ++i) CurPlayer().CreateItem(Helper::GetStageItemType(Food()));
    const Vec3 caller = Caller()->transform->Position();
    game.WalkTo(caller + Normalized(WithY(CurPlayer().transform->Position() - caller, 0)) * 2.5f);
    ASSERT_EQ(Caller()->GetOrderItemCount(Food()), asked) << "he handed over from where he started";
    const Ref<Transform> faraway = GameObject::Create("Visited")->transform;
    faraway->SetPosition(caller + Vec3(40, 0, 0));
    GameCamera().Focus(faraway, {.focusTime = 3, .backTime = 2});
    ASSERT_TRUE(game.Eventually([] { return GameCamera().IsAway(); }, 2));
    game.SteerUntil(caller,
                    [&] { return Distance(WithY(CurPlayer().transform->Position(), 0), WithY(caller, 0)) < 0.6f; });
    ASSERT_TRUE(GameCamera().IsAway()) << "the camera was back before he stepped up";
    EXPECT_EQ(Caller()->GetOrderItemCount(Food()), asked) << "he handed over while the camera was away";
    game.RunUntil([] { return !GameCamera().IsAway(); }, 5);
    EXPECT_TRUE(game.Eventually([&] { return Caller()->GetOrderItemCount(Food()) < asked; }, 3))
        << "stepped up as the camera came back, he handed over nothing";
}

TEST_F(PhoneOrderPlay, AFailedAdLeavesTheButtonsWorking) {
    Begin();
    AwaitOrder();
    Bring(Caller()->GetOrderItemCount(Food()));
    game.Tap("PHONEORDER/Ad");
    ASSERT_TRUE(IsPending());
    // The ad closed early fails on a later frame, and the next one, with none to load, within the call.
    AdHouse::Current().modes.mediation = AdServiceMode::NoFill;
    game.CloseAd();
    game.RunFor(1);
    ASSERT_FALSE(AdsHelper::RewardedVideo::IsAdReady());
    game.Tap("PHONEORDER/Ad");
    game.RunFor(0.5f);
    ASSERT_TRUE(IsPending());
    game.Tap("PHONEORDER/Get");
    EXPECT_FALSE(IsPending());
}

}  // namespace
