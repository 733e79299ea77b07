/*
 * Builds the HUD parts for event stages: a side button and a popup for each stage, and the two row
 * templates for the quests listed in the popup. AddEventStageViews derives a stage id from each
 * index and gives it to both the button and the popup, which keeps the two in step. The popup's
 * postcard, quest list and bottom bar hand their changing parts to EventPopupView, and QuestRow
 * does the same for the view of a single quest. The code here sets up structure and starting text,
 * and leaves the choice of what is shown to those views.
 */
#include "content/views/event_stage.h"

#include "content/kit/ui.h"
#include "content/views/hud/hud_parts.h"
#include "content/world/pools.h"
#include "features/progression/quests/event_popup_view.h"
#include "features/progression/quests/event_stage_quest_form_view.h"
#include "game/stage/stage_manager.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"

using namespace ui;

namespace {

// The beach's own colours: sea, sand and sunset.
constexpr Color SEA = Color::Hex(0x1FB8C9), SAND = Color::Hex(0xFFE7B0), SUNSET = Color::Hex(0xFF7A59);
constexpr Vec2 ROW{590, 110};
// The parts of a row 590 wide follow each other closely: picture 8 to 92, progress 100 to 338,
// reward 344 to 444, claim 448 to 578. Widening the progress by more than 6 puts it under the
// reward.
constexpr float MIDDLE_WIDTH = 238;
constexpr float LIST_HEIGHT = 680, BOTTOM_BAR = 144;

Widget<EventStageQuestFormView> QuestRow(Parent parent, std::string name, bool isSkin) {
    const ui::Node node(parent, std::move(name));
    // Adds one component, either the skin view or the plain one. The skin view is used through the
    // plain type, so everything but the ability text is filled in the same way for both.
    const Ref<EventStageQuestFormView> view =
        isSkin ? Ref<EventStageQuestFormView>(node.Add<QuestFormViewForSkin>()) : node.Add<EventStageQuestFormView>();
    const Widget<EventStageQuestFormView> row(node, view);
    row.Size(ROW.x, ROW.y).On("Card");
    const auto picture = Box(row, "Picture").Size(84, 84).Pin(Align::Left, 8, 0);
    row->_questImage = Icon(picture, "Hotdog", 80);
    row->_questImageText = Label(picture, "0", NUMBER.Sized(34)).Named("Target").Size(70, 48).At(0, -4);

    const auto middle = Column(row, 6).Named("Progress").Width(MIDDLE_WIDTH).Pin(Align::Left, 100, 0);
    row->_questTitleText = Label(middle, "", HEADING.Sized(28).To(Align::Left)).Named("Title").Size(MIDDLE_WIDTH, 40);
    // The column places its children in the order they are made, so the ability text has to be
    // created here to stand between the title and the gauge.
    if (isSkin) {
        Ref<QuestFormViewForSkin> skin = row.rect->GetComponent<QuestFormViewForSkin>();
        skin->_abilityText =
            Paragraph(middle, "", NOTE.Sized(20).To(Align::Left)).Named("Ability").Size(MIDDLE_WIDTH, 30);
    }
    const auto gauge = Gauge(middle, SEA).Size(MIDDLE_WIDTH, 32);
    row->_questSlider = gauge;
    row->_questValueText = Label(gauge, "0/0", CAPTION.Sized(22)).Named("Count").Stretch();

    // Between the progress and the claim, over neither.
    const auto reward = Box(row, "Reward").Size(100, 100).At(Align::Right, -196, 0);
    row->GO_RewardRibon = Plate(reward, SUNSET.WithAlpha(0.3f), 26).Named("Ribbon").Stretch({8, 30, 8, 0});
    const auto icon = Icon(reward, "RewardJewel0", 92).Named("Icon");
    row->_rewardImage = icon;
    row->TR_Reward = icon.rect;
    row->RTF_Reward = icon.rect;
    row->_rewardText = Label(reward, "0", NUMBER.Sized(28)).Named("Amount").Size(100, 36).Pin(Align::Bottom, 0, 0);
    row->TR_Reward->SetParent(reward.rect, false);

    const auto claim = PushButton(row, "Btn_Green").Named("Claim").Size(130, 80).Pin(Align::Right, -12, 0);
    row->_button = claim;
    row->_buttonImage = FaceOf(claim);
    row->TMP_ClaimButton = Label(claim, Key("Claim"), CAPTION.Sized(28));
    // Covers 462 to 546, within the claim button's own span, so the two can't both be readable at
    // once. Nothing here hides either of them.
    row->GO_Completed = Icon(row, "Icon/Check", 84).Named("Completed").Pin(Align::Right, -44, 0).Tinted(GREEN);
    return row;
}

// The template registry calls a builder with a parent alone, so these two fix the name and the
// kind of row.
Ref<GameObject> BuildQuestRow(Ref<Transform> parent) { return QuestRow(parent, "QuestFormView", false); }
Ref<GameObject> BuildSkinQuestRow(Ref<Transform> parent) { return QuestRow(parent, "QuestFormViewForSkin", true); }

// A picture of the beach with the time left stamped on it.
void AddPostcard(Parent body, EventPopupView& view) {
    // The picture ends at 14 + 196 = 210 and the words begin at 590 - 14 - 340 = 236, which leaves
    // 26 between them.
    const auto card = Box(body, "Postcard").Size(590, 220).On("Card", SAND);
    const auto picture = Icon(card, "EventStage0_Postcard", 196).Named("Picture").Pin(Align::Left, 14, 0);
    Icon(picture, "EventStage0Logo", 80).Named("Stamp").At(Align::TopLeft, 4, -4).Turned(8);
    const auto words = Column(card, 8).Named("Words").Width(340).Pin(Align::Right, -14, 0);
    view._descText = Paragraph(words, "", BODY.Sized(24)).Named("Desc").Size(340, 110);
    const auto clock = Row(words, 8).Named("Countdown").On("Pill", SUNSET).Pad({16, 6, 16, 6});
    Icon(clock, "Clock", 44);
    view._timeText = Label(clock, "0d 0h 0m", NUMBER.Sized(30)).Named("Time").Size(200, 44);
}

void AddBottomBar(Parent list, EventPopupView& view) {
    // The position is that of the bar's centre, measured from the list's centre: -340 + 72 = -268.
    // The bar thus spans -340 to -196 and sits flush with the list's bottom edge.
    const auto bar = Box(list, "Bottom").Size(ROW.x, BOTTOM_BAR).At(0, -LIST_HEIGHT / 2 + BOTTOM_BAR / 2);
    view.TR_Bottom = bar.rect;
    // The enter button, the lock notice and the greeting share the same bar and would overlap if
    // shown together. Each is given to the view as an object of its own, so that it can be
    // switched separately.
    const auto enter = Box(bar, "Enter").Stretch();
    const auto button = TextButton(enter, Key("ENTER_EVENT"), "Btn_Orange").Named("EnterButton").Size(380, 104);
    view.BTN_StageEnter = button;
    view.GO_EnterButton = enter;
    view.TR_Enter = button.rect;
    const auto condition = Box(bar, "Condition").Stretch();
    const auto lock = Row(condition, 10).Named("Lock").On("Pill", GRAY).Pad({20, 8, 20, 8});
    Icon(lock, "Lock", 48);
    Label(lock, Key("ENTER_EVENT_CONDITION"), CAPTION.Sized(26));
    view.GO_EnterCondition = condition;
    view.TR_EnterCondition = lock.rect;
    const auto greeting = Row(bar, 10).Named("Greeting").On("Pill", SEA).Pad({24, 8, 24, 8});
    Icon(greeting, "Icon/Beach", 56);
    view._greetingText = Label(greeting, "", CAPTION.Sized(30)).Named("Text");
    view.GO_EventGreeting = greeting;
}

void AddEventPopup(const HudLayers& hud, int index, int stageId) {
    const Popup popup = HostedFrame(hud, PopupView::EventKind(index), "", SEA, {.width = 650});
    const Ref<EventPopupView> view = popup.root.Add<EventPopupView>();
    view->stageId = stageId;
    view->_titleText = popup.title;
    AddPostcard(popup.body, *view);
    const auto list = Box(popup.body, "Quests").Size(ROW.x + 20, LIST_HEIGHT);
    const auto scroll = ScrollColumn(list, 8).Named("List").Stretch();
    view->RT_Viewport = scroll.rect;
    view->RTF_Content = scroll->content;
    // Comes after the scroll list, which fills the whole height, so the bar lies in front of the
    // list's lowest 144.
    AddBottomBar(list, *view);
}

}  // namespace

void AddEventStageViews(const HudLayers& hud) {
    EventButtons& area = hud.manager->Events();
    // The number of event stages comes from the array of visibility keys, so a new key there adds
    // a button and a popup here.
    for (int index = 0; index < std::ssize(EventButtons::KEY_VISIBLE_EVENTSTAGE); ++index) {
        const int stageId = StageManager::EVENT_STAGE_START_ID + index;
        const auto button =
            SideButton(hud.rightButtons, Format("EventStage{0}", index), "EventStage0Logo", "Btn_Teal", true);
        // The stage id is copied into the handler, since the loop variable is gone by the time of
        // a tap. The area is held by reference and has to live as long as the handler can be
        // called.
        button->onTap.Add(area, [&area, stageId] { area.OpenEventStageUI(stageId); });
        // Appended in index order, so a button's place in the list is also its stage's offset from
        // EVENT_STAGE_START_ID, provided the list was empty at the start.
        area.eventStageButtons.push_back(button);
        AddEventPopup(hud, index, stageId);
    }
}

void RegisterEventStageViews() {
    Resources::AddTemplate(PoolPath(UIPrefab::QuestFormView), BuildQuestRow);
    Resources::AddTemplate(PoolPath(UIPrefab::QuestFormViewForSkin), BuildSkinQuestRow);
}
