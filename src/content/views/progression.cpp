#include "content/views/progression.h"

#include "content/views/battle_path.h"
#include "content/views/event_stage.h"
#include "content/views/rolling_quests.h"
#include "content/views/widgets.h"

#include "content/kit/pictures.h"
#include "content/kit/sprites.h"
#include "content/views/hud/hud_parts.h"
#include "content/world/pools.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "features/progression/counter_tutorial.h"
#include "features/progression/star_level_up_view.h"
#include "features/progression/tutorial_manager.h"
#include "features/progression/tutorials/battle_path_tutorial.h"
#include "features/progression/tutorials/world_map_tutorial.h"
#include "game/session/wallet_set.h"
#include "ui/hud/widgets/focus_overlay.h"
#include "ui/hud/world/faded_over_the_player.h"

using namespace ui;

static_assert(HudOrder::TUTORIAL == TutorialManager::SORTING_ORDER);

namespace {

// Hung at the views' rest position below what it points at, its fingertip reaches into a button of the HUD.
constexpr float HAND_SIZE = 230;
constexpr float CAPTION_WIDTH = 600;
// The level-up screen: the width of its title, the rewards in money and jewels, drawn larger than laid out, and the
// room that its doubling buttons leave round them.
constexpr float LEVEL_UP_WIDTH = 520, CURRENCY_HEIGHT = 90, CURRENCY_SCALE = 1.35f;
constexpr float DOUBLING_TAG_RISE = 34, BUTTON_ROWS_GAP = 12;
// The room between the parts of the level-up screen, and how far above the middle of the screen the whole stands, so
// that its claim button stands clear above the banner at the foot of the screen, where it nearly touched it.
constexpr float LEVEL_UP_SPACING = 24, LEVEL_UP_RISE = 58;

// Makes a tutorial's hand press, over and over.
class TappingHand final : public Component {
public:
    void OnEnable() override { StartRoutine(Tap(GetComponent<TutorialView>())); }

private:
    static constexpr float RAISED_SECONDS = 0.45f, PRESSED_SECONDS = 0.3f;

    static Routine Tap(Ref<TutorialView> view) {
        while (true) {
            view->Touch();
            co_await WaitForSeconds(RAISED_SECONDS);
            view->TouchIn();
            co_await WaitForSeconds(PRESSED_SECONDS);
        }
    }
};

Ref<GameObject> BuildLevelUpReward(Ref<Transform> parent) {
    const auto card = Box(parent, "Reward").On("Card").Size(168, 200);
    const Ref<StarLevelUpRewardView> view = card.Add<StarLevelUpRewardView>();
    view->image = ui::Icon(card, "", 116).At(0, 34);
    view->text = Paragraph(card, "", BODY.Sized(24)).Size(152, 62).At(0, -56);
    return card;
}

void AddLevelUpButtons(Parent parent, StarLevelUpView& view) {
    const auto doubling = [](const ui::Node& button) {
        Tag(button.rect, "x2").At(Align::TopRight, -20, -2).Turned(-10);
    };
    // The "x2" tags stand out above the buttons: the row keeps room for them, clear of the rewards above, and keeps
    // the claim button below a little further off.
    const auto row = Row(parent, 28).Pad({0, DOUBLING_TAG_RISE, 0, BUTTON_ROWS_GAP});
    const auto get = TextButton(row, Key("Get")).Named("Get").Width(320);
    const auto jewel = CurrencyButton(row, ECurrencyType::Jewel, WalletSet::AD_JEWEL_USE_VALUE).Named("Jewel");
    const auto ad = AdButton(row);
    for (const ui::Node& button : std::initializer_list<ui::Node>{get, jewel, ad}) doubling(button);
    view.BTN_GetButton = get;
    view.BTN_Jewel = jewel;
    view.BTN_AdButton = ad;
    view.BTN_Close = TextButton(parent, Key("Claim")).Named("Close").Size(260, 88);
}

Ref<GameObject> BuildLevelUp(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "StarLevelUpView", HudOrder::REWARDS);
    const Ref<StarLevelUpView> view = canvas.Add<StarLevelUpView>();
    Dim(canvas, 0.82f);
    const auto column = Column(canvas, LEVEL_UP_SPACING).At(0, LEVEL_UP_RISE);
    PopIn(column);

    const auto star = Showpiece(column, "Star", 280);
    view->TMP_Level = Label(star, "", NUMBER.Sized(104)).Size(150, 130).At(0, -8);
    Sparks(star, 320)->settings.playOnAwake = true;
    Label(Row(column).On("Btn_Orange3").Size(LEVEL_UP_WIDTH, 116).Pad({36, 4, 36, 14}), Key("STAR_LEVEL_UP"),
          TITLE.Sized(56));
    view->TR_StarLevelRewardParent = Row(column, 10).Named("Rewards").rect;
    // Drawn larger than it is laid out: its room in the column is the size that it is drawn at.
    const auto currencies = Box(column, "CurrencyRoom").Size(LEVEL_UP_WIDTH, CURRENCY_HEIGHT * CURRENCY_SCALE);
    view->TR_CurrencyRewardParent =
        Row(currencies, 40).Named("Currencies").Height(CURRENCY_HEIGHT).Scaled(CURRENCY_SCALE).At(0, 0).rect;
    AddLevelUpButtons(column, *view);
    return canvas.Hidden();
}

}  // namespace

Ref<GameObject> BuildTutorialOverlay(Ref<Transform> parent, std::string name,
                                     const std::function<Ref<TutorialView>(GameObject&)>& add) {
    const auto canvas = ScreenCanvas(parent, std::move(name), HudOrder::TUTORIAL).Hidden();
    const Ref<TutorialView> view = add(*canvas->gameObject);
    view->viewRect = canvas;
    view->backgroundRect = Dim(canvas, 0.55f);
    const auto hand = ui::Icon(canvas, "Tutorial/Hand", HAND_SIZE).Named("TutorialHand");
    view->handsRect = hand;
    view->handsImage = hand;
    view->hands = {NamedSprite("Tutorial/Hand"), NamedSprite("Tutorial/HandPressed")};
    const auto caption = ui::Box(canvas, "Caption").Size(CAPTION_WIDTH, 130).On("Card").Hidden();
    view->caption = caption;
    view->captionText = ui::Paragraph(caption, "", ui::HEADING.Sized(32)).Named("Text").Size(CAPTION_WIDTH - 48, 110);
    canvas.Add<TappingHand>();
    return canvas;
}

void RegisterProgressionViews() {
    AddSprite("Tutorial/Hand", [] { return Drawing("hand"); });
    AddSprite("Tutorial/HandPressed", [] {
        return Collage(
            {{Drawing("ripple"), 0.36f, {0.42f, 0.8f}}, {Drawing("hand"), TutorialView::PRESSED_HAND_SCALE}});
    });

    Resources::AddTemplate(PoolPath(UIEffectType::Star), [](Ref<Transform> parent) -> Ref<GameObject> {
        const Ref<GameObject> star = ui::Icon(parent, "Star", 64).Named("Star");
        star->AddComponent<CanvasGroup>();
        star->AddComponent<FadedOverThePlayer>();
        return star;
    });
    Resources::AddTemplate(StarLevelUpView::PATH, BuildLevelUp);
    Resources::AddTemplate(StarLevelUpRewardView::PATH, BuildLevelUpReward);
    AddTutorialOverlay<CounterTutorialView>(CounterTutorial::PREFAB_PATH, "CounterTutorialView");
    AddTutorialOverlay<BattlePathTutorialView>(BattlePathTutorial::PREFAB_PATH, "BattlePathTutorialView");
    Resources::AddTemplate(WorldMapTutorialView::PREFAB_PATH, [](Ref<Transform> parent) {
        const Ref<GameObject> overlay = BuildTutorialOverlay(parent, "WorldMapTutorialView", [](GameObject& object) {
            return object.AddComponent<WorldMapTutorialView>();
        });
        const Ref<WorldMapTutorialView> view = overlay->GetComponent<WorldMapTutorialView>();
        view->dimed = view->backgroundRect->gameObject;
        view->focus = BuildHoleDim(overlay, "FocusDim");
        view->focus->transform->SetSiblingIndex(view->backgroundRect->SiblingIndex() + 1);
        return overlay;
    });
    RegisterBattlePathViews();
    RegisterEventStageViews();
    RegisterRollingQuestViews();
    RegisterProgressionGallery();
}
