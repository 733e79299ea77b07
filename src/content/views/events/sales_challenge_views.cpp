/*
 * Builds the sales challenge: its ranking popup with rows, podium and gauge, its tutorial
 * overlays, and the HUD button with rank and score. RegisterSalesChallengeViews has to run first,
 * because AddSalesChallengeViews builds three rows at once from the row template registered there.
 * BuildView fills the references of one SalesChallengeView, partly through AddGauge, AddList and
 * AddScoreSources. AddButton comes after it, as it reads the finished view.
 */
#include "content/kit/palette.h"
#include "content/kit/pictures.h"
#include "content/views/events/event_views.h"
#include "content/views/hud/hud_parts.h"
#include "content/views/progression.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/particle_graphic.h"
#include "features/events/sales_challenge/sales_challenge_tutorials.h"
#include "features/events/sales_challenge/sales_challenge_view.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/widgets/custome_currency_effector.h"

using namespace ui;

namespace {

constexpr const char* RANK_ROW_PATH = "UI/SalesChallenge/Rank";
constexpr Vec2 ROW_SIZE{600, 74};
// Each place takes 74 + 6 = 80 units, the gap after the last row included, so five places would
// need 400.
constexpr float ROW_GAP = 6, LIST_HEIGHT = SalesChallengeDynamicScrollView::VIEW_COUNT * (ROW_SIZE.y + ROW_GAP);
constexpr float VIEW_WIDTH = 820, VIEW_HEIGHT = 1100;
// The HUD button's rank plate, which stands that far above the bottom of the 120 high button.
constexpr float RANK_HEIGHT = 30, RANK_LIFT = 4, RANK_BELOW_BUTTON_TOP = 120 - RANK_LIFT - RANK_HEIGHT;
constexpr Color PLAYER_ROW = Color::Hex(0xFFE27A), RIVAL_ROW = Color::Hex(0xFFFDF8);

const char* MEDALS[] = {"SalesChallenge/Medal1", "SalesChallenge/Medal2", "SalesChallenge/Medal3"};

// Rows of the ranking; the player's is lit in gold.
Ref<GameObject> BuildRankRow(Ref<Transform> parent) {
    const auto row = Make<SalesChallengeRank>(parent, "Rank").Size(ROW_SIZE.x, ROW_SIZE.y);
    // Anchors and pivot at the top centre make the row's y the distance of its top edge from the
    // parent's top, negative downwards, which AddList relies on when it places the pinned rows.
    row.rect->SetAnchorMin({0.5f, 1});
    row.rect->SetAnchorMax({0.5f, 1});
    row.rect->SetPivot({0.5f, 1});
    row->canvas = row.Add<Canvas>();
    row->colorBg = {PLAYER_ROW, RIVAL_ROW};
    row->colorScoreBg = {ORANGE, BLUE};
    row->colorScore = {WHITE, WHITE};
    row->bgImage = Plate(row, RIVAL_ROW, 22).Stretch();
    // The negative margins let the glow stick out 6 units past the plate on each side. Made before
    // the icons and texts, it lies over the plate but under them; the next line swaps the solid
    // yellow for a colour of 0.45 alpha, so that the plate shows through.
    row->shine = Plate(row, YELLOW, 22).Stretch({-6, -6}).Hidden();
    row->shine->GetComponent<Image>()->color = Color(1, 0.9f, 0.3f, 0.45f);

    const auto rank = Box(row, "RankBox").Size(66, 66).Pin(Align::Left, 10, 0);
    row->rtRank = rank;
    row->medalImage = Icon(rank, MEDALS[0], 62).At(0, 0);
    for (size_t i = 0; i < std::size(MEDALS); ++i) row->medals[i] = NamedSprite(MEDALS[i]);
    row->rankText = Label(rank, "4", HEADING.Sized(34)).Stretch();

    row->thumbnailImage = Icon(row, "", 60).Pin(Align::Left, 86, 0);
    // Narrow enough that a long name breaks or shrinks before it reaches the rewards.
    const auto names = Box(row, "Names").Size(150, 60).Pin(Align::Left, 154, 0);
    // Player and ghost both fill the names box, so the two names would overlap if both were
    // switched on.
    const auto player = Box(names, "Player").Stretch();
    row->player = player->gameObject;
    row->playerText = Label(player, Key("DIRECTION_CHARACTER_0"), HEADING.Sized(30).To(Align::Left)).Stretch();
    const auto ghost = Box(names, "Ghost").Stretch();
    row->ghost = ghost->gameObject;
    // A long name, as a restaurant's, breaks onto a second line rather than shrink to a size that cannot be read.
    row->ghostNameText = Label(ghost, "", BODY.Sized(26).To(Align::Left)).Stretch();
    row->ghostNameText->SetWrap(true);

    // The offset of 150 clears the score plate, which takes 130 units after a margin of 10, and
    // leaves a gap of 10. The names end at 154 + 150 = 304 from the left, so the rewards have 600
    // - 150 - 304 = 146 units before they touch them.
    const auto rewards = Row(row, 2).Named("Rewards").Pin(Align::Right, -150, 0);
    for (size_t slot = 0; slot < SalesChallengeRank::REWARD_SLOTS; ++slot) {
        const auto image = Icon(rewards, "Money_0", SalesChallengeRank::REWARD_SIZE_BIG.x).Hidden();
        row->rewardImages[slot] = image;
        row->rewardTexts[slot] = Label(image, "", CAPTION.Sized(18)).Size(70, 24).Pin(Align::Bottom, 0, -8);
    }
    const auto score = Plate(row, BLUE, 18).Size(130, 50).Pin(Align::Right, -10, 0);
    row->scoreBgImage = score;
    row->scoreText = Label(score, "0", NUMBER.Sized(28)).Stretch({6, 0});
    // Handed out hidden, so a row built from the template shows nothing until it is switched on.
    return row.Hidden();
}

// Ranks 1 to 3 on their steps, above the list: each face with its medal on a step.
void AddPodium(Parent parent) {
    constexpr float FACE = 76;
    const auto podium = Row(parent, 10).Named("Podium").Height(136);
    podium.Aligned(Align::Bottom);
    const Ref<SalesChallengePodium> faces = podium.Add<SalesChallengePodium>();
    // The three arrays run from left to right as seen, so entry 0 is second place with a step of
    // 38. The tallest column is 76 + 54 = 130, which fits the podium's height of 136.
    const float heights[] = {38, 54, 28};
    const Color colours[] = {palette::STEEL, palette::GOLD, palette::OAK};
    const int places[] = {2, 1, 3};
    for (int i = 0; i < 3; ++i) {
        const auto step = Column(podium, 0).Named(Format("Place{0}", places[i]));
        const auto face = Box(step, "Face").Size(FACE + 26, FACE);
        // Faces are stored by place, not by position: the first pass has place 2 and fills entry
        // 1. at() checks the index and does not grow the list, so faces must already hold three
        // entries.
        faces->faces.at(static_cast<size_t>(places[i] - 1)) = Icon(face, "", FACE).At(0, 0);
        Icon(face, MEDALS[places[i] - 1], 38).At(Align::BottomRight, -6, 4);
        const auto block = Plate(step, colours[i], 14).Size(120, heights[i]);
        Label(block, std::to_string(places[i]), NUMBER.Sized(28)).Stretch();
    }
}

// Builds one line per slot into one of two sets of the view's arrays: that of the ready screen, or
// that of the description popup when isDescription is true. The slot number ties an icon, badge,
// name and points together, so all four are filled in the same pass. A second call with the same
// flag would overwrite the references of the first.
Ref<RectTransform> AddScoreSources(Parent parent, SalesChallengeView& view, bool isDescription) {
    const auto column = Column(parent, 10).Named(isDescription ? "DescSources" : "Sources");
    for (size_t slot = 0; slot < SalesChallengeView::CONTENT_SLOTS; ++slot) {
        const auto line = CardRow(column).Named(Format("Source{0}", slot));
        // These must stay references: a plain auto would fill a copy and leave the view's own
        // array untouched.
        auto& icons = isDescription ? view.descIcons : view.contentIcons;
        auto& names = isDescription ? view.descNames : view.contentNames;
        auto& points = isDescription ? view.descPoints : view.contentPoints;
        icons[slot] = Icon(line, "Score/FoodSell", 64);
        auto& badges = isDescription ? view.descBadges : view.contentBadges;
        badges[slot] = Icon(icons[slot]->transform, "Icon/Plus", 34).At(Align::TopRight, -12, -12).Hidden();
        names[slot] = Label(line, "", BODY.To(Align::Left)).Width(330);
        points[slot] = Label(line, "+1", HEADING.In(GREEN)).Width(110);
    }
    return column;
}

void AddGauge(Parent parent, SalesChallengeView& view) {
    const auto gauge = Row(parent, 16).Named("Gauge").Height(120);
    view.gaugeObject = gauge->gameObject;
    const auto bar = Box(gauge, "Bar").Size(470, 60);
    view.gaugeSlider = Gauge(bar, PURPLE, 0).Stretch();
    // The figure keeps to the bar beside its trophy, so that what flies in to the trophy never covers it.
    constexpr float TROPHY = 52, TROPHY_MARGIN = 6, FIGURE_GAP = 6;
    view.rtGaugeTrophy = Icon(bar, "Icon/Trophy", TROPHY).Pin(Align::Left, TROPHY_MARGIN, 0);
    // The left margin is 6 + 52 + 6 = 64 and the right one 12, so the figure has 470 - 76 = 394
    // units.
    view.gaugeText = Label(bar, "0/0", NUMBER.Sized(30)).Stretch({TROPHY_MARGIN + TROPHY + FIGURE_GAP, 0, 12, 0});
    const auto reward = Box(gauge, "GaugeReward").Size(120, 120);
    const auto button = PushButton(reward, "Btn_Yellow").Stretch();
    button->onClick.Add(view, [&view] { view.GetGaugeReward(); });
    const auto icon = Icon(reward, "Money_0", 80).At(0, 8);
    view.rtGaugeRewardIcon = icon;
    view.gaugeRewardIcon = icon;
    view.gaugeRewardText = Label(reward, "", CAPTION.Sized(24)).Size(120, 30).Pin(Align::Bottom, 0, 6);
    view.gaugeRewardEffect = Rays(reward, 190, YELLOW).At(0, 0).Hidden();
    // The rays are made after the button and the icon, so they are moved to the back, where they
    // shine from behind instead of over them.
    view.gaugeRewardEffect->transform->SetSiblingIndex(0);
    const auto balloon =
        Balloon(reward)
            .Named("Balloon")
            .Pin(Align::Center, SalesChallengeView::BALLOON_INIT_POS.x, SalesChallengeView::BALLOON_INIT_POS.y)
            .Hidden();
    Label(balloon, Key("Get"), CAPTION.Sized(24));
    view.gaugeRewardBalloon = balloon->gameObject;
    view.rtGaugeRewardBalloon = balloon;
    view.gaugeRewardNotice = Badge(reward).Hidden();
}

// The clips say when the list may fill and a climb may play; the screen moves its window itself.
std::shared_ptr<const AnimatorGraph> ViewGraph() {
    return AnimatorGraph::Shared([] {
        AnimatorGraph graph;
        graph.State("Idle");
        // Shared by the three opening clips. The times are fractions of the clip's length: in the
        // clip of 0.45 seconds the list is switched on after about 0.25 seconds and the rank
        // action plays at 0.36. The list's signal comes first, so that the ranking is there when
        // the climb starts.
        const auto open = [](float seconds) {
            return Clip(seconds)
                .Signal(0, "IsAnimationOn")
                .Signal(0.55f, "ActivateScrollView")
                .Signal(0.8f, "PlayRankAction")
                .Signal(1, "IsAnimationOff");
        };
        graph.State("OpenReady", open(0.45f));
        graph.State("OpenStarted", open(0.6f));
        graph.State("OpenEnded", open(0.6f).Signal(0.6f, "ChallengeEndParticlePlay"));
        // The states other than Idle frame their clip with IsAnimationOn at 0 and IsAnimationOff
        // at 1. A new clip needs both, or the receiver is not told that the movement is over.
        graph.State(
            "Start",
            Clip(0.6f).Signal(0, "IsAnimationOn").Signal(0.6f, "ActivateScrollView").Signal(1, "IsAnimationOff"));
        graph.State("End", Clip(0.8f)
                               .Signal(0, "IsAnimationOn")
                               .Signal(0.5f, "ChallengeEndParticlePlay")
                               .Signal(0.7f, "ActivateScrollView")
                               .Signal(1, "IsAnimationOff"));
        graph.State("Ready", Clip(0.4f).Signal(0, "IsAnimationOn").Signal(1, "IsAnimationOff"));
        return graph;
    });
}

Ref<ParticleSystem> Confetti(Parent parent) {
    const auto burst = Make<ParticleSystem>(parent, "Confetti").At(Align::Top, 0, -120);
    ParticleSettings& settings = burst->settings;
    // Nothing bursts just because the popup opens; the particles wait for an explicit play.
    settings.playOnAwake = false;
    settings.bursts = {{.time = 0, .count = 60}};
    settings.spread = ParticleSpread::Screen;
    settings.coneAngle = 70;
    settings.lifetime = {1.2f, 1.8f};
    // Against a gravity of 900, a piece thrown straight up at 900 stops after 1 second, 450 units
    // up, and one at 500 after about 0.56. As a piece lives for at least 1.2 seconds, it is seen
    // to fall before it vanishes.
    settings.speed = {500, 900};
    settings.gravity = {0, -900, 0};
    settings.size = {18, 30};
    settings.spin = {-360, 360};
    settings.sprite = NamedSprite("SalesChallenge/Confetti");
    burst.Add<ParticleGraphic>()->particles = burst;
    return burst;
}

void AddList(Parent parent, SalesChallengeView& view) {
    const auto area = Column(parent, 4).Named("RankArea").Pin(Align::Top, 0, 0);
    view.rankArea = area->gameObject;
    view.rankListGroup = area.Group();
    AddPodium(area);
    // The box is 20 wider and 12 higher than the list, which the margins of 10 and 6 below take
    // off again, so the scroll area is exactly 600 by LIST_HEIGHT and its top lies 6 under the
    // box's.
    const auto box = Box(area, "ListBox").Size(ROW_SIZE.x + 20, LIST_HEIGHT + 12);
    const auto scroll = ScrollColumn(box, ROW_GAP).Named("List").Stretch({10, 6});
    // The list places and sizes its pooled rows by their places in the ranking; a column would stack them in the
    // order in which the pool happens to hold them.
    scroll->content->GetComponent<ColumnLayout>()->SetEnabled(false);
    scroll->content->GetComponent<ContentSizeFitter>()->SetEnabled(false);
    const Ref<SalesChallengeDynamicScrollView> list = scroll.Add<SalesChallengeDynamicScrollView>();
    list->scrollRect = scroll;
    list->item = RANK_ROW_PATH;
    list->itemSize = ROW_SIZE;
    list->spacing = ROW_GAP;
    list->visibleCnt = SalesChallengeDynamicScrollView::VIEW_COUNT;
    list->acScroll = Curve::Through({{0, 0}, {0.6f, 0.85f}, {1, 1}});
    list->acInsertMove = Curve::Through({{0, 0}, {0.7f, 1.08f}, {1, 1}});
    list->acInsertScale = Curve::Through({{0, 1.2f}, {0.6f, 0.95f}, {1, 1}});
    // The pinned rows of the player sit over the list's first and last places.
    list->topRank = Template(RANK_ROW_PATH).Build(box)->GetComponent<SalesChallengeRank>();
    // The pinned rows are children of the box, not of the scrolled content, so they stay put while
    // the list moves. The 6 matches the scroll area's top margin.
    RectOf(*list->topRank)->SetAnchoredPosition({0, -6});
    list->bottomRank = Template(RANK_ROW_PATH).Build(box)->GetComponent<SalesChallengeRank>();
    // The last place starts one row step above the list's end: with five places that would be 400
    // - 74 - 6 = 320 below the first, so y would be -326.
    RectOf(*list->bottomRank)->SetAnchoredPosition({0, -6 - (LIST_HEIGHT - ROW_SIZE.y - ROW_GAP)});
    view.targetRank = Template(RANK_ROW_PATH).Build(box)->GetComponent<SalesChallengeRank>();
    view.scrollView = list;
}

Ref<GameObject> BuildView(const HudLayers& hud, EventButtons& buttons) {
    const auto root = Box(hud.popups, "SalesChallengeView").Stretch().Hidden();
    Dim(root, 0.7f);
    const Ref<SalesChallengeView> view = root.Add<SalesChallengeView>();
    // Each part stands in its own place, so that the clips and the code can move the ranking between them.
    const auto window = Box(root, "Window").On("Panel").Size(VIEW_WIDTH, VIEW_HEIGHT).At(0, 10);
    window.rect->SetLocalScale(Vec3(SalesChallengeView::VIEW_BASE_SCALE, 1));
    view->rtView = window;
    view->viewGroup = window.Group();
    view->animator = root.Add<Animator>();
    view->animator->SetGraph(ViewGraph());

    const auto band = Plate(window, PURPLE, 30).Named("Band").Size(VIEW_WIDTH - 48, 96).Pin(Align::Top, 0, -20);
    Label(band, Key("SALES_CHALLENGE_TITLE"), TITLE).Stretch({90, 0});
    const auto close = CloseButton(band).Named("Close").Pin(Align::Right, 14, 20);
    close->onClick.Add(view, [view] { view->OnCloseButton(); });
    const auto help = IconButton(band, "Icon/Question", "Btn_Blue", 70).Pin(Align::Left, 14, 0);
    help->onClick.Add(view, [view] { view->OnDescPopupOpen(); });

    const auto timer = Row(window, 10).Named("Timer").Height(60).Pin(Align::Top, 0, -126);
    view->timerObject = Row(timer, 8).Named("Clock")->gameObject;
    Icon(view->timerObject, "Clock", 52);
    view->timerText = Label(view->timerObject, "", NUMBER.Sized(34).In(PURPLE)).Width(300);
    const auto description = Box(timer, "TimerDesc").Size(600, 60);
    view->timerDescObject = description->gameObject;
    view->timerDescText = Label(description, "", HEADING).Stretch();
    view->timerDescColors = {PURPLE, RED};

    const auto started = Column(window, 12).Named("MainStarted").Pin(Align::Top, 0, -196);
    view->mainParts[0] = started->gameObject;
    view->startedGroup = started.Group();
    AddGauge(started, *view);

    const auto bottom =
        Box(window, "Bottom")
            .Size(SalesChallengeView::RANK_STARED_SIZE.x, SalesChallengeView::RANK_STARED_SIZE.y)
            .Pin(Align::Top, SalesChallengeView::RANK_STARTED_POS.x, SalesChallengeView::RANK_STARTED_POS.y);
    // With the pivot on the top edge, a change of height moves only the lower edge, so the ranking
    // keeps its place under the gauge while it is resized.
    bottom.rect->SetPivot({0.5f, 1});
    view->rtBottomPart = bottom;
    AddList(bottom, *view);
    // Before the start the ranking is locked, and how to score stands in its place.
    const auto ready = Column(bottom, 12).Named("Ready").Pin(Align::Top, 0, 0);
    view->readyObjects = ready->gameObject;
    view->lockObject = Icon(ready, "Lock", 64).Named("Lock")->gameObject;
    const auto howTo = Paragraph(ready, Key("SC_HOW_DESC2"), BODY).Width(600);
    view->howToObject = howTo->gameObject;
    // AddScoreSources builds its column as it is called, so calling it between the paragraph and
    // the start button is what puts the sources between them on the screen.
    view->trChallengeDesc = {howTo, AddScoreSources(ready, *view, false)};
    const auto start = TextButton(ready, Key("SC_START"), "Btn_Green").Named("Start").Size(320, 100);
    start->onClick.Add(view, [view] { view->OnStart(); });
    view->rtStartButton = start;

    const auto ended = Column(window, 12).Named("MainEnded").Pin(Align::Bottom, 0, 26).Hidden();
    view->mainParts[1] = ended->gameObject;
    view->endedGroup = ended.Group();
    const auto claim = TextButton(ended, Key("Claim"), "Btn_Yellow").Named("Claim").Size(340, 104);
    claim->onClick.Add(view, [view] { view->OnReward(); });

    const auto desc =
        PopupFrame(root, "Description", Key("SC_SCORE_DESC1"), PURPLE, {.hasClose = true, .popsIn = false});
    // The popup is made after the window under the same root, so it opens over the ranking.
    desc.root->gameObject->SetActive(false);
    view->descPopup = desc.root->gameObject;
    Paragraph(desc.body, Key("SC_SCORE_DESC2")).Width(540);
    AddScoreSources(desc.body, *view, true);
    desc.close->onClick.Add(view, [view] { view->OnDescPopupClose(); });

    view->confetti = Confetti(root);
    // None gets an empty sprite instead of being skipped, which keeps one entry per enum value;
    // leaving it out would move the icons after it one place down. The path is made from the
    // value, so a new kind also needs a sprite under that path.
    for (const ESalesChallengeScoreGetType kind : EnumValues<ESalesChallengeScoreGetType>())
        view->scoreIcons.push_back(kind == ESalesChallengeScoreGetType::None ? SpritePtr{}
                                                                             : NamedSprite(Format("Score/{0}", kind)));
    buttons.salesChallengeView = view;
    hud.manager->Popups().Register(EPopupView::SALES_CHALLENGE, root);
    return root;
}

void AddButton(const HudLayers& hud, EventButtons& buttons) {
    const auto button = SideButton(hud.rightButtons, "SalesChallenge", "Icon/Trophy", "Btn_Purple", true);
    buttons.salesChallengeButton = button;
    // The title is the time label's object with its own text emptied and another label hung on it,
    // so switching this one object hides the word.
    buttons.salesChallengeTitle = button->timeText->gameObject;
    button->timeText->SetText("");
    Label(button->timeText->transform, Key("CHALLENGE"), CAPTION.Sized(20)).Stretch();
    // The rank takes the title's place under the icon, and the score sits on the icon's top edge.
    const auto rank = Plate(button, PURPLE, 15).Size(108, RANK_HEIGHT).Pin(Align::Bottom, 0, RANK_LIFT).Hidden();
    // The score plate below is a child of this one, so hiding the rank hides both. Its offset of
    // 86 + 11 puts its top 11 units above the button's, and with a height of 26 it reaches 15
    // units below that edge.
    buttons.salesChallengeRank = rank->gameObject;
    buttons.salesChallengeRankText = Label(rank, "RANK 0", CAPTION.Sized(20)).Stretch({5, 0});
    // Held by the rank, it straddles the icon's top edge, left of the red dot in its corner.
    const auto score = Plate(rank, INK, 12).Size(64, 26).Pin(Align::Top, -8, RANK_BELOW_BUTTON_TOP + 11);
    buttons.salesChallengeScoreText = Label(score, "0", CAPTION.Sized(18).In(YELLOW)).Stretch({4, 0});
    button->onTap.Add(buttons, [&buttons] { buttons.OnClickSalesChallenge(); });
    // The trophies bounce the icon that they land in, not the rank under it, which grew over the wheel's x2 below.
    hud.manager->salesChallengeEffector->AbsorbCenterPoint = RectOf(button->button);
    // BuildView must have run by now: it sets salesChallengeView, and AddGauge within it sets the
    // trophy.
    hud.manager->salesChallengePopupEffector->AbsorbCenterPoint = buttons.salesChallengeView->rtGaugeTrophy;
}

}  // namespace

void RegisterSalesChallengeViews() {
    const Color medals[] = {palette::GOLD, palette::STEEL, palette::OAK};
    for (size_t i = 0; i < std::size(MEDALS); ++i) {
        // Copied into the lambda by value, since the array and this variable are gone if the
        // sprite is drawn after the function returns.
        const Color colour = medals[i];
        AddSprite(MEDALS[i], [colour] { return Icon("medal", colour); });
    }
    AddSprite("SalesChallenge/Confetti", [] { return Drawing("confetti", palette::PINK); });
    Resources::AddTemplate(RANK_ROW_PATH, BuildRankRow);
    AddTutorialOverlay<SalesChallengeTutorialView>(SalesChallengeTutorialView::PREFAB_PATH,
                                                   "SalesChallengeTutorialView");
    AddTutorialOverlay<SalesChallengeGaugeRewardTutorialView>(SalesChallengeGaugeRewardTutorialView::PREFAB_PATH,
                                                              "SalesChallengeGaugeRewardTutorialView");
    RegisterEventGallery();
}

void AddSalesChallengeViews(const HudLayers& hud) {
    EventButtons& buttons = hud.manager->Events();
    BuildView(hud, buttons);
    AddButton(hud, buttons);
}
