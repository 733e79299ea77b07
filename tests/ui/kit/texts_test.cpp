/*
 * Tests the game's texts from the translation table to the drawn label: lookup, change of
 * language, choice of fonts, number and time formats, and digits printed as images. Most tests
 * launch the game on a pretended device language with the real table loaded, then change the
 * language or write a value and read the labels back. The helper tests at the end of the
 * formatting part skip that launch and so get the built-in marks. Relaunching within a test is how
 * remembered settings are checked.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "content/kit/ui.h"
#include "content/launch.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "features/events/reward_helper.h"
#include "framework/gameplay/text_helper.h"
#include "statics/locale.h"
#include "statics/locale_key.h"
#include "statics/store/data_base.h"
#include "support/engine/engine_test.h"
#include "ui/hud/timer_text.h"
#include "ui/kit/image_text/print_image_text.h"
#include "ui/kit/integer_text.h"
#include "ui/kit/locale/font_change_listener.h"
#include "ui/kit/locale/font_manager.h"
#include "ui/kit/locale/language_dropdown_font_applicator.h"
#include "ui/kit/locale/locale_helper.h"
#include "ui/kit/locale/locale_info.h"

namespace {

using namespace Common::Helper;
using enum SystemLanguage;

// The shipped texts and fonts, and an empty canvas.
class TextsTest : public EngineTest {
protected:
    TextsTest() { LaunchOn(English); }

    void LaunchOn(SystemLanguage deviceLanguage) {
        // The running game is ended first, so this can be called again in the middle of a test to
        // act as a later start on another device language.
        runtime->Quit();
        Restart();
        LaunchOptions options{.desktop = DesktopSettings::Sealed(), .openFirstScene = false};
        options.desktop.deviceFacts->language = deviceLanguage;
        LaunchGame(*runtime, options);
        // A missing table makes value() throw, which fails the test at once instead of letting it
        // run without texts.
        Statics::DataBase::Parse<Statics::Locale>(Resources::LoadText("text/statics/Locale_1").value());
        // Made anew on each launch; labels placed before a relaunch must not be used after it.
        canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    }

    template <class T = TextLabel>
    Ref<T> Place() {
        return GameObject::Create<RectTransform>("Text", canvas->transform)->AddComponent<T>();
    }

    Ref<TextLabel> PlaceWithListener() {
        const Ref<TextLabel> label = Place();
        label->gameObject->AddComponent<FontChangeListener>()->label = label;
        return label;
    }

    Ref<Canvas> canvas;
};

TEST_F(TextsTest, EveryKnownKeyHasATextThatTheFontsCanDraw) {
    for (const std::string_view key : Statics::LocaleKey::ALL)
        EXPECT_TRUE(Statics::DataBase::ContainsKey<Statics::Locale>(key)) << key;

    const Ref<TextLabel> label = Place();
    const auto settings = FontManagerSettings::Instance();
    for (const auto& [language, code] : settings->supportedLanguageInfos) {
        // The font is set once per language and must then cover each row's text in that language.
        label->SetFont(settings->LoadFontData(language)->fontAsset);
        EXPECT_TRUE(Statics::DataBase::ContainsKey<Statics::Locale>("LANGUAGE_" + code));
        for (const auto* row : Statics::DataBase::GetValues<Statics::Locale>(Statics::TYPE_BY::KEY)) {
            label->SetText(row->TextIn(language));
            // Fails when the text is empty or when the font lacks a glyph for it; the message
            // names the row and the language.
            EXPECT_FALSE(label->Text().empty() || label->LacksGlyphs()) << row->key << " in " << code;
        }
    }
}

// A countdown's marks and a reward's length follow the language, and a change of language at once.
TEST_F(TextsTest, TimesAndLengthsAreWrittenInThePlayersLanguage) {
    // The first function takes seconds, 299 = 4 * 60 + 59, and the second minutes, 3060 = 2 * 1440
    // + 3 * 60. The speed buff counts minutes and NoAds counts days, with 1 and 3 to cover
    // singular and plural.
    const struct {
        SystemLanguage language;
        std::string_view countdown, days, minutes, oneDay, threeDays;
    } cases[] = {
        {English, "04m 59s", "2d 03h 00m", "3 min", "1 day", "3 days"},
        {Korean, "04분 59초", "2일 03시간 00분", "3분", "1일", "3일"},
        {German, "04min 59s", "2T 03h 00min", "3 Min.", "1 Tag", "3 Tage"},
        {Russian, "04мин 59с", "2д 03ч 00мин", "3 мин", "1 дн.", "3 дн."},
    };
    for (const auto& [language, countdown, days, minutes, oneDay, threeDays] : cases) {
        // No frame passes between the change and the checks, so the new language has to apply at
        // once.
        App::SetLanguage(language);
        EXPECT_EQ(std::string_view(RefreshTimerSecondsUIText(299)), countdown);
        EXPECT_EQ(std::string_view(RefreshTimerDayUIText(3060)), days);
        EXPECT_EQ(RewardHelper::GetRewardDesc(ERewardType::PlayerSpeedBuff, 3), minutes);
        EXPECT_EQ(RewardHelper::GetRewardDesc(ERewardType::NoAds, 1), oneDay);
        EXPECT_EQ(RewardHelper::GetRewardDesc(ERewardType::NoAds, 3), threeDays);
    }
}

TEST_F(TextsTest, LookUpFillsArgumentsAndFallsBack) {
    // The English text uses the second argument before the first, so arguments are placed by
    // number and not by order of appearance.
    EXPECT_EQ(Statics::ExtensionMethod::Locale("NEW_STAGE", "Sunny Bun", 7), "Reach star level 7\nat Sunny Bun");
    // A language passed in wins over the current one, which is English here.
    EXPECT_EQ(GetLanguageLocale("WAITING_IN", Korean, "A"), "A에서 기다리는 중");
    EXPECT_EQ(GetLanguageLocale("WAITING_IN", "A"), "Waiting at A");
    EXPECT_EQ(GetLanguageLocale("Tap_Close", Czech), "Tap_Close");
    EXPECT_EQ(Statics::ExtensionMethod::Locale(""), "");
    // An unknown key comes back as its own text and is logged, so the gap is visible on screen as
    // well as in the log.
    EXPECT_EQ(Statics::ExtensionMethod::Locale("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(log.Count("Not Found : NO_SUCH_KEY"), 1);
}

TEST_F(TextsTest, ALanguageChangeFollowsTheLatestKeyAndSparesDirectWrites) {
    // The labels cover five cases: a key replaced by a later one, a text written directly over a
    // key, a key set through the component, a key marked to be left alone, and a label destroyed
    // before the change.
    const auto rekeyed = PlaceWithListener(), price = Place(), placed = Place(), marked = Place(), gone = Place();
    for (const auto& label : {rekeyed, price, gone}) LocaleHelper::Localize(label, "Free");
    LocaleHelper::Localize(rekeyed, "EMPLOYMENT", 5);
    price->SetText("120");
    for (const auto& [label, key] : {std::pair(placed, "Shop"), std::pair(marked, "__NOP__")}) {
        const auto info = label->gameObject->AddComponent<LocaleInfo>();
        info->label = label;
        info->localeKey = key;
    }
    Destroy(gone->gameObject);
    // The step lets the destruction take effect, so the language change meets a label that is
    // really gone.
    Step();
    std::vector<std::string> heard;
    // The listener reads a label while it is being called, so the Korean word it hears shows that
    // texts are rewritten before listeners run.
    FontManager::Instance().RegisteListener({canvas, [&] { heard.push_back(placed->Text()); }});

    FontManager::Instance().ChangeLanguage(Korean);
    // Choosing the current language again must do nothing; otherwise the listener would be heard
    // twice.
    FontManager::Instance().ChangeLanguage(Korean);

    EXPECT_EQ(rekeyed->Text(), "5명 고용");
    // Just rekeyed has a listener that swaps its font. The label placed without one gets the
    // Korean text too, but keeps a font that cannot draw it.
    EXPECT_FALSE(TMPSquareExist(rekeyed));
    EXPECT_TRUE(TMPSquareExist(placed));
    EXPECT_EQ(price->Text(), "120");
    EXPECT_EQ(marked->Text(), "");
    EXPECT_THAT(heard, testing::ElementsAre("상점"));
}

TEST_F(TextsTest, TheFirstOfferedDeviceLanguageIsKept) {
    // Czech is not among the languages on offer, so the game starts in English. That fallback does
    // not count as a choice: it neither marks the language as changed nor stops Korean from being
    // taken on the next launch.
    LaunchOn(Czech);
    EXPECT_EQ(FontManager::Instance().CurrentLanguage(), English);
    EXPECT_FALSE(App::IsChangedLanguage());
    FontManager::Instance().ChangeLanguage(Czech);
    EXPECT_EQ(log.TakeErrors("[FontManager.ChangeLanguage]"), 1);

    LaunchOn(Korean);
    EXPECT_EQ(FontManager::Instance().CurrentLanguage(), Korean);

    // The device now says English, yet the font is still the Korean one, because the language
    // taken on the previous launch was remembered.
    LaunchOn(English);
    const Ref<TextLabel> label = PlaceWithListener();
    Step();
    EXPECT_EQ(label->Font()->name, "Korean");
}

TEST_F(TextsTest, ALanguageWithoutAFontFallsBackToEnglishAndItsFont) {
    App::SetLanguage(Czech);
    // An assertion, because the next line would follow a null font.
    ASSERT_TRUE(FontManager::Instance().CurrentFontAsset());
    EXPECT_EQ(FontManager::Instance().CurrentFontAsset()->name, "English");
    EXPECT_EQ(App::Language(), English);
}

TEST_F(TextsTest, EachEntryOfTheLanguageListKeepsItsOwnFont) {
    canvas->gameObject->SetActive(false);
    const Ref<Dropdown> dropdown = ui::DropdownBox(canvas->transform);
    const auto applicator = dropdown->gameObject->AddComponent<LanguageDropdownFontApplicator>();
    canvas->gameObject->SetActive(true);
    // Options and language entries are matched by position, so both lists must keep the same
    // order.
    dropdown->SetOptions({"日本語", "Čeština", "English"});
    applicator->Init({{Japanese, "ja"}, {Czech, "cs"}, {English, "en"}});

    PointerEvent click;
    // The click is handed to both components by hand, the dropdown first, so that its popup exists
    // when the applicator handles the click.
    dropdown->OnPointerClick(click);
    applicator->OnPointerClick(click);
    Step(3);
    // Changing the language while the list is open must not repaint its entries. Czech has no font
    // of its own and shows the default one.
    FontManager::Instance().ChangeLanguage(Korean);

    std::vector<std::string> fonts;
    for (const auto& label : dropdown->popup->GetComponentsInChildren<TextLabel>())
        fonts.push_back(label->Font()->name);
    EXPECT_THAT(fonts, testing::ElementsAre("Japanese", "Default", "English"));
}

TEST_F(TextsTest, NumbersAreCutNotRounded) {
    const Ref<TextLabel> label = Place();
    // 999'999 must stay 999.99K, since rounding would show a full million the player does not
    // have. Negative counts are not shortened.
    const std::pair<int64_t, const char*> counts[] = {{0, "0"},
                                                      {999, "999"},
                                                      {1000, "1K"},
                                                      {1010, "1K"},
                                                      {1234, "1.23K"},
                                                      {12345, "12.34K"},
                                                      {999'999, "999.99K"},
                                                      {1'000'000, "1M"},
                                                      {1'999'999, "1.99M"},
                                                      {1'000'000'000, "1B"},
                                                      {2'500'000'000, "2.5B"},
                                                      {-1500, "-1500"}};
    for (const auto& [count, text] : counts) {
        SetCountText(count, label);
        EXPECT_EQ(label->Text(), text);
        EXPECT_EQ(GetCountText(count, "+"), std::string("+") + text);
    }
    // When cutting leaves zero the minus sign goes too, so -0.004 gives "0" and not "-0".
    const std::pair<double, const char*> reals[] = {
        {0.999, "0.99"}, {-0.004, "0"}, {-0.5, "-0.5"}, {-1, "-1"}, {2.0625, "2.06"}};
    for (const auto& [real, text] : reals) EXPECT_EQ(TMP_IntegerText::GetText(real, "", "", 2), text);
    // The smallest 64-bit value has no positive counterpart, so code that negates it before
    // printing would overflow.
    TMP_IntegerText::SetText(label, INT64_MIN, "x", " / 100");
    EXPECT_EQ(label->Text(), "x-9223372036854775808 / 100");
    // An int8_t is a character type to the standard library; this checks that it is written as a
    // number.
    TMP_IntegerText::SetText(label, int8_t{-128});
    EXPECT_EQ(label->Text(), "-128");
}

// Without the texts, in the English marks.
class TextHelperTest : public EngineTest {};

TEST_F(TextHelperTest, CountdownsOrdinalsAndAbilities) {
    // Each row joins the results of three formats. 93784 is 1 day, 2 hours, 3 minutes and 4
    // seconds: the first two drop the seconds, the third drops days and hours. Negative time
    // counts as zero. The blank after "3m" in the middle result of the last row belongs to the
    // expected text.
    const std::pair<int, const char*> countdowns[] = {{-90000, "0s|0s|0s"},
                                                      {59, "59s|59s|59s"},
                                                      {307, "0d 0h 5m|5m 7s|5m 7s"},
                                                      {3600, "0d 1h 0m|1h 0m 0s|0m 0s"},
                                                      {93784, "1d 2h 3m|1d 2h 3m |3m 4s"}};
    for (const auto& [seconds, texts] : countdowns) {
        const TimeSpan span = TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(GetTimer(span) + "|" + GetTimerShowDigit(span) + "|" + GetTimerShowMinute(span), texts);
    }
    for (const char* ordinal : {"0th", "1st", "11th", "13th", "21st", "22nd", "23rd", "112th", "-1th"})
        EXPECT_EQ(GetNumberSuffix(std::stoi(ordinal)), ordinal);

    // The scale depends on the ability: 0.15 is multiplied by ten, 0.2 becomes a percentage and
    // 0.25 is shown as it is.
    EXPECT_EQ(GetOffsetSkinData(0.15f, ESkinAbilityType::PlayerSpeedUp), "+1.5");
    EXPECT_EQ(GetOffsetSkinData(0.2f, ESkinAbilityType::MachineSpeedUp), "+20%");
    EXPECT_EQ(GetOffsetSkinData(0.25f, ESkinAbilityType::SinglePriceUp), "+0.25");
    EXPECT_EQ(HexColor("nonsense", 0.5f), Color::WHITE);
}

// With shared pools, and with pools of its own.
class ImageTextTest : public TextsTest, public testing::WithParamInterface<bool> {
protected:
    ImageTextTest() {
        // The printer already exists here, as members are initialised before this body runs. The
        // settings still count because it does not get ready before the first Step.
        Resources::Load<ImageTextSetting>(ImageTextSetting::PATH)->setInnerObjectPool = GetParam();
        printer->theme = ImageTextTheme::Theme01;
        printer->usingImageTextSettingFontSize = true;
    }

    std::string Printed(auto value) {
        printer->PrintText(value);
        std::string text;
        for (const auto& cell : printer->GetComponentsInChildren<ImageTextModuleOnCanvas>())
            text += cell->imageText->GetSprite() ? "0123456789,.+-"[ToInt(cell->Character())] : '?';
        return text;
    }

    // Passing true counts inactive cells as well, so those waiting in a pool are included.
    static size_t CellCount() { return FindObjectsOfType<ImageTextModuleOnCanvas>(true).size(); }

    Ref<PrintImageText> printer = Place<PrintImageText>();
};

TEST_P(ImageTextTest, PrintsFromItsFirstFrameOn) {
    // Printing before the first frame is refused with an error and draws nothing.
    EXPECT_EQ(Printed(1), "");
    EXPECT_EQ(log.TakeErrors("no init complete"), 1);
    Step();

    // Without needSign the minus is dropped, not just the plus.
    EXPECT_EQ(Printed(-1234), "1234");
    printer->needComma = printer->needSign = true;
    EXPECT_EQ(Printed(0), "+0");
    // The magnitude 2147483648 does not fit an int32_t, so it has to be widened before the sign is
    // taken off.
    EXPECT_EQ(Printed(INT32_MIN), "-2,147,483,648");
    EXPECT_EQ(Printed(1234.5f), "+1,234.50");
    EXPECT_EQ(Printed(-0.125f), "-0.12");
    // Image numbers are rounded, unlike the count texts, and the carry here adds a digit and a
    // comma.
    EXPECT_EQ(Printed(999.999f), "+1,000.00");

    printer->theme = ImageTextTheme::Theme02;
    // After a change of theme a printer with its own pools draws nothing, while shared pools can
    // serve the new theme.
    EXPECT_EQ(Printed(7), GetParam() ? "" : "+7");
}

TEST_P(ImageTextTest, CellsAreReusedAndOutliveTheirPrinterOnlyWhenShared) {
    Step();
    Printed(1);
    const size_t cells = CellCount();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Printed(777777), "777777");
    // Six digits on screen need just one cell more than existed after printing a single digit, so
    // at least five were there already. Printing the same number again adds none.
    EXPECT_EQ(CellCount(), cells + 1);

    Destroy(printer->gameObject);
    Step(2);
    // Cells from the printer's own pools are destroyed with it; shared ones all stay for other
    // printers.
    EXPECT_EQ(CellCount(), GetParam() ? 0 : cells + 1);
}

INSTANTIATE_TEST_SUITE_P(Pools, ImageTextTest, testing::Bool());

TEST_F(TextsTest, FixedImagesTakeDigitsFromTheLeft) {
    const auto printer = Place<PrintImageTextWithFixedImageComponents>();
    printer->printImages = {Place<Image>(), Place<Image>(), Place<Image>()};
    const auto digit = [](int n) { return Resources::Load<Sprite>(Format("Varnholt/ImageText/Theme01/{0}", n)); };

    printer->PrintWithFixedImageComponent(1234);
    // 1234 does not fit three images. The third shows 9, where the number's own third digit is 3,
    // so the value is capped at 999 and not cut off.
    EXPECT_EQ(printer->printImages[2]->GetSprite(), digit(9));
    printer->PrintWithFixedImageComponent(30);
    EXPECT_EQ(printer->printImages[0]->GetSprite(), digit(3));
    EXPECT_EQ(printer->printImages[1]->GetSprite(), digit(0));
    // The third image was in use for the number before, so a shorter number has to hide what it
    // leaves over.
    EXPECT_FALSE(printer->printImages[2]->gameObject->ActiveSelf());
}

}  // namespace
