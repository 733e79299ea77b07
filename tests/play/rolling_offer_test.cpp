// The rolling offer: its open and closed periods, and its trail of gifts claimed one after another.
#include "engine/io/file_writer.h"
#include "engine/io/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/entitlements.h"
#include "features/shop/rolling_offer/rolling_offer_data_helper.h"
#include "features/shop/rolling_offer/rolling_offer_form.h"
#include "features/shop/rolling_offer/rolling_offer_manager.h"
#include "features/shop/rolling_offer/rolling_offer_view.h"
#include "framework/gameplay/text_helper.h"
#include "game/session/wallet_set.h"
#include "platform/app_store.h"
#include "platform/desktop/store_sheet.h"
#include "platform/platform.h"
#include "statics/locale.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/kit/overlays/simple_toast_message.h"

namespace {

namespace Manager = RollingOfferManager;
namespace Data = RollingOfferDataHelper;

constexpr double MINUTE = 60, HOUR = 60 * MINUTE;

class RollingOffer : public Play {
protected:
    void Begin() {
        game.Launch(saves::AllBuilt());
        AwaitButton();
    }

    // The countdown writes the time a frame after the button shows.
    void AwaitButton() {
        game.RunUntil([] { return Hud().RollingOffer().button->IsShown(); }, 20);
        game.Step(2);
    }

    bool ButtonShows() { return Hud().RollingOffer().button->IsShown(); }

    RollingOfferView& Open() {
        AwaitCalm();
        game.Tap("RollingOffer");
        game.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::ROLLING_OFFER); }, 3);
        game.RunFor(0.3f);
        return *Hud().Popups().ViewOf<RollingOfferView>(EPopupView::ROLLING_OFFER);
    }

    // The button of the gift on that slot.
    Ref<Button> Claim(RollingOfferView& view, int slot) {
        const Ref<RollingOfferForm> form = view.offerList.at(slot);
        return form->IsPaid() ? form->_btnInAppPurchase : form->_btnFreePurchase;
    }

    static std::pair<int, int> Position() { return {Manager::CurGroup(), Manager::CurOrder()}; }
};

TEST_F(RollingOffer, TheButtonCountsDownTheOpenPeriodAndTheTrailStartsAtItsFirstGift) {
    Begin();
    EXPECT_EQ(Hud().RollingOffer().button->timeText->Text(), "2d 00h 00m");
    RollingOfferView& view = Open();
    ASSERT_GE(view.offerList.size(), 2u);
    EXPECT_EQ(view.CurOffer, view.offerList.front());
    EXPECT_TRUE(view.offerList[0]->IsUnlock());
    EXPECT_FALSE(view.offerList[1]->IsUnlock());
    EXPECT_TRUE(game.Shows("2d 00h 00m"));

    game.Tap(Claim(view, 1));
    game.RunFor(0.5f);
    EXPECT_TRUE(game.Shows("Collect the gift before this one first."));
    EXPECT_EQ(Position(), std::pair(1, 1));

    game.Tap("ROLLING_OFFER/Close");
    EXPECT_FALSE(Hud().Popups().IsActiveType(EPopupView::ROLLING_OFFER));
}

TEST_F(RollingOffer, AGiftPaysOnceAlsoWhenTheGameIsKilledWhileItOpens) {
    Begin();
    // So that the kill loses nothing that the prepared save had.
    game.Relaunch();
    AwaitButton();
    RollingOfferView& view = Open();
    ASSERT_EQ(view.offerList.front()->OfferData->RewardType()[0], ERewardType::Money);
    const int reward = view.offerList.front()->OfferData->RewardValue()[0];
    const int money = game.Money();

    game.Tap(Claim(view, 0));
    game.RunFor(0.5f);
    EXPECT_TRUE(view.offerList.front() == view.CurOffer) << "still opening";
    EXPECT_EQ(game.Money(), money + reward);

    game.Kill();
    game.Launch();
    AwaitButton();
    EXPECT_EQ(game.Money(), money + reward);
    EXPECT_EQ(Position(), std::pair(1, 2));
    if (game.Eventually([&] { return static_cast<bool>(game.FindByPath("OfflineReward/Get")); }, 3))
        game.Tap("OfflineReward/Get");
    RollingOfferView& again = Open();
    EXPECT_EQ(again.offerList.front()->OfferData->order, 2);
}

TEST_F(RollingOffer, ItsFirstShowingLeadsFromTheButtonToTheFirstGiftUntilThatIsClaimed) {
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::RollingOffer));
    const Ref<Transform> button = Hud().RollingOffer().button->transform, buttonHome = button->Parent();
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::RollingOffer); }, 20);
    game.Step(2);
    EXPECT_NE(button->Parent(), buttonHome) << "lifted above the dim";
    EXPECT_FALSE(game.CanSteer());
    // It says what a tap on the button does, which its gift and its countdown of days do not, clear of the hand.
    game.RunFor(1.2f);
    const Ref<TutorialView> lead = button->Parent()->GetComponentInParent<TutorialView>();
    ASSERT_TRUE(lead);
    ASSERT_TRUE(lead->caption->gameObject->ActiveInHierarchy()) << "the lead says nothing";
    EXPECT_EQ(lead->captionText->Text(), Common::Helper::GetLanguageLocale("TUTORIAL_GIFT_TRAIL_BUTTON"));
    EXPECT_FALSE(OnScreen(lead->caption->gameObject).Overlaps(OnScreen(lead->handsRect->gameObject)));

    game.Tap("RollingOffer");
    game.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::ROLLING_OFFER); }, 3);
    game.RunFor(0.5f);
    EXPECT_EQ(button->Parent(), buttonHome);
    RollingOfferView& view = *Hud().Popups().ViewOf<RollingOfferView>(EPopupView::ROLLING_OFFER);
    const Ref<Transform> gift = view.CurOffer->transform, trail = view.offerList.at(1)->transform->Parent();
    EXPECT_NE(gift->Parent(), trail) << "the gift lifted out of the trail";
    // Only the gift leads on: the screen keeps its close until then.
    game.PressKey(Key::Escape);
    EXPECT_TRUE(Hud().Popups().IsActiveType(EPopupView::ROLLING_OFFER));

    game.Tap(Claim(view, 0));
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::RollingOffer); }, 3);
    EXPECT_EQ(gift->Parent(), trail) << "back in the trail";
    game.RunUntil([&] { return view.IsCloseEnable(); }, 5);
    game.PressKey(Key::Escape);
    EXPECT_FALSE(Hud().Popups().IsActiveType(EPopupView::ROLLING_OFFER)) << "the back key closes it as its button does";

    game.Relaunch();
    AwaitButton();
    EXPECT_FALSE(TutorialManager::IsPlaying());
}

// A tap on the close while a gift opens closes the screen at once: the gift is paid for already, and the trail stands
// where the opening would have brought it, or, after the last gift of all, gives way to the cool-down.
class RollingOfferClosedWhileAGiftOpens : public RollingOffer, public testing::WithParamInterface<bool> {};

TEST_P(RollingOfferClosedWhileAGiftOpens, OneTapClosesIt) {
    const bool lastOfAll = GetParam();
    Begin();
    if (lastOfAll) {
        Manager::SetCurGroup(Data::GetGroupCount());
        Manager::SetCurOrder(Data::GetGroupMaxOrder(Data::GetGroupCount()));
    }
    RollingOfferView& view = Open();
    const std::pair<int, int> before = Position();
    game.Tap(Claim(view, 0));
    game.RunFor(0.3f);
    ASSERT_FALSE(view.IsCloseEnable()) << "still opening";
    game.Tap("ROLLING_OFFER/Close");
    game.RunFor(0.5f);
    EXPECT_FALSE(Hud().Popups().IsActiveType(EPopupView::ROLLING_OFFER));
    if (lastOfAll) {
        EXPECT_FALSE(ButtonShows()) << "the cool-down";
        EXPECT_EQ(Position(), std::pair(1, 1));
        return;
    }
    // Nothing of the cut opening comes later.
    game.RunFor(3);
    RollingOfferView& again = Open();
    ASSERT_FALSE(again.offerList.empty());
    EXPECT_EQ(again.offerList.front()->OfferData->order, before.second + 1);
    EXPECT_TRUE(again.offerList.front()->IsUnlock());
    EXPECT_EQ(RectOf(*again.offerList.front())->AnchoredPosition(), again._offerTransforms[0]->AnchoredPosition());
    EXPECT_EQ(again.offerList.front()->transform->LocalScale(), Vec3(1));
    EXPECT_TRUE(again.IsCloseEnable());
}

INSTANTIATE_TEST_SUITE_P(Gifts, RollingOfferClosedWhileAGiftOpens, testing::Bool(),
                         [](const auto& info) { return info.param ? "TheLastOfAll" : "TheFirst"; });

// The side column is full, and the wheel's button lies right below the gift's: the finger rests on the gift's button
// and on no other, in each portrait shape.
class RollingOfferLead : public Play, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(RollingOfferLead, TheFingerRestsOnTheGiftButtonAndOnNoOther) {
    game.screenSize = GetParam();
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::RollingOffer));
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::RollingOffer); }, 20);
    game.RunFor(0.5f);
    const std::optional<Vec2> aim = game.TutorialTap();
    ASSERT_TRUE(aim);
    const Vec2 tip = *aim;
    const auto box = [](const HudButton& button) {
        const auto corners = RectOf(button)->WorldCorners();
        return Rect::FromMinMax(corners[0], corners[2]);
    };
    const Ref<HudButton> gift = Hud().RollingOffer().button;
    EXPECT_TRUE(box(*gift).Contains(tip)) << tip.x << "," << tip.y;
    for (const Ref<HudButton>& button : FindObjectsOfType<HudButton>())
        if (button != gift && button->gameObject->ActiveInHierarchy())
            EXPECT_FALSE(box(*button).Contains(tip)) << "on " << button->Name();
}

INSTANTIATE_TEST_SUITE_P(Shapes, RollingOfferLead,
                         testing::Values(glm::ivec2{720, 1280}, glm::ivec2{960, 1280}, glm::ivec2{720, 1680}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

TEST_F(RollingOffer, AGiftPaidForWhenTheGameIsKilledBeforeItHearsIsGivenAtTheNextLaunch) {
    Begin();
    game.Relaunch();
    AwaitButton();
    const auto paid = std::ranges::find_if(Statics::RollingOfferData::Data(), [](const auto& entry) {
        return entry.second->OfferType() == ECostType::InApp;
    });
    ASSERT_NE(paid, Statics::RollingOfferData::Data().end());
    // The tables are made again at the launch.
    const std::pair cell{paid->second->group, paid->second->order};
    ASSERT_EQ(paid->second->RewardType()[0], ERewardType::Jewel);
    const int gift = paid->second->RewardValue()[0];
    Manager::SetCurGroup(cell.first);
    Manager::SetCurOrder(cell.second);
    RollingOfferView& view = Open();
    const int jewels = Game().Wallets().Jewel();

    game.Tap(Claim(view, 0));
    game.RunUntil([] { return static_cast<bool>(FindObjectOfType<StoreSheet>()); }, 2);
    FindObjectOfType<StoreSheet>()->Confirm();
    game.Kill();
    game.Launch();
    AwaitButton();
    game.RunUntil([] { return Game().Purchases().isEndRestore; }, 5);
    // The store hears that it is granted once the grant is on the disk.
    FileWriter::Current().Finish();
    game.Step(2);
    // Its own jewels, not those of the shop's pack of the same name.
    EXPECT_EQ(Game().Wallets().Jewel(), jewels + gift);
    EXPECT_NE(Position(), cell);
    EXPECT_TRUE(Platform::Current().store->Unfinished().empty());
}

TEST_F(RollingOffer, ClaimingMovesTheTrailUpAndTheLastGroupsLastGiftStartsTheCoolDown) {
    Begin();
    RollingOfferView& view = Open();
    const size_t listed = view.offerList.size();
    game.Tap(Claim(view, 0));
    game.RunUntil([&] { return view.IsCloseEnable() && view.offerList.front()->IsUnlock(); }, 5);
    EXPECT_EQ(view.offerList.size(), listed - 1);
    EXPECT_EQ(view.offerList.front()->OfferData->order, 2);
    EXPECT_EQ(RectOf(*view.offerList.front())->AnchoredPosition(), view._offerTransforms[0]->AnchoredPosition());

    // The second gift's jewels, and its minutes of speed.
    const auto second = view.offerList.front()->OfferData;
    ASSERT_EQ(second->RewardType()[0], ERewardType::Jewel);
    const int jewels = Game().Wallets().Jewel(), gift = second->RewardValue()[0];
    game.Tap(Claim(view, 0));
    game.RunUntil([&] { return view.IsCloseEnable() && view.offerList.front()->IsUnlock(); }, 5);
    EXPECT_EQ(Game().Wallets().Jewel(), jewels + gift);
    game.Tap("ROLLING_OFFER/Close");

    // Straight to the last gift of all.
    const int last = Data::GetGroupCount();
    Manager::SetCurGroup(last);
    Manager::SetCurOrder(Data::GetGroupMaxOrder(last));
    RollingOfferView& end = Open();
    ASSERT_EQ(end.offerList.size(), 1u);
    ASSERT_FALSE(end.offerList.front()->IsPaid());
    game.Tap(Claim(end, 0));
    game.RunUntil([] { return !Hud().Popups().IsActiveType(EPopupView::ROLLING_OFFER); }, 5);
    EXPECT_FALSE(ButtonShows());
    EXPECT_EQ(Position(), std::pair(1, 1));

    // The cool-down is UTC: east of Greenwich it is not cut short.
    game.Clock().SetUtcOffsetSeconds(static_cast<int>(9 * HOUR));
    game.Relaunch(30 * MINUTE);
    game.RunFor(3);
    EXPECT_FALSE(ButtonShows());
    game.Relaunch(61 * MINUTE);
    AwaitButton();
    EXPECT_EQ(Position(), std::pair(1, 1));
}

// The gifts after the next one lay under locks with the same gold "Free" as the next one's, which looked as live. Their
// buttons look otherwise until their turn comes, and a tap on one says which gift comes first.
TEST_F(RollingOffer, ALockedGiftsButtonLooksLockedAndATapOnItSaysWhatOpensIt) {
    Begin();
    RollingOfferView& view = Open();
    ASSERT_GE(view.offerList.size(), 3u);
    const auto face = [&](int slot) { return Claim(view, slot)->targetGraphic.As<Image>()->GetSprite(); };
    const SpritePtr live = face(0);
    for (const int slot : {1, 2}) {
        ASSERT_FALSE(view.offerList.at(slot)->IsUnlock());
        EXPECT_NE(face(slot), live) << "the locked gift on slot " << slot << " looks as live as the next one";
    }
    const SpritePtr locked = face(1);

    const auto before = Position();
    game.Tap(Claim(view, 1));
    game.Step(2);
    EXPECT_EQ(Position(), before);
    const Ref<SimpleToastMessageItemView> toast = game.Find<SimpleToastMessageItemView>();
    ASSERT_TRUE(toast && toast->gameObject->ActiveInHierarchy()) << "the tap goes without a word";
    EXPECT_EQ(toast->tmpMessage->Text(), Statics::ExtensionMethod::Locale("ROLLING_OFFER_LOCK"));

    game.Tap(Claim(view, 0));
    game.RunUntil([&] { return view.IsCloseEnable() && view.offerList.front()->IsUnlock(); }, 5);
    EXPECT_EQ(face(0), live) << "the gift whose turn came still looks locked";
    EXPECT_EQ(face(1), locked);
}

TEST_F(RollingOffer, APeriodThatEndsWhileTheGameIsClosedGivesWayToAFreshOne) {
    Begin();
    RollingOfferView& view = Open();
    game.Tap(Claim(view, 0));
    game.RunUntil([&] { return view.IsCloseEnable(); }, 5);
    game.Tap("ROLLING_OFFER/Close");
    EXPECT_EQ(Position(), std::pair(1, 2));

    // A stored period still running resumes from its date, with the chain as it was.
    game.Relaunch(HOUR);
    AwaitButton();
    EXPECT_EQ(Position(), std::pair(1, 2));
    EXPECT_EQ(Hud().RollingOffer().button->timeText->Text(), "1d 23h 00m");

    // The clock has passed both dates: unclaimed gifts are lost, and a new period starts the chain again.
    game.Relaunch(2 * 24 * HOUR);
    AwaitButton();
    EXPECT_EQ(Position(), std::pair(1, 1));
    EXPECT_EQ(Hud().RollingOffer().button->timeText->Text(), "2d 00h 00m");
}

TEST_F(RollingOffer, TheLengthsOfItsPeriodsComeFromTheRemoteConfiguration) {
    game.SetRemoteConfig(R"({"AB_RO_ON": 10, "AB_RO_OFF": 0})");
    Begin();
    EXPECT_EQ(Hud().RollingOffer().button->timeText->Text(), "0h 10m");
    // With no cool-down the next period follows at once, from the start of the chain.
    Manager::SetCurOrder(3);
    // The periods are counted on the calendar, which frames of a quarter of a second move as far as the usual ones.
    game.frameSeconds = 0.25f;
    game.RunFor(static_cast<float>(11 * MINUTE));
    EXPECT_TRUE(ButtonShows());
    EXPECT_EQ(Position(), std::pair(1, 1));
}

TEST_F(RollingOffer, PeriodsOfNoLengthNeverStartTheOffer) {
    game.SetRemoteConfig(R"({"AB_RO_ON": 0, "AB_RO_OFF": 0})");
    game.Launch(saves::AllBuilt());
    game.RunFor(5);
    EXPECT_FALSE(Manager::RollingOfferActive());
    EXPECT_FALSE(ButtonShows());

    game.SetRemoteConfig(R"({"AB_RO_ACT": 0})");
    game.Relaunch();
    game.RunFor(5);
    EXPECT_FALSE(ButtonShows());
}

}  // namespace
