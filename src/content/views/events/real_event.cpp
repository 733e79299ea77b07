// The real-prize draw: a purple and gold ticket booth of screens over a dimmed game.
#include "content/views/events/real_event.h"

#include "content/gallery.h"
#include "content/views/hud/hud.h"
#include "content/views/hud/hud_parts.h"
#include "devtools/prepared_save.h"
#include "engine/scene/resources.h"
#include "features/events/real_event/real_event_manager.h"
#include "features/events/real_event/real_event_quests.h"
#include "features/events/real_event/real_event_screens.h"
#include "statics/remote_config/remote_config_helper.h"

using namespace ui;

namespace {

constexpr Color BOOTH = Color::Hex(0x7B4FD6), GOLD = Color::Hex(0xFFC83D);
// Counts the bulbs of both rings together, five in each.
constexpr int LIGHTS = 10;

// A dimmed screen with a popup in the middle; the view goes on the canvas.
template <class View>
std::pair<Popup, Ref<View>> Screen(Ref<Transform> parent, std::string name, std::string_view title) {
    // The canvas gets a copy of the name and the frame takes it by move, so the canvas has to come
    // first. The view is a component of the canvas, which is why the builders below can return
    // view->gameObject as the whole screen.
    const auto canvas = ScreenCanvas(parent, name, HudOrder::POPUPS);
    const Ref<View> view = canvas.Add<View>();
    const Popup popup = PopupFrame(canvas, std::move(name), Key(title), BOOTH);
    return {popup, view};
}

// Two rings of bulbs round the window's title that take turns.
std::vector<Ref<CanvasGroup>> Lights(const Popup& popup) {
    // Ring 0 takes the even bulbs and ring 1 the odd ones, so neighbours belong to different
    // rings. Ten bulbs spread over 500 units: bulb 0 at -250, bulb 1 at about -194, bulb 9 at 250.
    // Each ring gets a canvas group of its own, so it can be dimmed as one.
    std::vector<Ref<CanvasGroup>> groups;
    for (int ring = 0; ring < 2; ++ring) {
        const auto group = Box(popup.title, "Lights").Stretch();
        for (int bulb = ring; bulb < LIGHTS; bulb += 2)
            Icon(group, "Disc", 18).Tinted(GOLD).At(Align::Center, -250 + bulb * 500.f / (LIGHTS - 1), 46);
        groups.push_back(group.Group());
    }
    return groups;
}

Widget<TextLabel> SeasonLabel(Parent parent) {
    return Label(parent, "", HEADING.Sized(34).In(BOOTH)).Named("Season").Height(110);
}

// Binds the frame's close button to the view and hands it back, for the views that keep it in a
// field.
Ref<Button> Close(const Popup& popup, UIBase& view) { return view.Bind(popup.close); }

Ref<GameObject> BuildButton(Ref<Transform> parent) {
    const auto button = SideButton(parent, "RealEventButton", "Icon/Gift", "Btn_Purple", true);
    const Ref<RealEventButtonView> view = button.Add<RealEventButtonView>();
    // The view takes over the parts that the side button already has, its label and its red dot
    // included, and builds only the lights itself.
    view->BTN_Open = button->button;
    // The side button reports taps through its own event, so they are passed on by hand as a press
    // of BTN_Open.
    button->onTap.Add(view, [view] { view->OnButtonEvent(view->BTN_Open); });
    view->TMP_Timer = button->timeText;
    view->GO_Reddot = button->reddot;
    for (int ring = 0; ring < 2; ++ring) {
        const auto group = Box(button, "Lights").Stretch();
        // Eight bulbs, four to a ring, run from -40 to 40 along the button's top edge.
        for (int bulb = ring; bulb < 8; bulb += 2)
            Icon(group, "Disc", 12).Tinted(GOLD).At(Align::Top, -40 + bulb * 80.f / 7, -4);
        view->CG_Lights.push_back(group.Group());
    }
    return button.rect->gameObject;
}

// The body holds two alternative columns, Open for a running season and Closed for one that is
// over. Both are built, and the view gets a handle to each. The timer above them and the share and
// info buttons below lie outside both, so they stay whichever column is shown.
Ref<GameObject> BuildMain(Ref<Transform> parent) {
    const auto [popup, view] = Screen<RealEventMainView>(parent, "RealEventMainView", "RE_TITLE");
    view->CG_Lights = Lights(popup);
    view->BTN_Close = Close(popup, *view);
    view->TMP_Season = SeasonLabel(popup.body);
    const auto timer = Row(popup.body, 8).Named("Timer").On("Pill", Shade(BOOTH, 0.3f)).Pad({16, 4, 20, 6});
    Icon(timer, "Clock", 34);
    view->TMP_Time = Label(timer, "", CAPTION.Sized(28));

    const auto open = Column(popup.body, 12).Named("Open").Fill();
    view->GO_Open = open;
    Paragraph(open, Key("RE_QUEST"));
    const auto progress = CardRow(open);
    const auto gauge = Gauge(progress, GREEN).Grow().Height(44);
    // The quest form sits on the gauge itself and uses it as its slider. The percentage is placed
    // beside the gauge in the card, so the gauge grows into whatever width the label's 90 units
    // leave.
    view->_questForm = gauge.Add<RealEventQuestFormView>();
    view->_questForm->_slider = gauge;
    view->_questForm->TMP_Value = Label(gauge, "0/0", CAPTION.Sized(26)).Stretch();
    view->_questForm->GO_SliderHandle = Icon(gauge, "Icon/Gift", 56).Named("Handle").At(Align::Right, 0, 0);
    view->_questForm->TMP_Percent = Label(progress, "0%", HEADING.Sized(30)).Width(90);

    // This is a plain box and not a row, so the buttons stay where At puts them, and the claim
    // button can be moved through RTR_Claim without a layout pulling it back.
    const auto claimArea = Box(open, "ClaimArea").Size(560, 220);
    const auto claim = PushButton(claimArea, "Btn_Green2").Named("Claim").Size(260, 100);
    claim.At(Align::Bottom, 0, 144);
    view->BTN_Claim = view->Bind(claim);
    view->RTR_Claim = claim;
    // The view gets the button's face with a green and a grey sprite to put on it. The green one
    // matches the sprite that the button is built with, so it starts out looking active.
    view->Img_Claim = FaceOf(claim);
    view->Sprite_Active_Claim = NamedSprite("Btn_Green2");
    view->Sprite_InActive_Claim = NamedSprite("Btn_Gray2");
    view->Img_Half_Claim = Icon(claim, "Icon/Gift", 52);
    Label(claim, Key("RE_CLAIM"), CAPTION.Sized(28));
    const auto previous = PushButton(claimArea, "Btn_Yellow2").Named("PrevResult").Size(240, 100);
    previous.At(Align::Bottom, -150, 144);
    view->BTN_PrevResult = view->Bind(previous);
    const auto previousText = Column(previous, 0);
    Label(previousText, Key("RE_PREV_RESULT"), CAPTION.Sized(24));
    view->TMP_PrevSeason = Label(previousText, "", CAPTION.Sized(22));
    view->GO_PrevResultReddot = Badge(previous);

    // The counterpart of the Open column, with its own result button, season label and badge; the
    // view therefore has separate fields for the previous result and the last one.
    const auto closed = Column(popup.body, 12).Named("Closed").Fill();
    view->Go_Close = closed;
    Paragraph(closed, Key("RE_SEASON_OVER"));
    const auto last = PushButton(closed, "Btn_Yellow2").Named("LastResult").Size(300, 100);
    view->BTN_LastResult = view->Bind(last);
    const auto lastText = Column(last, 0);
    Label(lastText, Key("RE_LAST_RESULT"), CAPTION.Sized(26));
    view->TMP_LastSeason = Label(lastText, "", CAPTION.Sized(22));
    view->GO_LastResultReddot = Badge(last);

    const auto row = Row(popup.body, 24);
    view->BTN_Share = view->Bind(IconButton(row, "Icon/Share", "Btn_Blue").Named("Share"));
    view->BTN_Info = view->Bind(IconButton(row, "Icon/Quest", "Btn_Cream").Named("Info"));
    return view->gameObject;
}

Ref<GameObject> BuildEntry(Ref<Transform> parent) {
    const auto [popup, view] = Screen<RealEventEntryView>(parent, "RealEventEntryView", "RE_ENTRY_TITLE");
    view->BTN_Close = Close(popup, *view);
    Paragraph(popup.body, Key("RE_ENTRY_DESC"));
    // The field itself goes to the view, which can read the typed address from it.
    view->_emailField = TextField(popup.body, Key("RE_ENTRY_FIELD")).Named("Email").Width(520);
    const auto row = Row(popup.body, 20);
    view->BTN_Icon = view->Bind(TextButton(row, Key("RE_ENTRY_APP"), "Btn_Blue2").Named("App").Width(240));
    const auto submit = TextButton(row, Key("RE_ENTRY_SUBMIT"), "Btn_Green2").Named("Submit").Width(240);
    view->BTN_Submit = view->Bind(submit);
    // Submit is built green, the active look; the grey sprite is for the state in which it cannot
    // be used.
    view->Sprite_Active_Claim = NamedSprite("Btn_Green2");
    view->Sprite_InActive_Claim = NamedSprite("Btn_Gray2");
    view->BTN_Info = view->Bind(IconButton(popup.body, "Icon/Quest", "Btn_Cream").Named("Info"));
    return view->gameObject;
}

// A notice with a text, an OK button and, if asked, a countdown.
Resources::TemplateBuilder Notice(std::string name, std::string_view title, std::string_view text, bool timed) {
    // The builder may run long after this call, so it captures by value. That copies the name, but
    // of title and text only the string views: their characters have to outlive the builder, as
    // the literals passed below do. The name is passed on as a copy and not moved, so the builder
    // can run more than once.
    return [=](Ref<Transform> parent) {
        const auto [popup, view] = Screen<RealEventNoticeView>(parent, name, title);
        view->BTN_Close = Close(popup, *view);
        Showpiece(popup.body, "Icon/Gift", 180, GOLD);
        Paragraph(popup.body, Key(text));
        // Without a countdown TMP_Timer stays unset, so code that uses it has to allow for a
        // notice that has none.
        if (timed) view->TMP_Timer = Label(popup.body, "", HEADING.Sized(40).In(BOOTH)).Named("Timer");
        // Two buttons can dismiss a notice, the frame's cross and this one, and the view knows
        // them as separate fields.
        view->BTN_Close2 = view->Bind(TextButton(popup.body, Key("OK")).Named("Ok").Width(260));
        return view->gameObject;
    };
}

Ref<GameObject> BuildResultNotice(Ref<Transform> parent) {
    const auto [popup, view] = Screen<RealEventResultNoticeView>(parent, "RealEventResultNoticeView", "RE_TITLE");
    // This view keeps no field for its close button, so the returned button is dropped and the
    // listener below calls the view's Close directly. The capture `view = view` makes a copy of
    // the structured binding for the lambda to hold.
    Close(popup, *view);
    popup.close->onClick.Add(view, [view = view] { view->Close(); });
    view->TMP_Season = SeasonLabel(popup.body);
    view->TMP_Message = Paragraph(popup.body, "");
    const auto result = PushButton(popup.body, "Btn_Yellow2").Named("Result").Width(300);
    view->BTN_Result = view->Bind(result);
    // The result button's caption starts empty and is handed to the view, as it names a season.
    view->TMP_SeasonButton = Label(result, "", CAPTION.Sized(28));
    return view->gameObject;
}

Ref<GameObject> BuildSuccess(Ref<Transform> parent) {
    const auto [popup, view] =
        Screen<RealEventResultSuccessView>(parent, "RealEventResultSuccessView", "RE_SUCCESS_TITLE");
    // The success screen has the same two rings of lights as the main screen; the fail screen goes
    // without them.
    view->CG_Lights = Lights(popup);
    view->BTN_Close = Close(popup, *view);
    view->TMP_Season = SeasonLabel(popup.body);
    Showpiece(popup.body, "Icon/Gift", 220, GOLD);
    // The two texts are separate objects, so the view can switch between them, while the season
    // label above and the buttons below serve both.
    view->GO_Contents = Paragraph(popup.body, Key("RE_SUCCESS_DESC")).Named("Contents");
    view->GO_LastContents = Paragraph(popup.body, Key("RE_SUCCESS_DESC")).Named("LastContents");
    const auto row = Row(popup.body, 20);
    view->BTN_Claim = view->Bind(TextButton(row, Key("RE_SUCCESS_CLAIM"), "Btn_Green2").Named("Claim").Width(320));
    view->BTN_Info = view->Bind(IconButton(row, "Icon/Quest", "Btn_Cream").Named("Info"));
    return view->gameObject;
}

Ref<GameObject> BuildFail(Ref<Transform> parent) {
    const auto [popup, view] = Screen<RealEventResultFailView>(parent, "RealEventResultFailView", "RE_FAIL_TITLE");
    view->BTN_Close = Close(popup, *view);
    // Two alternative columns again, each with a season label of its own. Only the second has an
    // OK button; in the first, the frame's close button is the way out.
    const auto contents = Column(popup.body, 14).Named("Contents").Fill();
    view->GO_Contents = contents;
    view->TMP_Season = SeasonLabel(contents);
    Paragraph(contents, Key("RE_FAIL_DESC"));
    const auto last = Column(popup.body, 14).Named("LastContents").Fill();
    view->GO_LastContents = last;
    view->TMP_LastSeason = SeasonLabel(last);
    Paragraph(last, Key("RE_FAIL_LAST_DESC"));
    view->BTN_Last_Close = view->Bind(TextButton(last, Key("OK")).Named("LastOk").Width(260));
    return view->gameObject;
}

// The season that the draw server is asked to present. The game's own id for it is one lower, so
// OpenSeason waits for an id of 1.
constexpr int SHOWN_SEASON = 2;

// The season's own screen, which opens by itself in the draw's second season, with the quest filled by `sales`.
Ref<RealEventMainView> OpenSeason(GalleryRun& run, int sales) {
    // Looks through the main views for one that is on show and gives an empty reference if there
    // is none, so the same search serves as the wait's condition and as the result.
    const auto shown = [] {
        for (const Ref<RealEventMainView>& view : FindObjectsOfType<RealEventMainView>())
            if (view->IsShown()) return view;
        return Ref<RealEventMainView>();
    };
    run.RunUntil([&] { return RealEventManager::CurrentSeasonId() == SHOWN_SEASON - 1 && shown(); });
    // The sales are reported only once the screen is up, and the run that follows gives the gauge
    // time to take them in.
    RealEventQuestTrigger::EventOccurred(ERealEventQuestConditionType::RE_QCN_SELL_1, sales);
    run.RunFor(1);
    // The callers use the result without a check, so the screen must still be open at this point.
    return shown();
}

// A further screen of the event, over the game once the season's screen has been closed.
void ShowScreen(GalleryRun& run, const char* path) {
    // The season's screen is opened first, even with no sales, and closed through its own button,
    // so the further screen comes up in a game that has already entered the season.
    OpenSeason(run, 0)->BTN_Close->onClick.Raise();
    run.RunFor(0.5f);
    const Ref<GameObject> screen = Template(path).Build();
    // Keeps the screen alive if the game loads another scene.
    DontDestroyOnLoad(screen);
    screen->SetActive(true);
    // Refresh fills in the texts that the builders leave empty, on screens whose view is a
    // RealEventView.
    if (const Ref<RealEventView> view = screen->GetComponent<RealEventView>()) view->Refresh();
}

void AddGalleryEntries() {
    // Every entry of this event starts from the same save and the same draw server season, which
    // OpenSeason's wait relies on.
    const auto add = [](std::string name, std::function<void(GalleryRun&)> arrange) {
        Gallery::AddView(std::move(name), std::move(arrange)).InGame(saves::AllBuilt()).AgainstDrawServer(SHOWN_SEASON);
    };
    // Reports half of the configured number of sales, rounded down: a setting of 25 would give 12.
    // The next entry reports the full number and then presses the claim button, which leads on to
    // the entry screen. The setting is read when the picture is made, not at registration.
    add("events/real_event_main", [](GalleryRun& run) { OpenSeason(run, RemoteConfigHelper::GetToInt("RB_TC") / 2); });
    add("events/real_event_entry",
        [](GalleryRun& run) { OpenSeason(run, RemoteConfigHelper::GetToInt("RB_TC"))->BTN_Claim->onClick.Raise(); });
    const std::pair<const char*, const char*> screens[] = {
        {"events/real_event_entered", RealEventEntryComplete::PATH},
        {"events/real_event_waiting", RealEventPaths::RESULT_WAITING},
        {"events/real_event_notice", RealEventPaths::RESULT_NOTICE},
        {"events/real_event_success", RealEventPaths::RESULT_SUCCESS},
        {"events/real_event_fail", RealEventPaths::RESULT_FAIL},
        {"events/real_event_info", RealEventPaths::MAIN_INFO},
    };
    // The path is copied into the lambda, because the table is a local that is gone by the time
    // the entries run.
    for (const auto& [name, path] : screens) add(name, [path = path](GalleryRun& run) { ShowScreen(run, path); });
}

}  // namespace

// Puts a builder behind each path of the event. ShowScreen builds its screens by these same paths,
// so a path in its table needs a template here. Five of the screens share the Notice builder and
// differ only in their texts and in whether they have a countdown.
void RegisterRealEventViews() {
    AddGalleryEntries();
    namespace Paths = RealEventPaths;
    Resources::AddTemplate(RealEventManager::BUTTON_PATH, BuildButton);
    Resources::AddTemplate(RealEventMain::PATH, BuildMain);
    Resources::AddTemplate(Paths::ENTRY, BuildEntry);
    Resources::AddTemplate(RealEventEntryComplete::PATH,
                           Notice("RealEventEntryCompleteView", "RE_ENTERED_TITLE", "RE_ENTERED_DESC", true));
    Resources::AddTemplate(Paths::ENTRY_INFO,
                           Notice("RealEventEntryInfoView", "RE_INFO_TITLE", "RE_ENTRY_INFO_DESC", false));
    Resources::AddTemplate(Paths::MAIN_INFO, Notice("RealEventMainInfoView", "RE_INFO_TITLE", "RE_INFO_DESC", false));
    Resources::AddTemplate(Paths::RESULT_SUCCESS_INFO,
                           Notice("RealEventResultSuccessInfoView", "RE_INFO_TITLE", "RE_SUCCESS_INFO_DESC", false));
    Resources::AddTemplate(Paths::RESULT_WAITING,
                           Notice("RealEventResultWaitingView", "RE_WAITING_TITLE", "RE_WAITING_DESC", true));
    Resources::AddTemplate(Paths::RESULT_NOTICE, BuildResultNotice);
    Resources::AddTemplate(Paths::RESULT_SUCCESS, BuildSuccess);
    Resources::AddTemplate(Paths::RESULT_FAIL, BuildFail);
}
