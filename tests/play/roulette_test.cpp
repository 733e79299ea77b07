#include "app/app.h"
#include "engine/io/preferences.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_state.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/roulette/roulette_view.h"
#include "features/events/timer_manager.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/reward_popups.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/kit/currency/currency_effector.h"
#include "world/customers/phone_orders/phone_order_manager.h"

namespace {

RouletteManager& Wheel() { return RouletteManager::Instance(); }
Ref<RoulettePanel> Panel(ERouletteType type) { return Wheel().View()->Panel(type); }

// The icons on their way to the HUD's counters and the boosts' gauges.
int FlyingIcons() {
    int flying = 0;
    for (const Ref<CurrencyEffector>& effector : FindObjectsOfType<CurrencyEffector>())
        flying +=
            static_cast<int>(std::ranges::count(effector->Particles(), true, [](const Ref<CurrencyParticle>& icon) {
                return icon->isUsed && icon->gameObject->ActiveInHierarchy();
            }));
    return flying;
}

class RoulettePlay : public Play {
protected:
    RoulettePlay() { game.PlayShippedStaff(); }

    void SetUp() override {
        game.SetRemoteConfig(R"({"AB_RL_RV": 62, "AB_RL_MAX": 2})");
        game.Launch([] {
            saves::OpenForBusiness().WithoutGuide().OnStage(1).WithJewels(100)();
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, true);
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_STREAMER_APPEAR_KEY, true);
        });
        game.RunUntil([] { return Hud().Events().rouletteButton->IsShown() && Common::Helper::ShowEnable(); });
    }

    void Open() {
        game.Tap(Hud().Events().rouletteButton->button);
        game.RunUntil([] { return Wheel().View()->IsShown(); });
        game.RunFor(0.5f);
    }

    // Once the wheel has stopped, the reward's screen says what it gave: the lit piece's picture and amount.
    void ExpectTheWonPieceShown(ERouletteType type) {
        ASSERT_TRUE(game.Eventually([] { return Hud().Popups().IsActiveType(EPopupView::GET_REWARD); }, 10))
            << "the reward's screen opens";
        Ref<RoulettePiece> won;
        for (const Ref<RoulettePiece>& piece : Panel(type)->board->pieceList)
            if (piece->imgHighlightBg->color.a > 0.99f) won = piece;
        ASSERT_TRUE(won) << "a piece is lit";
        const Ref<GetRewardPopup> shown = Hud().Popups().ViewOf<GetRewardPopup>(EPopupView::GET_REWARD);
        ASSERT_TRUE(shown->rewardIcons.at(0)->gameObject->ActiveInHierarchy());
        ASSERT_TRUE(shown->rewardIcons.at(0)->GetSprite());
        // The wheel counts money, jewels and tokens as "x150", and the screen shows the amount alone with a bigger
        // pile; a boost has the same picture on both.
        std::string amount = won->tmpValue->Text();
        if (amount.starts_with('x'))
            amount.erase(0, 1);
        else
            EXPECT_EQ(shown->rewardIcons.at(0)->GetSprite(), won->imgIcon->GetSprite());
        EXPECT_EQ(shown->rewardDescs.at(0)->Text(), amount);
        EXPECT_FALSE(shown->rewardDescs.at(1)->gameObject->ActiveInHierarchy()) << "one reward";
        // A screen of its own: the wheel's words and buttons give way to it rather than show through its dim, and no
        // icon of the prize crosses it beside its picture, as from the wheel under it; they fly once it is collected.
        // Nor does the wheel turn into the super wheel behind it, to stand there as if its closing had opened it.
        int crossing = 0, changing = 0;
        for (int frame = 0; frame < 150; ++frame, game.Step()) {
            crossing = std::max(crossing, FlyingIcons());
            changing += Wheel().PanelChangeTransition();
        }
        EXPECT_EQ(crossing, 0) << "icons fly over the reward's screen";
        EXPECT_EQ(changing, 0) << "the wheel changes behind the reward's screen";
        EXPECT_FALSE(game.Shows(Panel(type)->tmpSpin->Text())) << "the spin button shows through";
        game.Tap("GetRewardPopup/Close");
        EXPECT_TRUE(game.Eventually([] { return !Hud().Popups().IsActiveType(EPopupView::GET_REWARD); }, 3));
        EXPECT_TRUE(game.Eventually([] { return FlyingIcons() > 0; }, 1)) << "the prize flies to where it counts";
    }
};

// The screen's corners of a panel's close, as drawn.
std::array<Vec3, 4> CloseCorners(ERouletteType type) {
    return Panel(type)->btnClose->transform.As<RectTransform>()->WorldCorners();
}

// How far the farthest of its corners lies from where they stood.
float Moved(const std::array<Vec3, 4>& from, const std::array<Vec3, 4>& to) {
    float most = 0;
    for (size_t corner = 0; corner < from.size(); ++corner)
        most = std::max(most, glm::distance(from[corner], to[corner]));
    return most;
}

// The button's "x2" badge, plate and words, shows only while the super wheel is on: the plate once stayed without its
// words, a flat purple disc over the icon.
bool ShowsTheBadge() {
    const Ref<Transform> badge = Hud().Events().rouletteButton->button->transform->Find("Tag");
    return badge && badge->gameObject->ActiveInHierarchy();
}

TEST_F(RoulettePlay, TheFirstFreeSpinGivesSpeedAndOpensTheSpecialWheelWhoseAdSpinsCoolDown) {
    EXPECT_TRUE(Hud().Events().rouletteButton->reddot->ActiveSelf());
    EXPECT_FALSE(ShowsTheBadge());
    // A close that can be tapped stands where it ends, at its size, from its first frame: it grew with the opening
    // screen, and with the super wheel as it landed, and ran from under the finger that went for where it was seen.
    std::vector<std::array<Vec3, 4>> normalCloses, superCloses;
    game.Tap(Hud().Events().rouletteButton->button);
    for (int frame = 0; frame < 60; ++frame, game.Step())
        if (game.CanTap("RouletteView/Wheels/Normal/Band/Close"))
            normalCloses.push_back(CloseCorners(ERouletteType::Normal));
    ASSERT_TRUE(Wheel().View()->IsShown());
    ASSERT_FALSE(normalCloses.empty());
    for (const auto& seen : normalCloses)
        EXPECT_LT(Moved(seen, CloseCorners(ERouletteType::Normal)), 1) << "the close moves as the screen opens";
    game.Tap("RouletteView/Wheels/Normal/Buttons/Spin");
    game.RunFor(1);
    // A spin under way keeps the screen, so its close, which would do nothing, does not show until the wheels stand.
    const auto closeShows = [this] {
        return game.CanTap("RouletteView/Wheels/Normal/Band/Close") ||
               game.CanTap("RouletteView/Wheels/Special/Band/Close");
    };
    EXPECT_FALSE(closeShows()) << "while the wheel spins";
    ExpectTheWonPieceShown(ERouletteType::Normal);
    // Once the prize is collected, and it has been seen to fly from it a moment, the wheel is seen to turn into the
    // super wheel.
    EXPECT_FALSE(
        game.Eventually([] { return Wheel().PanelChangeTransition(); }, RoulettePanel::AFTER_COLLECTION_PAUSE - 0.2f))
        << "the wheel changes straight after the prize";
    ASSERT_TRUE(game.Eventually([] { return Wheel().PanelChangeTransition(); }, 3)) << "the wheel does not change";
    EXPECT_FALSE(closeShows()) << "while the wheel turns into the super wheel";
    // As it turns, a wheel stands on the screen all the while, and the spent free spin's button has gone: the screen
    // stood empty a moment, as if closed, and the super wheel then seemed to open by itself. The super wheel comes
    // with its close: it stood there without it for half a second.
    float emptiest = 1;
    int spentSpinShown = 0, superWithoutClose = 0;
    const Ref<RoulettePanel> super = Panel(ERouletteType::Special);
    for (int frame = 0; Panel(ERouletteType::Normal)->gameObject->ActiveSelf() && frame < 600; ++frame, game.Step()) {
        float shown = 0;
        for (const ERouletteType type : {ERouletteType::Normal, ERouletteType::Special})
            if (Panel(type)->gameObject->ActiveInHierarchy())
                shown = std::max(shown, Panel(type)->transform->LocalScale().x);
        emptiest = std::min(emptiest, shown);
        spentSpinShown += Panel(ERouletteType::Normal)->objButtons->ActiveInHierarchy();
        const bool superCloseShows = game.CanTap("RouletteView/Wheels/Special/Band/Close");
        superWithoutClose +=
            super->gameObject->ActiveInHierarchy() && super->transform->LocalScale().x > 0.5f && !superCloseShows;
        if (superCloseShows) superCloses.push_back(CloseCorners(ERouletteType::Special));
    }
    EXPECT_GT(emptiest, 0.3f) << "no wheel stood on the screen";
    EXPECT_EQ(spentSpinShown, 0) << "frames in which the spent free spin showed";
    EXPECT_EQ(superWithoutClose, 0) << "frames in which the super wheel showed without its close";
    game.RunUntil([] { return !Wheel().View()->IsBusy(); }, 20);
    EXPECT_GT(Game().Boosts().CurPlayerMoveSpeedBoostTimer(), 0) << "the first spin gives speed";
    game.RunUntil([] { return !Wheel().PanelChangeTransition(); }, 5);
    EXPECT_EQ(Wheel().CurType(), ERouletteType::Special);
    EXPECT_TRUE(game.CanTap("RouletteView/Wheels/Special/Band/Close"));
    ASSERT_FALSE(superCloses.empty());
    for (const auto& seen : superCloses)
        EXPECT_LT(Moved(seen, CloseCorners(ERouletteType::Special)), 1) << "the close moves as the super wheel lands";
    EXPECT_TRUE(ShowsTheBadge());
    EXPECT_TRUE(Panel(ERouletteType::Special)->gameObject->ActiveSelf());

    game.Tap("RouletteView/Wheels/Special/Buttons/JewelSpin");
    EXPECT_EQ(Game().Wallets().Jewel(), 100 - WalletSet::AD_JEWEL_USE_VALUE);
    ExpectTheWonPieceShown(ERouletteType::Special);
    game.RunUntil([] { return !Wheel().View()->IsBusy(); }, 20);
    EXPECT_EQ(Wheel().RemainSpinCount(), 1);
    game.RunFor(1);
    const TimeSpan left = Wheel().ResetTime() - TimerManager::GetCurrentTime();
    EXPECT_EQ(Panel(ERouletteType::Special)->tmpSpinCooltime->Text(), Format("01:01:{0:00}", left.Seconds()));

    // During the cool-down the jewel button takes nothing, and the ad button is refused.
    const int jewels = Game().Wallets().Jewel();
    game.Tap("RouletteView/Wheels/Special/Buttons/JewelSpin");
    game.Tap("RouletteView/Wheels/Special/Buttons/Spin");
    game.RunFor(1);
    EXPECT_EQ(Game().Wallets().Jewel(), jewels);
    EXPECT_EQ(Wheel().RemainSpinCount(), 1);

    game.Relaunch(3 * 3600);
    game.RunUntil([] { return Hud().Events().rouletteButton->IsShown(); });
    game.RunFor(1);
    EXPECT_EQ(Wheel().CurType(), ERouletteType::Normal) << "the special wheel's time ran out while away";
    EXPECT_FALSE(ShowsTheBadge());
    EXPECT_EQ(Wheel().RemainSpinCount(), 2);
    EXPECT_FALSE(Wheel().IsFirstSpin());
}

// A change of wheels cut short by the screen's closing leaves the screen, opened again, with its close and its spin.
TEST_F(RoulettePlay, AWheelOpenedAgainAfterItsChangeWasCutShortCanBeClosed) {
    Open();
    game.Tap("RouletteView/Wheels/Normal/Buttons/Spin");
    game.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::GET_REWARD); }, 10);
    game.RunFor(1.5f);
    game.Tap("GetRewardPopup/Close");
    ASSERT_TRUE(game.Eventually([] { return Wheel().PanelChangeTransition(); }, 5));
    Wheel().HideView();
    game.RunUntil([] { return !Wheel().View()->gameObject->ActiveSelf(); }, 3);
    game.RunFor(1);
    Open();
    const std::string panel = Format("RouletteView/Wheels/{0}", EnumName(Wheel().CurType()));
    EXPECT_TRUE(game.CanTap(panel + "/Band/Close")) << "the close shows";
    game.Tap(panel + "/Band/Close");
    EXPECT_TRUE(game.Eventually([] { return !Wheel().View()->IsShown(); }, 2)) << "the close closes";
}

// Each piece's amount, "x600" or a length in words as "3 days", keeps within its own wedge, whole, in any language, and
// clear of its edges, so that two neighbours' amounts never run together as "3 days" and "10 min" did.
TEST_F(RoulettePlay, EveryPiecesAmountKeepsWithinItsWedge) {
    // Of the wheel's layout, from the amount to its wedge's edge: twice this between two neighbours.
    constexpr float CLEAR_OF_THE_EDGE = 4;
    const auto middleOf = [](const Ref<RectTransform>& rect) {
        Vec3 sum(0);
        for (const Vec3& corner : rect->WorldCorners()) sum += corner;
        return Vec2(sum / 4.f);
    };
    const float halfWedge =
        glm::pi<float>() / static_cast<float>(Panel(ERouletteType::Normal)->board->pieceList.size());
    Open();
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::German, SystemLanguage::Russian}) {
        App::SetLanguage(language);
        game.RunFor(0.5f);
        for (const ERouletteType type : {ERouletteType::Normal, ERouletteType::Special}) {
            const Ref<RouletteBoard> board = Panel(type)->board;
            const Vec2 middle = middleOf(board->rect);
            const std::array<Vec3, 4> frame = board->rect->WorldCorners();
            const float unit = glm::distance(Vec2(frame[0]), Vec2(frame[2])) /
                               glm::distance(board->rect->LocalRect().Min(), board->rect->LocalRect().Max());
            for (const Ref<RoulettePiece>& piece : board->pieceList) {
                const Ref<TextLabel> amount = piece->tmpValue;
                if (amount->Text().empty()) continue;
                const std::string what = Format("{0} on the {1} wheel", amount->Text(), EnumName(type));
                EXPECT_FALSE(amount->Overflows()) << what << " spills out of its place";
                const Vec2 axis = glm::normalize(middleOf(piece->imgIcon->GetRect()) - middle);
                for (const Vec3& corner : amount->GetRect()->WorldCorners()) {
                    const Vec2 toCorner = Vec2(corner) - middle;
                    const float off = std::acos(std::clamp(glm::dot(axis, glm::normalize(toCorner)), -1.f, 1.f));
                    EXPECT_GE(glm::length(toCorner) * std::sin(halfWedge - off), CLEAR_OF_THE_EDGE * unit)
                        << what << " reaches the edge of its wedge";
                }
            }
        }
    }
}

// The prize's screen comes as the wheel stands, where the player may still be tapping at the skip: a press that began
// before it showed, or as it pops in, takes nothing; a tap once it has settled collects the prize.
TEST_F(RoulettePlay, APressAsThePrizesScreenComesTakesNothing) {
    Open();
    game.Tap("RouletteView/Wheels/Normal/Buttons/Spin");
    const auto shows = [] { return Hud().Popups().IsActiveType(EPopupView::GET_REWARD); };
    const Vec2 low = Screen::Size() * Vec2(0.5f, 0.15f);
    game.FingerDown(low);
    game.RunUntil(shows, 15);
    game.Step(3);
    game.FingerUp();
    game.Step();
    EXPECT_TRUE(shows()) << "a press from before it showed collected the prize";
    game.TapAt(low);
    game.Step();
    EXPECT_TRUE(shows()) << "a tap as it popped in collected the prize";
    game.Tap("GetRewardPopup/Close");
    EXPECT_TRUE(game.Eventually([&] { return !shows(); }, 3));
}

// The back key does what the close button does: refused while a spin runs, it closes the screen once the wheel stands.
TEST_F(RoulettePlay, TheBackKeyClosesTheWheelWhenItsCloseButtonWould) {
    Open();
    game.Tap("RouletteView/Wheels/Normal/Buttons/Spin");
    game.RunFor(1);
    game.PressKey(Key::Escape);
    game.RunFor(1);
    EXPECT_TRUE(Wheel().View()->IsShown()) << "a spin under way keeps the screen";
    ExpectTheWonPieceShown(ERouletteType::Normal);
    game.RunUntil([] { return !Wheel().View()->IsBusy() && !Wheel().PanelChangeTransition(); }, 20);
    ASSERT_TRUE(Wheel().View()->IsShown());

    game.PressKey(Key::Escape);
    EXPECT_FALSE(Wheel().View()->IsShown());
    EXPECT_TRUE(game.Eventually([] { return !Wheel().View()->gameObject->ActiveSelf(); }, 3));
}

// The wheel's lead, due again once a player who opened the wheel by its button has taken the free spin.
class WheelsLead : public RoulettePlay {
protected:
    void SetUp() override {
        RoulettePlay::SetUp();
        Open();
        game.Tap("RouletteView/Wheels/Normal/Buttons/Spin");
        ExpectTheWonPieceShown(ERouletteType::Normal);
        game.RunUntil([] { return !Wheel().View()->IsBusy() && !Wheel().PanelChangeTransition(); }, 20);
        ASSERT_EQ(Wheel().CurType(), ERouletteType::Special);
        game.PressKey(Key::Escape);
        TutorialManager::SetCompleteTutorial(ETutorialType::Roulette, false);
        Hud().Events().ActiveRouletteBtn(true);
    }
};

// The lead brings him back to the super wheel, whose spins are ads: it ends there, rather than hold out the ad spin as
// the free one.
TEST_F(WheelsLead, EndsAtTheSuperWheel) {
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Roulette); }, 30);
    game.TapTheTutorialHand();
    game.RunUntil([] { return Wheel().View()->IsShown(); }, 5);
    EXPECT_TRUE(game.Eventually([] { return TutorialManager::IsCompleteTutorial(ETutorialType::Roulette); }, 3))
        << "the lead still waits for a spin";
    EXPECT_FALSE(RewardedAd::IsRunning());
    EXPECT_TRUE(game.Eventually([&] { return game.CanTap("RouletteView/Wheels/Special/Band/Close"); }, 2));
}

}  // namespace
