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
#include "ui/hud/world/under_the_hud.h"
#include "world/player/effects/particle_balloon.h"

namespace {

using namespace palette;

constexpr float MARKER_HEIGHT = 1.15f, TRIGGER_SIZE = 1.3f, DISC_RADIUS = 0.85f;
// Round the icon and the text of the label, and further on, where the offer says what it raises, round that too.
constexpr Vec2 TAG_MIDDLE{-0.1f, -0.1f}, TAG_SIZE{1.95f, 0.78f};
constexpr Vec2 WHAT_IT_RAISES{1.13f, -0.1f};
constexpr float WHAT_IT_RAISES_SIZE = 0.52f;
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

// `raises`, where given, is the icon of what a percentage raises: the ride's and the backpack's both read "180%", and
// side by side on the floor which was which could not be told.
template <class Offer>
Ref<Offer> BuildOffer(const Ref<Transform>& parent, std::string name, Vec3 position, Color color,
                      std::string_view icon = "Ad", std::string_view raises = {}) {
    const Ref<Transform> root = AddAnchor(parent, std::move(name), position);
    root->gameObject->SetActive(false);
    const Ref<Offer> offer = root->gameObject->AddComponent<Offer>();
    AddFloorTrigger(root->gameObject, Vec2(0), Vec2(TRIGGER_SIZE));
    offer->radius = DISC_RADIUS;
    AddModel(root, "Floor", MeshOf(FloorDisc, color));
    offer->ADObjectTransform = AddAnchor(root, "Marker", {0, MARKER_HEIGHT, 0}, MARKER_YAW);

    offer->TR_BoostInfoText = AddAnchor(root, "Info");
    // Near the screen's edge it moves in rather than be cut there.
    offer->TR_BoostInfoText->gameObject->template AddComponent<HiddenUnderTheHud>()->slides = true;
    // A tag in the colour of the ads, standing over the floor, so that what it offers does not read as a pad's price.
    const Ref<SpriteRenderer> tag = AddPadIcon(offer->TR_BoostInfoText, "Tag", NamedSprite("Pad/Tile"), TAG_MIDDLE, 1);
    tag->size = TAG_SIZE;
    tag->color = PURPLE;
    tag->drawOnTop = true;
    --tag->sortingOrder;
    AddPadIcon(offer->TR_BoostInfoText, "Icon", NamedSprite(icon), {-0.56f, -0.1f}, 0.56f)->drawOnTop = true;
    if (!raises.empty()) {
        const float longer = WHAT_IT_RAISES_SIZE + 0.06f;
        tag->size.x += longer;
        tag->transform->SetLocalPosition(Vec3(TAG_MIDDLE + Vec2(longer / 2, 0), 0));
        AddPadIcon(offer->TR_BoostInfoText, "Raises", NamedSprite(raises), WHAT_IT_RAISES, WHAT_IT_RAISES_SIZE)
            ->drawOnTop = true;
    }
    offer->boostInfoText = AddPadLabel(offer->TR_BoostInfoText, "Text", {0.3f, -0.1f}, {1.15f, 0.62f});

    offer->particleBalloon =
        AddAnchor(root, "Shine", {0, MARKER_HEIGHT, 0})->gameObject->AddComponent<ParticleBalloon>();
    offer->particleBalloon->type = ParticleType::ShineEffect;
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
    const auto area = BuildOffer<MoneyBoostArea>(parent, "MoneyAd", position, GREEN);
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
