/*
 * Builds the rolling quest's interface from the kit's parts: a row of the quest list, the panel
 * with the current quest and that list, and the HUD's button. Each builder makes a tree of objects
 * and stores the parts that change later in the fields of a view component, which the view's own
 * code then fills and switches. The registration hands the builders to Resources under the views'
 * paths, so the rest of the game reaches them by path alone. The panel and the button share one
 * helper for the quest pictures, which keeps their order the same.
 */
#include "content/views/rolling_quests.h"

#include "content/kit/ui.h"
#include "content/views/hud/hud_parts.h"
#include "features/progression/quests/rolling_quest_inst.h"
#include "features/progression/quests/rolling_quest_views.h"
#include "statics/vocabulary/quest_types.h"

using namespace ui;

namespace {

constexpr Vec2 ROW{600, 170};
// Fits between the kind's icon and the reward: the words start at 84 and end at 84 + 244 = 328,
// and the reward starts at 600 - 170 - 100 = 330.
constexpr float WORDS_WIDTH = 244;
// A fixed height, which does not follow the number of quests: 3400 / 170 is room for 20 rows set
// edge to edge.
constexpr float LIST_HEIGHT = 3400;

// The picture's name is made from the enum's name, so renaming a kind also means renaming its
// picture. DELIVERY gives "RollingQuest/DELIVERY".
std::string QuestIcon(int type) { return Format("RollingQuest/{0}", EnumName(ERollingQuestType(type))); }

// One picture for each kind of quest, of which code shows one.
std::vector<Ref<GameObject>> QuestPictures(Parent parent, float size) {
    std::vector<Ref<GameObject>> pictures;
    // Kinds count from 1 but the list from 0, so the picture of kind 3 is at index 2.
    for (int type = 1; type < ToInt(ERollingQuestType::Total); ++type)
        pictures.push_back(Icon(parent, QuestIcon(type), size).Named(EnumName(ERollingQuestType(type))));
    return pictures;
}

Ref<GameObject> BuildRow(Ref<Transform> parent) {
    const auto row = Make<RollingQuestInstView>(parent, "RollingQuestInstView").Size(ROW.x, ROW.y).Pin(Align::Top);
    const auto background = Picture(row, "Box_BlueSky").Named("Bg").Stretch();
    row->Img_Bg = background;
    row->Go_BgTwinkle =
        Picture(row, "Glow").Named("Twinkle").Tinted(YELLOW.WithAlpha(0.6f)).Stretch({-14, -14, -14, -14});
    // Siblings are drawn in order, so the glow, made after the background, has to move behind it;
    // only the 14 units that it sticks out on each side are then seen.
    row->Go_BgTwinkle->transform->SetAsFirstSibling();
    row->Img_QuestIcon = Icon(row, QuestIcon(1), 64).Named("Kind").Pin(Align::Left, 12, 0);
    const auto words = Column(row, 6).Named("Words").Width(WORDS_WIDTH).Pin(Align::Left, 84, 0);
    // Two lines, whose letters shrink for the longest titles.
    row->Tmp_Title = Paragraph(words, "", HEADING.Sized(26).To(Align::Left)).Named("Title").Size(WORDS_WIDTH, 68);
    const auto gauge = Gauge(words, TEAL).Size(WORDS_WIDTH, 32);
    row->Sld_Count = gauge;
    row->Tmp_Count = Label(gauge, "0 / 0", CAPTION.Sized(22)).Named("Count").Stretch();
    const auto reward = Column(row, 0).Named("Reward").Width(100).Pin(Align::Right, -170, 0);
    const auto icon = Icon(reward, "RewardJewel0", 84).Named("Icon");
    row->Img_RewardIcon = icon;
    row->TF_Reward = icon.rect;
    row->Tmp_RewardValue = Label(reward, "0", NUMBER.Sized(30)).Named("Amount").Size(100, 40);
    // The claim button, the check and the lock share one place, with their middles at 509, 510 and
    // 510 of the row's 600. They are all built shown, so the code that fills the row has to choose
    // between them.
    const auto claim = PushButton(row, "Btn_Green2").Named("Claim").Size(150, 84).Pin(Align::Right, -16, 0);
    Label(claim, Key("Claim"), CAPTION.Sized(28));
    row->Btn_Claim = claim;
    row->Img_Claim = FaceOf(claim);
    row->Go_RewardedCheck = Icon(row, "Icon/Check", 80).Named("Rewarded").Pin(Align::Right, -50, 0).Tinted(GREEN);
    row->Go_Lock = Icon(row, "Lock", 60).Named("Lock").Pin(Align::Right, -60, 0);
    row->Go_NextQuest = Tag(row, Key("NEXT_QUEST"), PURPLE).Named("Next").At(Align::TopLeft, 90, -4);
    return row;
}

Ref<GameObject> BuildPanel(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "RollingQuestView", HudOrder::SCREENS);
    const Ref<RollingQuestView> view = canvas.Add<RollingQuestView>();
    view->canvas = canvas;
    view->canvasGroup = canvas.Group();
    // Built fully transparent, so the panel stays unseen until something raises the group's alpha.
    view->canvasGroup->alpha = 0;
    Dim(canvas, 0.6f);
    const auto frame = Box(canvas, "Frame").Size(660, 1040).On("Panel").Solid();
    view->RTF_Frame = frame;
    view->PS_Twinkle = Sparks(frame, 420);
    const auto band = Box(frame, "Band").Size(660, 96).Pin(Align::Top).On("Round", TEAL);
    Label(band, Key("ROLLING_QUEST"), TITLE.Sized(48));
    view->BTN_Close = CloseButton(frame).At(Align::TopRight, -10, -10);

    const auto current = Box(frame, "Current").Size(600, 200).Pin(Align::Top, 0, -112).On("Card");
    const auto picture = Box(current, "Picture").Size(150, 150).Pin(Align::Left, 20, 0);
    view->GO_Main = QuestPictures(picture, 140);
    // The kind's badge, on the picture's corner.
    view->IMG_QuestIcon = Icon(picture, "RollingQuest/DELIVERY", 56).Named("Icon").At(Align::BottomRight, -10, 14);
    const auto words = Column(current, 12).Named("Words").Width(400).Pin(Align::Right, -20, 0);
    view->TMP_QuestName = Paragraph(words, "", HEADING.Sized(32)).Named("Name").Size(400, 84);
    const auto gauge = Gauge(words, TEAL).Size(400, 44);
    view->_slider = gauge;
    view->TMP_Progress = Label(gauge, "0 / 0", CAPTION.Sized(26)).Named("Progress").Stretch();

    // Takes the room under the card: that ends 112 + 200 = 312 below the frame's top, and the list
    // begins at 1040 - 20 - 700 = 320.
    const auto scroll = Make<ScrollRect>(frame, "List").Size(620, 700).Pin(Align::Bottom, 0, 20);
    const auto viewport = Make<RectMask>(scroll, "Viewport").Stretch().Solid();
    const auto content = Box(viewport, "Content").Height(LIST_HEIGHT).Pin(Align::Top).Pivot(Align::Top);
    // Anchored to both top corners, the content is as wide as the viewport and hangs from its top
    // edge, where scrolling starts.
    content.rect->SetAnchors({0, 1}, {1, 1});
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->horizontal = false;
    view->_scrollRect = scroll;
    // One row in size, and set half a row, 170 / 2 = 85, below the content's top.
    view->_instListParents = Box(content, "Quests").Size(ROW.x, ROW.y).Pin(Align::Top, 0, -ROW.y / 2);
    return canvas;
}

Ref<GameObject> BuildButton(Ref<Transform> parent) {
    const auto view = Make<RollingQuestButtonView>(parent, "RollingQuestButton").Size(108, 124);
    const auto button = IconButton(view, "RollingQuest/DELIVERY", "Btn_Teal").Named("Button").Pin(Align::Top);
    // Code shows the picture of the current quest's kind in its place.
    button.inside->GetChild(0)->gameObject->SetActive(false);
    view->BTN_Open = button;
    // In the same order as the panel's pictures, so one index picks the kind in both.
    view->GO_Main = QuestPictures(button, 70);
    const auto bar = Gauge(view, YELLOW).Named("Bar").Size(104, 30).Pin(Align::Bottom);
    view->_slider = bar;
    view->TF_Slider = bar.rect;
    view->TMP_Progress = Label(bar, "0 / 0", CAPTION.Sized(20)).Named("Progress").Stretch();
    view->GO_Reddot = Badge(button).Hidden();
    return view;
}

}  // namespace

void RegisterRollingQuestViews() {
    Resources::AddTemplate(RollingQuestInst::VIEW_PATH, BuildRow);
    Resources::AddTemplate(RollingQuestView::PATH, BuildPanel);
    Resources::AddTemplate(RollingQuestButtonView::PATH, BuildButton);
}
