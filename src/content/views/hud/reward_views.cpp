/*
 * Builds the screens that show what the player has won and registers each builder under the path
 * that the popup code asks for. Three of them stand on Celebrate, which gives the dark screen, the
 * title and the button that closes it; the fourth is a small row with a currency and its amount.
 * Three builders add a view component and fill its fields, while the new ability's screen has none
 * and closes through the popup host. The skin's screen also shows a live figure, which AddDancer
 * films into a texture.
 */
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/views/hud/hud_parts.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "features/shop/skin/player_skin.h"
#include "ui/hud/currency/currency_reward_view.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/hud/popups/reward_popups.h"

using namespace ui;

namespace {

// The number of pictures and amounts that the grid holds, and also its number of columns, so the
// slots lie in one row.
constexpr int REWARD_SLOTS = 5;

// A dark screen with a title over turning light, which a tap anywhere closes.
struct Celebration {
    Widget<Canvas> canvas;
    Widget<RectTransform> stage;
    Ref<Button> close;
};

Celebration Celebrate(Parent parent, std::string name, std::string_view titleKey, std::string_view hintKey,
                      float height) {
    const auto canvas = ScreenCanvas(parent, std::move(name), HudOrder::REWARDS);
    const Ref<Button> close = Tappable(Dim(canvas, 0.82f).Named("Close"));
    // With no target graphic, a press has nothing to tint, so the dark screen does not change
    // under the finger.
    close->targetGraphic = {};
    // It comes at the end of something that the player may be tapping at, as a wheel's skip: a tap as it pops in
    // would take what it shows unseen.
    close->settleSeconds = 0.5;
    const auto stage = Box(canvas, "Stage").At(0, 30);
    PopIn(stage);
    // The layout hangs on the height. For 300 the light is 560 across, the title stands 250 above
    // the stage's middle and the hint 300 below the canvas's; for 500 they are 760, 350 and 400.
    Rays(stage, height + 260).At(0, 0);
    const auto band = Row(stage).Named("Title").On("Btn_Orange3").Size(520, 116).Pad({36, 4, 36, 14});
    Label(band.At(0, height / 2 + 100), Key(titleKey), TITLE.Sized(56));
    Label(canvas, Key(hintKey), CAPTION.Sized(32)).At(0, -height / 2 - 150);
    return {canvas, stage, close};
}

Ref<GameObject> BuildGetReward(Ref<Transform> parent) {
    const Celebration screen = Celebrate(parent, "GetRewardPopup", "REWARD", "Tap_Close_Reward", 300);
    const Ref<GetRewardPopup> view = screen.canvas.Add<GetRewardPopup>();
    const auto grid = Grid(screen.stage, REWARD_SLOTS, Vec2(256), 0).At(0, 0);
    view->gridLayout = grid;
    for (int index = 0; index < REWARD_SLOTS; ++index) {
        // The cells overlap, so a picture takes only the middle of its own.
        const auto slot = Box(grid, "Slot");
        const auto icon = Icon(slot, "").Stretch();
        icon.rect->SetAnchors(Vec2(0.12f), Vec2(0.88f));
        const auto amount = Label(slot, "", NUMBER.Sized(54)).Stretch();
        // The amount hangs over the cell's lower edge. In a cell of 256 it runs from about 46
        // below that edge to 36 above it, and is about 169 wide.
        amount.rect->SetAnchors({0.17f, -0.18f}, {0.83f, 0.14f});
        // A length in words, as "1 giorno", takes a smaller size rather than spill out of the cell.
        amount->SetAutoSize(18, 54);
        // Both lists grow together, so one index gives the picture and the amount of the same
        // slot.
        view->rewardIcons.push_back(icon);
        view->rewardDescs.push_back(amount);
    }
    OnPress(screen.close, *view, &GetRewardPopup::GetRewardPopupClose);
    return screen.canvas.Hidden();
}

// The dancer stands far below the world, where only its own camera looks.
TexturePtr AddDancer(const Ref<Transform>& parent, SkinUnlockPopup& view) {
    // The texture is square, as is the picture of 540 that shows it, so the figure is not
    // stretched.
    constexpr int PICTURE_SIZE = 640;
    const Ref<Transform> studio = GameObject::Create("Studio", parent)->transform;
    studio->SetLocalPosition({0, -2000, 0});
    const PersonParts person = AddPerson(studio, wardrobe::PlayerSkin(0));
    person.root->SetLocalEulerAngles({0, 190, 0});
    // The figure starts in skin 0. The component is given its outfit and hat, so that the popup
    // can dress it in the skin that was unlocked.
    view.unlockModel = person.root->gameObject->AddComponent<PlayerSkin>();
    view.unlockModel->playerMeshRenderer = person.outfit;
    view.unlockModel->playerHatMeshRenderer = person.hat;
    view.unlockModelAnimator = person.animator;

    const Ref<Camera> camera = GameObject::Create("Camera", studio)->AddComponent<Camera>();
    // From 6 back and 2.1 up, a tilt of 10 degrees drops the line of sight by about 1.06, so it
    // meets the figure at a height near 1.04. The orthographic size of 1.3 is half the height
    // seen, so about 2.6 fits in the picture.
    camera->transform->SetLocalPosition({0, 2.1f, -6});
    camera->transform->SetLocalEulerAngles({10, 0, 0});
    camera->orthographicSize = 1.3f;
    // With an alpha of 0 the background stays clear, and the turning light behind the picture
    // shows round the dancer.
    camera->backgroundColor = YELLOW.WithAlpha(0);
    // The camera draws into this texture instead of onto the screen, and the same texture is
    // returned for the RawImage.
    return camera->targetTexture = RenderTexture::Create(PICTURE_SIZE, PICTURE_SIZE);
}

Ref<GameObject> BuildSkinUnlock(Ref<Transform> parent) {
    // A plain object holds both the canvas and the studio, so the figure does not hang under the
    // canvas, and hiding the root puts away the camera along with the screen.
    const Ref<GameObject> root = GameObject::Create("SkinUnlockPopup", parent);
    const Ref<SkinUnlockPopup> view = root->AddComponent<SkinUnlockPopup>();
    const Celebration screen = Celebrate(root, "Screen", "NEW_SKIN", "Tap_Close", 500);
    Make<RawImage>(screen.stage, "Dancer").Size(540, 540).At(0, 20)->texture = AddDancer(root->transform, *view);
    view->skinUnlockName = Label(screen.stage, "", TITLE).Size(620, 70).At(0, -290);
    view->unlockParticle = Sparks(screen.stage, 340);
    OnPress(screen.close, *view, &SkinUnlockPopup::SkinUnlockClose);
    root->SetActive(false);
    return root;
}

Ref<GameObject> BuildNewAbility(Ref<Transform> parent) {
    const Celebration screen = Celebrate(parent, "GetNewAbilityPopup", "NEW_ABILITY", "Tap_Close", 300);
    Icon(screen.stage, "Icon/Up", 220).At(0, 0);
    // This screen has no view component to call, so the tap asks the popup host to close it by its
    // kind.
    screen.close->onClick.Add(screen.close, [] { Hud().Popups().Close(EPopupView::GET_NEW_ABILITY); });
    return screen.canvas.Hidden();
}

Ref<GameObject> BuildCurrencyReward(Ref<Transform> parent) {
    // The token and the 0 are only what it starts with; the view gets the icon and the text to
    // replace them. Unlike the three screens, this one is returned showing.
    const Captioned<RowLayout> amount = Amount(parent, "Token", "0");
    const Ref<CurrencyRewardView> view = amount.root.Add<CurrencyRewardView>();
    view->currencyImage = amount.icon;
    view->currencyText = amount.text;
    return amount.root;
}

}  // namespace

void RegisterRewardViews() {
    Resources::AddTemplate(RewardPopupManager::GET_REWARD_VIEW_PATH, BuildGetReward);
    Resources::AddTemplate(RewardPopupManager::SKIN_UNLOCK_VIEW_PATH, BuildSkinUnlock);
    Resources::AddTemplate(RewardPopupManager::GET_NEW_ABILITY_VIEW_PATH, BuildNewAbility);
    Resources::AddTemplate(CurrencyRewardView::PATH, BuildCurrencyReward);
}
