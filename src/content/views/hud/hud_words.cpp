/*
 * Builds the widgets that the HUD's views have in common: framed popups, side buttons, price
 * buttons, a burst of stars and a lit picture. The button helpers make the engine objects, add a
 * view component to them and hand it the pieces as fields, so that it can change the text, icon or
 * face later. HostedFrame also registers its popup with the HUD's PopupView, which from then on
 * knows it by its kind.
 */
#include "content/views/hud/hud_parts.h"
#include "engine/ui/particle_graphic.h"
#include "ui/hud/ads/ad_widgets.h"
#include "ui/hud/popups/beside_the_player.h"

using namespace ui;

Popup HostedFrame(const HudLayers& hud, EPopupView kind, const Words& title, Color band, PopupOptions options) {
    const Popup popup = PopupFrame(hud.popups, EnumName(kind), title, band, options);
    popup.window.Add<BesideThePlayer>();
    PopupView& host = hud.manager->Popups();
    // The host is given the close button only when there is one and it is to come later; otherwise
    // it gets an empty Ref.
    host.Register(kind, popup.root,
                  options.hasClose && options.closeComesLater ? Ref<GameObject>(popup.close) : Ref<GameObject>());
    // Closing goes through the host by kind, not by hiding the root, so the host takes part in it.
    // The kind is copied because the parameter is gone by the time of the press.
    if (options.hasClose) popup.close->onClick.Add(host, [&host, kind] { host.Close(kind); });
    return popup;
}

Widget<HudButton> SideButton(Parent column, std::string name, std::string_view icon, std::string_view sprite,
                             bool showsTime) {
    // The time plate takes 16 more in height, 120 against 104, as the button itself is pinned to
    // the top and the plate to the foot.
    const auto view = Make<HudButton>(column, std::move(name)).Size(108, showsTime ? 120 : 104).Hidden();
    const auto button = IconButton(view, icon, sprite).Pin(Align::Top);
    view->button = button;
    button->onClick.Add(view.operator->(), &HudButton::OnPress);
    view->reddot = Badge(button).Hidden();
    view->particle = Sparks(view, 110);
    if (showsTime) view->timeText = TimePlate(view, "00m 00s");
    return view;
}

Ref<TextLabel> TimePlate(Parent icon, const Words& time) {
    const auto plate = Plate(icon, INK, 15).Size(108, 30).Pin(Align::Bottom, 0, 4);
    return Label(plate, time, CAPTION.Sized(21)).Named("Time").Stretch({5, 0});
}

Widget<CurrencyButtonView> CurrencyButton(Parent parent, ECurrencyType currency, int price) {
    const Captioned<Button> parts = PriceButton(parent, "JewelUI", "");
    const Ref<CurrencyButtonView> view = parts.root.Add<CurrencyButtonView>(currency, price);
    view->button = parts.root;
    view->background = FaceOf(parts.root);
    view->icon = parts.icon;
    view->valueText = parts.text;
    return {parts.root, view};
}

Widget<Button> AdButton(Parent parent, std::string_view textKey, bool useJewel) {
    const Captioned<Button> parts = PriceButton(parent, "Ad", "", "Btn_Blue2");
    const Ref<ADButtonView> view = parts.root.Add<ADButtonView>();
    view->useJewel = useJewel;
    // These keys give the view both looks, the ad's and the jewel's. The button is made with the
    // ad's blue face, so it matches the first of them from the start.
    view->adButtonImageKey = SpriteId::Btn_Blue2;
    view->ticketButtonImageKey = SpriteId::Btn_Yellow2;
    view->ticketIconImageKey = SpriteId::JewelUI;
    view->buttonImage = FaceOf(parts.root);
    view->iconImage = parts.icon;
    view->text = parts.text;
    view->textLocalKey = textKey;
    return parts.root.Named("Ad");
}

Ref<ParticleSystem> Sparks(Parent parent, float reach) {
    const auto sparks = Make<ParticleSystem>(parent, "Sparks").At(0, 0);
    ParticleSettings& settings = sparks->settings;
    settings.playOnAwake = false;
    settings.bursts = {{.time = 0.3f, .count = 18}};
    settings.spread = ParticleSpread::Screen;
    settings.coneAngle = 180;
    settings.lifetime = {0.6f, 0.9f};
    // Speed and size grow with the reach: a side button's 110 gives speeds of 165 to 330 and sizes
    // of 13.2 to 26.4. The drag has to go with them, since without it the fastest star could fly
    // 330 * 0.9 = 297, far past the reach.
    settings.speed = {reach * 1.5f, reach * 3};
    settings.drag = 2.5f;
    settings.size = {reach * 0.12f, reach * 0.24f};
    settings.spin = {-180, 180};
    settings.sprite = NamedSprite("Icon/Sparkle");
    sparks.Add<ParticleGraphic>()->particles = sparks;
    return sparks;
}

Widget<Image> Showpiece(Parent parent, std::string_view sprite, float size, Color light) {
    const auto stand = Box(parent, "Showpiece").Size(size, size);
    // The light is 1.4 times the picture, so 220 gives 308, but the stand keeps the picture's size
    // and the row grows no wider. It is made before the icon so that it lies behind it.
    Rays(stand, size * 1.4f, light).At(0, 0);
    return Icon(stand, sprite, size).At(0, 0);
}
