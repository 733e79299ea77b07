#include "content/world/ad_objects.h"

#include "content/kit/meshes.h"
#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/models/gadgets.h"
#include "content/models/items/currency.h"
#include "content/world/pad.h"
#include "content/world/player.h"
#include "content/world/station_parts.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_object_item.h"
#include "features/boosts/bright_data_area.h"
#include "features/boosts/money_boost_area.h"
#include "framework/gameplay/pool_kinds.h"
#include "game/session/wallet_set.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/player/effects/particle_balloon.h"

namespace {

using namespace palette;

constexpr float MARKER_HEIGHT = 1.15f, TRIGGER_SIZE = 1.3f, DISC_RADIUS = 0.85f;
// The amount's line: the icon, the text and, where the offer says what it gives, that. The tag lies round them all.
constexpr float LINE_Y = -0.1f;
constexpr Vec2 TAG_MIDDLE{-0.1f, LINE_Y}, TAG_SIZE{1.95f, 0.78f};
constexpr Vec2 ICON{-0.56f, LINE_Y}, TEXT{0.3f, LINE_Y}, WHAT_IT_GIVES{1.13f, LINE_Y};
constexpr float ICON_SIZE = 0.56f, WHAT_IT_GIVES_SIZE = 0.52f;
// An ad's tag says so on a line over the amount: a player took "+270" and "180%" beside the pads for prices.
constexpr float CAPTION_HEIGHT = 0.46f, CAPTION_TEXT_HEIGHT = 0.42f, CAPTION_INSET = 0.2f;
// How far the caption's band reaches down past the caption, its rounded foot lying on the card.
constexpr float BAND_FOOT = 0.06f;
// Towards the camera.
constexpr float MARKER_YAW = 225;

Model FloorDisc(Color color) {
    return {Disc(DISC_RADIUS, WHITE).Up(0.03f), Disc(0.76f, color).Up(0.035f), Disc(0.5f, Lighter(color)).Up(0.04f)};
}

Model MoneyModel(int kind, int moneyIndex) {
    const Color color = MoneyColor(moneyIndex);
    if (kind == 1) return Sack(color, WHITE);
    const Model notes = Each(3, [&](int layer) {
        return Banknotes(color).Yaw(static_cast<float>(layer) * 24).Up(static_cast<float>(layer) * MONEY_SIZE.y);
    });
    return kind == 0 ? notes.Scaled(1.6f) : Model{Chest(OAK), notes.Up(0.6f)};
}

Model RideModel(int kind) { return kind == 0 ? SkateboardModel().Scaled(1.35f).Roll(20) : RideDuckModel(YELLOW); }

Model PackModel() { return BackpackModel(ORANGE).At(0, 0.3f, 0.13f).Yaw(180).Scaled(1.7f); }

// `gives`, where given, is the icon of what the offer gives: the ride's and the backpack's both read "180%", and side
// by side on the floor which was which could not be told; the money's "+270" without its note read as a price.
template <class Offer>
Ref<Offer> BuildOffer(const Ref<Transform>& parent, std::string name, Vec3 position, Color color,
                      std::string_view icon = "Ad", std::string_view gives = {}) {
    const Ref<Transform> root = AddAnchor(parent, std::move(name), position);
    root->gameObject->SetActive(false);
    const Ref<Offer> offer = root->gameObject->AddComponent<Offer>();
    AddFloorTrigger(root->gameObject, Vec2(0), Vec2(TRIGGER_SIZE));
    offer->radius = DISC_RADIUS;
    AddModel(root, "Floor", MeshOf(FloorDisc, color));
    offer->ADObjectTransform = AddAnchor(root, "Marker", {0, MARKER_HEIGHT, 0}, MARKER_YAW);

    offer->TR_BoostInfoText = AddAnchor(root, "Info");
    // Near the screen's edge it moves in rather than be cut there, as long as it stays by its disc, and it gives way to
    // a pad's price that comes under it.
    const Ref<HiddenUnderTheHud> kept = offer->TR_BoostInfoText->gameObject->template AddComponent<HiddenUnderTheHud>();
    kept->slides = kept->givesWay = true;
    kept->keepsApart = FloorOffer::TAGS_APART;
    kept->standsBy = root;
    kept->standsByRadius = DISC_RADIUS;
    // Painted under the chef, it fades where he stands over it on the screen, as the labels that stand up do: whole,
    // its figures showed cut by his hat, "180%" read as "0%" beside his head. It gives way to a pad's price as told
    // above, and to nothing else that he reads.
    offer->TR_BoostInfoText->gameObject->template AddComponent<ClearOfThePlayer>()->fadesOverWhatHeReads = false;
    // A tag standing over the floor, so that what it offers does not read as a pad's price.
    const Ref<SpriteRenderer> tag = AddPadIcon(offer->TR_BoostInfoText, "Tag", NamedSprite("Pad/Tile"), TAG_MIDDLE, 1);
    tag->size = TAG_SIZE;
    tag->color = PURPLE;
    tag->drawOnTop = true;
    tag->sortingOrder -= 2;
    AddPadIcon(offer->TR_BoostInfoText, "Icon", NamedSprite(icon), ICON, ICON_SIZE)->drawOnTop = true;
    if (!gives.empty()) {
        tag->size.x += WHAT_IT_GIVES_SIZE + 0.06f;
        AddPadIcon(offer->TR_BoostInfoText, "Raises", NamedSprite(gives), WHAT_IT_GIVES, WHAT_IT_GIVES_SIZE)
            ->drawOnTop = true;
    }
    const float middle = TAG_MIDDLE.x + (tag->size.x - TAG_SIZE.x) / 2;
    tag->transform->SetLocalPosition(Vec3(middle, TAG_MIDDLE.y, 0));
    offer->boostInfoText = AddPadLabel(offer->TR_BoostInfoText, "Text", TEXT, {1.15f, 0.62f});
    if (icon == "Ad") {
        // A small card of the ad's own, a white one under a red band that says "Watch ad", as the pads' prices stand
        // white on navy and purple: side by side, a purple "+180" beside a pad of 180 was taken for its price.
        tag->color = WHITE;
        tag->size.y += CAPTION_HEIGHT;
        tag->transform->SetLocalPosition(Vec3(middle, TAG_MIDDLE.y + CAPTION_HEIGHT / 2, 0));
        const Vec2 caption{middle, TAG_MIDDLE.y + (TAG_SIZE.y + CAPTION_HEIGHT) / 2};
        const Ref<SpriteRenderer> band =
            AddPadIcon(offer->TR_BoostInfoText, "Band", NamedSprite("Pad/Tile"), caption - Vec2(0, BAND_FOOT), 1);
        band->size = {tag->size.x, CAPTION_HEIGHT + 2 * BAND_FOOT};
        band->color = RED;
        band->drawOnTop = true;
        band->sortingOrder = tag->sortingOrder + 1;
        AddPadCaption(offer->TR_BoostInfoText, "Skip_Ads_Ads", caption,
                      {tag->size.x - CAPTION_INSET, CAPTION_TEXT_HEIGHT});
        offer->boostInfoText->color = INK;
        offer->boostInfoText->SetOutline(WHITE);
    }

    offer->particleBalloon =
        AddAnchor(root, "Shine", {0, MARKER_HEIGHT, 0})->gameObject->AddComponent<ParticleBalloon>();
    offer->particleBalloon->type = ParticleType::ShineEffect;
    // Its sparkles pass under the tag: one drawn over it turned "180%" into "18?%".
    offer->particleBalloon->sortingOrder = tag->sortingOrder - 1;
    return offer;
}

Ref<BoostObjectItem> AddModels(const FloorOffer& offer, int count, const std::function<MeshPtr(int)>& mesh,
                               float yaw = 0) {
    const auto models = offer.ADObjectTransform->gameObject->AddComponent<BoostObjectItem>();
    for (int kind = 0; kind < count; ++kind)
        models->boostObject.push_back(AddModel(offer.ADObjectTransform, "Model", mesh(kind), {}, yaw)->gameObject);
    return models;
}

}  // namespace

Ref<MoneyBoostArea> BuildMoneyAdObject(const Ref<Transform>& parent, Vec3 position, int moneyIndex) {
    const auto area =
        BuildOffer<MoneyBoostArea>(parent, "MoneyAd", position, GREEN, "Ad", Format("Money_{0}", moneyIndex));
    area->boostObjectItems_Money =
        AddModels(*area, MONEY_AD_MODELS, [=](int kind) { return MeshOf(MoneyModel, kind, moneyIndex); });
    area->moneyArea = BuildMoneyPile(parent, position);
    return area;
}

Ref<BoostArea> BuildSpeedAdObject(const Ref<Transform>& parent, Vec3 position) {
    const auto area = BuildOffer<MoveSpeedBoostArea>(parent, "SpeedAd", position, SKY, "Ad", "Icon/Speed");
    area->moveSpeedItem = AddModels(*area, RIDE_MODELS, [](int kind) { return MeshOf(RideModel, kind); }, -55);
    return area;
}

Ref<BoostArea> BuildCapacityAdObject(const Ref<Transform>& parent, Vec3 position) {
    const auto area = BuildOffer<BoostArea>(parent, "CapacityAd", position, YELLOW, "Ad", "Icon/Capacity");
    AddModel(area->ADObjectTransform, "Model", MeshOf(PackModel), {}, -20);
    return area;
}

Ref<BoostArea> BuildScoreAdObject(const Ref<Transform>& parent, Vec3 position) {
    const auto area = BuildOffer<BoostArea>(parent, "ScoreAd", position, PINK);
    area->boostAreaType = BoostAreaType::SalesChallengeScoreRatio;
    AddModel(area->ADObjectTransform, "Model", MeshOf(TokenModel));
    return area;
}

Ref<BrightDataArea> BuildDataSharingObject(const Ref<Transform>& parent, Vec3 position) {
    const auto area = BuildOffer<BrightDataArea>(parent, "DataSharing", position, BLUE, "JewelUI");
    area->boostInfoText->SetText(Format("+{0}", WalletSet::BRIGHT_DATA_JEWEL_COUNT));
    AddModel(area->ADObjectTransform, "Model", MeshOf(JewelModel));
    return area;
}

void RegisterAdObjects() {
    for (int kind = 0; kind < MONEY_AD_MODELS; ++kind)
        AddSprite(Format("AdObject/Money{0}", kind), [=] { return ModelIcon([=] { return MoneyModel(kind, 0); }); });
    for (int kind = 0; kind < RIDE_MODELS; ++kind)
        AddSprite(Format("AdObject/Ride{0}", kind), [=] { return ModelIcon([=] { return RideModel(kind); }, 28, 50); });
    AddSprite("AdObject/Backpack", [] { return ModelIcon(PackModel, 15); });
}
