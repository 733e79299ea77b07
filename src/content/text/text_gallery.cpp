/*
 * Sets up sample pages that show how text renders, and registers them as gallery entries under
 * text/. Sheet stacks rows of samples on one page, and its methods return the new label or row so
 * that a scene can add the setting it is about. Scripts, styles and picture numbers use it; the
 * in-world scene places labels before a camera of its own, and the mails are built from the ui
 * kit. Registration also lists the wordiest views of the gallery for showing in every language.
 */
#include "content/text/text_gallery.h"

#include "app/social/customer_service.h"
#include "content/gallery.h"
#include "content/kit/palette.h"
#include "content/kit/ui.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "ui/kit/image_text/print_image_text.h"
#include "ui/kit/locale/font_data.h"

namespace {

using enum SystemLanguage;

constexpr float ROW_WIDTH = 680;

// A column of samples on a cream page.
class Sheet {
public:
    Sheet() {
        const auto canvas = GameObject::Create<RectTransform>("Sheet");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        const auto page = GameObject::Create<RectTransform>("Page", canvas->transform);
        RectOf(page)->Stretch();
        page->AddComponent<Image>()->color = palette::CREAM;
        page->AddComponent<ColumnLayout>()->SetSpacing(10);
        _page = page->transform;
    }

    Ref<GameObject> Row(float height, Color color = palette::WHITE) {
        const auto row = GameObject::Create<RectTransform>("Row", _page);
        RectOf(row)->SetSize({ROW_WIDTH, height});
        row->AddComponent<Image>()->color = color;
        return row;
    }

    Ref<TextLabel> Sample(std::string_view text, float size, float height, Color background = palette::WHITE) {
        // The label goes on a child, as the row itself already carries the background image.
        const auto label =
            GameObject::Create<RectTransform>("Sample", Row(height, background)->transform)->AddComponent<TextLabel>();
        label->GetRect()->Stretch({12, 2});
        label->SetText(text);
        label->SetFontSize(size);
        label->color = palette::INK;
        return label;
    }

    Ref<TextLabel> Outlined(std::string_view text, float size, float height) {
        const Ref<TextLabel> label = Sample(text, size, height, palette::SKY);
        // Set after Sample, which makes each label INK.
        label->color = palette::WHITE;
        label->SetOutline(palette::NAVY);
        return label;
    }

private:
    Ref<Transform> _page;
};

// Must match the paths that image_text.cpp registers: theme 1 and digit 4 give
// Varnholt/ImageText/Theme01/4. The zero is fixed text, so themes stop at 9.
SpritePtr DigitSprite(int theme, int digit) {
    return Resources::Load<Sprite>(Format("Varnholt/ImageText/Theme0{0}/{1}", theme, digit));
}

void ShowScripts(GalleryRun&) {
    // The Japanese and both Chinese samples end in the same two characters, whose shapes differ by
    // region, so a font of the wrong language shows. Japanese, Chinese and Thai put few or no
    // spaces between words, which tests line breaks; Arabic mixes digits and brackets into text
    // that runs from right to left. The last sample has emoji joined from several code points,
    // such as a skin tone or a flag.
    const std::pair<SystemLanguage, const char*> samples[] = {
        {English, "Welcome to Patchora! Café, Straße, açúcar, ğüşİ, mañana: 1,234.50"},
        {Russian, "Добро пожаловать! Постройте стол и откройте новый ресторан."},
        {Korean, "어서 오세요! 테이블을 만들고 계산원 2명을 고용한 다음 새로운 매장을 열어 보세요."},
        {Japanese, "いらっしゃいませ！テーブルを作り、レジ係を雇って、新しいお店を開きましょう。直骨"},
        {ChineseSimplified, "欢迎光临！建造餐桌，雇用收银员，然后开一家新餐厅，让更多顾客享用美食。直骨"},
        {ChineseTraditional, "歡迎光臨！建造餐桌，僱用收銀員，然後開一家新餐廳，讓更多顧客享用美食。直骨"},
        {Thai, "ยินดีต้อนรับ! สร้างโต๊ะจ้างพนักงานเก็บเงินแล้วเปิดร้านอาหารแห่งใหม่ที่ใหญ่กว่าเดิม"},
        {Arabic, "مرحبًا بك في Patchora! ابنِ 12 طاولة (أو أكثر)، ووظّف أمين صندوق، ثم افتح مطعمًا جديدًا."},
        {English, "🍔🍟🥤🍩 👩‍🍳 👍🏽 ❤️ ⭐ 🇰🇷 ★ → ×"},
    };
    Sheet sheet;
    for (const auto& [language, text] : samples)
        sheet.Sample(text, 32, 100)->SetFont(FontManagerSettings::Instance()->LoadFontData(language)->fontAsset);
    // No font is set here, so one label with its default font has to cope with seven scripts and
    // an emoji.
    sheet.Outlined("Shop 상점 ショップ Магазин\nร้านค้า متجر 商店 🛒", 48, 200);
}

void ShowStyles(GalleryRun&) {
    constexpr const char* LONG_TEXT =
        "Your restaurants keep earning while you are away, so come back and collect the money.";
    Sheet sheet;
    sheet.Sample("Speed <color=#059800>+20%</color> <b>bold</b> <u>underlined</u> <s>$4.99</s>", 32, 60);
    sheet.Sample("3<size=16>min</size>  15<size=70%>DAY</size>  season <size=55>7", 36, 80);
    // The tags count from 0 into the list set below: a 4 in the first look, then a 2 in the
    // second.
    sheet.Sample("Sprites <sprite=0><sprite=1> and a <link=\"a\"><color=#3D8BF0><u>link</u></color></link>", 36, 60)
        ->SetInlineSprites({DigitSprite(1, 4), DigitSprite(2, 2)});
    // A bare less-than sign, an unknown colour, a size without a value and a closing tag that
    // nothing opened.
    sheet.Sample("Malformed: 1 < 2 <color=nope> <size> </b>", 28, 60);
    // At size 32 the text is too long for these rows: this label has to cut it, the next to shrink
    // it.
    sheet.Sample(LONG_TEXT, 32, 50)->SetEllipsis(true);
    sheet.Sample(LONG_TEXT, 32, 64)->SetAutoSize(12, 60);
    sheet.Sample("Top left", 28, 70)->SetAlignment(Align::TopLeft);
    sheet.Sample("Bottom right", 28, 70)->SetAlignment(Align::BottomRight);
    sheet.Sample("Small print at 14 stays readable: 0123456789 작은 글씨", 14, 30);
    sheet.Outlined("Outlined at 18: 1.23K / 100 직원 고용", 18, 40);
    sheet.Outlined("Level up! <s>12</s> <color=#FFD83D>1.99M</color>", 56, 100)->SetShadow(palette::NAVY, {0, -0.07f});
    sheet.Outlined("A&4가", 200, 280);
}

void ShowInWorld(GalleryRun&) {
    const auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->backgroundColor = palette::GRASS;
    camera->transform->SetEulerAngles({50, 0, 0});
    // Set after the angles, because Forward depends on them. Moving 20 back along it keeps the
    // origin in the middle of the view.
    camera->transform->SetPosition(camera->transform->Forward() * -20.0f);

    const auto place = [](const char* text, float size, float z, Vec3 angles) {
        const Ref<TextLabel> label = TextLabel::CreateInWorld("Sample", {}, {520, 200});
        label->transform->SetPosition({0, 0, z});
        label->transform->SetEulerAngles(angles);
        label->SetText(text);
        label->SetFontSize(size);
        label->SetOutline(palette::INK);
    };
    // The same pitch as the camera's, so the label is seen square on; a pitch of 90 lays the later
    // ones flat.
    place("Facing the camera", 40, 4, {50, 0, 0});
    place("Standing 간판", 60, 1.5f, {0, 30, 0});
    place("1.5K", 160, -1.5f, {90, 0, 0});
    place("On the floor", 36, -4, {90, 45, 0});
}

void ShowPictureNumbers(GalleryRun& run) {
    Sheet sheet;
    const auto addPrinter = [&](ImageTextTheme theme) {
        const auto printer = sheet.Row(170)->AddComponent<PrintImageText>();
        printer->theme = theme;
        printer->usingImageTextSettingFontSize = printer->needComma = printer->needSign = true;
        printer->spacing = -10;
        // Lets a frame pass once the fields are set, so the printer has run with them before it
        // prints.
        run.RunFor(GalleryRun::FRAME);
        return printer;
    };
    // With the sign and commas switched on, the two numbers need Plus, Comma, Minus and Period
    // between them.
    for (const ImageTextTheme theme : {ImageTextTheme::Theme01, ImageTextTheme::Theme02, ImageTextTheme::Theme03}) {
        addPrinter(theme)->PrintText(1'234'567);
        addPrinter(theme)->PrintText(-98.05f);
    }

    const Ref<GameObject> row = sheet.Row(120);
    row->AddComponent<RowLayout>();
    const auto fixed = row->AddComponent<PrintImageTextWithFixedImageComponents>();
    // Four images for the three digits of 305, so the sample covers a spare one too.
    for (int i = 0; i < 4; ++i) {
        fixed->printImages.push_back(GameObject::Create<RectTransform>("Digit", row->transform)->AddComponent<Image>());
        fixed->printImages.back()->preserveAspect = true;
    }
    fixed->PrintWithFixedImageComponent(305);
}

// A support mail as the player's mail program shows it, from its subject to the end of the texts that the game writes.
void ShowMail(ECustomerServiceMessageType type) {
    using namespace ui;
    namespace DB = CustomerServiceMessageDB;
    constexpr float MAIL_WIDTH = 660;
    const auto screen = ScreenCanvas(Ref<Transform>(), "Mail");
    const auto page = Column(Plate(screen, palette::WHITE, 0).Stretch(), 14).Stretch({30, 40}).Pivot(Align::Top);
    Paragraph(page, DB::GetTitle(type), HEADING.To(Align::Left)).Width(MAIL_WIDTH);
    Divider(page);
    std::string body = DB::GetBody(type);
    // A blank line sets the guide apart; the other mails end with their body.
    if (type == ECustomerServiceMessageType::Refund) body += "\n\n" + DB::GetReceiptCheckGuide();
    Paragraph(page, body, NOTE.In(palette::INK).To(Align::TopLeft)).Width(MAIL_WIDTH);
    Spacer(page);
}

// The views with the most text, which a contact sheet for each language shows side by side.
const std::vector<std::string> WORDY_VIEWS = {
    "hud/settings",
    "hud/offline",
    "hud/new_ability",
    "hud/notice",
    "hud/tickets",
    "hud/tokens",
    "hud/currency_reform",
    "hud/consent",
    "hud/public_web_data",
    "hud/jewel_guide",
    "hud/skin_unlock",
    "hud/speed_ad",
    "boosts/ride_trial",
    "shop/vip",
    "shop/store_FreeGifts",
    "shop/store_SuperManagement",
    "shop/store_Gems",
    "shop/store_Extras",
    "shop/rolling_offer_start",
    "shop/offer_PREMIUM",
    "shop/offer_STARTERPACK_TIMEDEAL",
    "staff/information",
    "staff/card_legend",
    "staff/draw_store",
    "events/sales_ready",
    "events/sales_started",
    "events/real_event_info",
    "events/delivery_intro",
    "progression/track_popup",
    "progression/event_popup",
    "social/follow",
    "social/invite",
    "social/refund_help",
    "notices/update",
    "notices/tracking",
    "text/mail_general",
    "text/mail_refund",
    "text/mail_account",
};

}  // namespace

void RegisterTextGallery() {
    constexpr float SETTLE_SECONDS = 0.1f;
    Gallery::AddScene("text/scripts", ShowScripts).After(SETTLE_SECONDS);
    Gallery::AddScene("text/styles", ShowStyles).After(SETTLE_SECONDS);
    Gallery::AddScene("text/in_world", ShowInWorld).After(SETTLE_SECONDS);
    Gallery::AddScene("text/picture_numbers", ShowPictureNumbers).After(SETTLE_SECONDS);
    using enum ECustomerServiceMessageType;
    // The names make text/mail_general and so on, which WORDY_VIEWS repeats, so a renamed one must
    // change there too. Each lambda copies its type, as the loop's list does not outlive the call.
    for (const auto& [name, type] : {std::pair{"general", General}, {"refund", Refund}, {"account", Account}})
        Gallery::AddView(Format("text/mail_{0}", name), [type](GalleryRun&) { ShowMail(type); });
    Gallery::ShowInEveryLanguage(WORDY_VIEWS);
}
