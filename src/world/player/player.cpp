/*
 * Keeps the list of what the player carries, draws it as stacks, and works out his capacity, speed
 * and earnings from levels, boosts and skins. Taking or removing an item changes getItems and then
 * runs AddItemReposition, which poses the stacks, the tray, the carry animation and the full sign
 * from that list. LateUpdate rearranges the stacks when the room under his face changes, then
 * places the count and the sign above them. The order of getItems matters: it decides what hangs
 * on what and which column gets which place on the tray. Capacity and speed are worked out afresh
 * at each call, so a new level or boost needs no refresh here.
 */
#include "world/player/player.h"

#include <bit>
#include <functional>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_state.h"
#include "features/shop/skin/player_skin.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/log/debug_logger.h"
#include "framework/motion/anim_hash.h"
#include "game/session/remote_switches.h"
#include "game/session/upgrade_levels.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "services/analytics/analytics_helper.h"
#include "statics/stage/stage_data.h"
#include "statics/tuning/character_tuning.h"
#include "ui/hud/world/screen_lists.h"
#include "world/player/effects/particle_balloon.h"
#include "world/player/player_total_upgrade_datas.h"
#include "world/player/skins/skin_manager.h"
#include "world/stations/kitchen/package_item.h"

namespace {

// Speed applies these last, after the boosts and the skin bonus, with the lower one on event
// stages.
constexpr float MAX_SPEED = 15, MAX_EVENT_SPEED = 12.5f;

const Vec3 HANDS_POSITION{0, 0.8f, 0.4f}, HANDS_SEGWAY_POSITION{0, 1.3f, 0.4f};
const Vec3 TRAY_ON_POSITION{0, 1, 0.55f}, TRAY_OFF_POSITION{0, 0.8f, 0.4f};
constexpr float TRAY_SEGWAY_LIFT = 0.3f;
constexpr float SEGWAY_HEIGHT = 0.2f, BOOST_RIDE_HEIGHT = 0.15f;

// Where a column stands on the tray: by the number of kinds carried, and then by the order in which they were taken.
const Vec3 COLUMN_PLACES[3][3] = {{{0, 0.1f, 0}},
                                  {{-0.2f, 0.1f, 0}, {0.2f, 0.1f, 0}},
                                  {{0, 0.1f, 0.1f}, {0.25f, 0.1f, -0.12f}, {-0.25f, 0.1f, -0.15f}}};

// A level outside the list takes the nearest end: with 5 values, level 9 reads index 4 and level
// -1 reads index 0. An empty list makes at() throw.
template <class T>
T AtLevel(const std::vector<T>& values, int level) {
    return values.at(Clamp(level, 0, static_cast<int>(values.size()) - 1));
}

// A plain struct rather than a static inside the template below, so that the int and float
// versions share one flag: a bad capacity that is logged first silences a bad speed later in the
// run.
struct InvalidValueReport {
    bool isWritten = false;
};

// The first value of a run that is not above 0 is logged, and used all the same.
template <class T>
T PositiveAtLevel(const std::vector<T>& values, int level, std::string_view label) {
    const T value = AtLevel(values, level);
    if (value <= 0 && !std::exchange(PerRun<InvalidValueReport>().isWritten, true))
        DebugLogger::LogError(Format("[Player] {0} 스태틱 값이 {1} 입니다. level {2}", label, value, level));
    return value;
}

// The last factor in MoneyForOffset, and what one Money item adds to the wallet in GetItem.
int MoneyUnit() { return Game().CurStageData()->money_unit; }

// A food that the stage does not sell shares the first column.
int ColumnOf(ItemType type) { return std::max(0, ToInt(Helper::GetEFoodType(type))); }

}  // namespace

void Player::Awake() { HideBoostObjects(); }

void Player::OnEnable() {
    forceMove = false;
    footFx1->Play();
    footFx2->Play();
}

void Player::OnDisable() { HideBoostObjects(); }

void Player::HideBoostObjects() {
    for (const Ref<GameObject>& object : {moveSpeedBoostObject, capacityBoostObject})
        if (object) object->SetActive(false);
}

// The boosts multiply the base and the product is rounded up; the skin bonus is added after that,
// cut to a whole number. With base 3, a boost of 1.5, the other factors at 1 and a bonus of 1.9,
// that is 5 + 1 = 6.
int Player::MaxCount() const {
    GameManager& game = Game();
    BoostState& boosts = game.Boosts();
    const int base = game.IsEventStage()
                         ? PlayerTotalUpgradeDatas::GetPlayerUpgradeCapacity(game.Levels().PlayerTotalMaxCountLevel())
                         : PositiveAtLevel(game.curStage->playerData->maxCount, game.Levels().playerMaxCountLevel,
                                           "Player MaxCount");
    const float boosted =
        boosts.CurPlayerCapacityBoost() * base * boosts.subscritionCapacityDouble * boosts.segwayCapacityDouble;
    return CeilToInt(boosted) + static_cast<int>(Skins().Bonus(ESkinAbilityType::PlayerCapUp));
}

float Player::MoveSpeed() const { return Speed(true); }

float Player::FootSpeed() const { return Speed(false); }

// With isCarried false, the speed boost and the ride count as 1, while the subscription and the
// skin bonus still apply. With base 5, a boost of 2, the other factors at 1 and a bonus of 0.5,
// MoveSpeed gives 10.5 and FootSpeed 5.5.
float Player::Speed(bool isCarried) const {
    GameManager& game = Game();
    BoostState& boosts = game.Boosts();
    const bool isEvent = game.IsEventStage(), isUpgradable = game.Switches().abSpeedUpgrade == 0;
    // While abSpeedUpgrade is not 0, bought levels are ignored and level 0 is read; the return
    // below then also drops the fraction of the skin bonus.
    const int level = !isUpgradable ? 0
                      : isEvent     ? game.Levels().PlayerTotalMoveSpeedLevel()
                                    : game.Levels().playerMoveSpeedLevel;
    const float base = isEvent ? PlayerTotalUpgradeDatas::GetPlayerUpgradeSpeed(level)
                               : PositiveAtLevel(game.curStage->playerData->moveSpeed, level, "Player MoveSpeed");
    const float boost = isCarried ? boosts.CurPlayerMoveSpeedBoost() : 1;
    const float ride = isCarried ? boosts.segwayMoveSpeedDouble : 1;
    const float boosted = base * boost * boosts.subscritionMoveSpeedDouble * ride;
    const float bonus = Skins().Bonus(ESkinAbilityType::PlayerSpeedUp);
    return std::min(boosted + (isUpgradable ? bonus : std::trunc(bonus)), isEvent ? MAX_EVENT_SPEED : MAX_SPEED);
}

// Read through AtLevel and not PositiveAtLevel, so a value of 0 passes without a log.
int Player::PriceUp() const {
    GameManager& game = Game();
    return game.IsEventStage() ? PlayerTotalUpgradeDatas::GetPlayerUpgradePrice(game.Levels().PlayerTotalPriceUpLevel())
                               : AtLevel(game.curStage->playerData->priceUp, game.Levels().playerPriceUpLevel);
}

// Money never joins the stack: the piece goes back to the pool and one money unit goes to the
// wallet, so capacity and the carry pose are unaffected.
void Player::GetItem(Ref<Item> item) {
    if (item->itemType == ItemType::Money) {
        Pools().PushToPool(item);
        Game().Wallets().SetMoney(SaturatingAdd(Game().Wallets().Money(), MoneyUnit()));
        return;
    }
    getItems.push_back(item);
    // Only items taken here raise this count; CreateItem and the removals below leave it alone.
    ++Game().Objects().itemCount[item->itemType];
    AddItemReposition();
}

void Player::CreateItem(ItemType type) {
    if (type == ItemType::Money) return;
    const Ref<Item> item = Pools().PopFromPool<Item>(type);
    getItems.push_back(item);
    AddItemReposition();
    PackageItem::ShowPlaceholders(item);
}

// The one refresh after a change to getItems. ArrangeItems has to come first, because it erases
// empty references, and the later steps read each item without checking it.
void Player::AddItemReposition() {
    ArrangeItems();
    SetFoodParentPosition();
    CarryAnimation();
    SetMaxObject();
}

void Player::RemoveItemReposition() { RemoveItemReposition(ItemCount() - 1); }

void Player::RemoveItemReposition(const Ref<Item>& item) {
    RemoveItemReposition(static_cast<int>(std::ranges::find(getItems, item) - getItems.begin()));
}

// An index out of range removes nothing, but the refresh still runs. The overloads above rely on
// this: an empty list gives -1, and an item he does not carry gives the size of the list. The item
// only leaves the list; it is neither detached nor returned to a pool here.
void Player::RemoveItemReposition(int index) {
    if (index >= 0 && index < ItemCount()) getItems.erase(getItems.begin() + index);
    AddItemReposition();
}

void Player::InitItemToParent() { AddItemReposition(); }

// What is refused here, cups, packages and everything under single food carry, stands in one chain
// on itemParent instead of in the tray's columns.
bool Player::GoesInColumn(ItemType itemType) const {
    return itemType != ItemType::EmptyCup && !IsPackage(itemType) && !Game().Objects().IsSingleFoodCarry();
}

// Each item hangs on the one below it, so that their leans add up to a curve. A column is drawn no taller than
// `ShownHeight`: the first item past it is drawn at no size, and so is all that hangs on it.
void Player::ArrangeItems() {
    // Set before the loop, since ShownCarried reads it for each item; KeepTheStackUnderHisFace
    // later compares the room he has with this same height.
    _shownHeight = ShownHeight();
    std::erase_if(getItems, [](const Ref<Item>& item) { return !item; });
    std::array<Ref<Transform>, FOOD_SLOTS> columnTops;
    std::array<int, FOOD_SLOTS> columnCounts{};
    int chainCount = 0;
    Ref<Transform> previous;
    // The highest item drawn, and how high its top stands over the tray.
    Ref<Item> highest;
    float highestTop = 0;
    bool isCut = false;
    for (const Ref<Item>& item : getItems) {
        const Ref<Transform>& piece = item->transform;
        const bool inColumn = GoesInColumn(item->itemType);
        const int column = ColumnOf(item->itemType);
        // A column item hangs on the last item of its own column, a chain item on whichever item
        // came just before it in the list. For items of columns 0, 1 and 0, the third hangs on the
        // first.
        const Ref<Transform> below = inColumn ? std::exchange(columnTops.at(column), piece) : previous;
        previous = piece;
        // The item's place from the bottom of its own column or chain, starting at 0.
        const int index = inColumn ? columnCounts.at(column)++ : chainCount++;
        const bool isShown = index < ShownCarried(*item);
        // Stays true once one item is hidden; only then is the count shown, as the stack no longer
        // tells how many he carries.
        isCut = isCut || !isShown;
        // Reckons each piece below at this item's own height: a size of 0.25 at index 2 puts the
        // top at 0.75.
        const float top = item->itemSizeY * static_cast<float>(index + 1);
        if (isShown && top > highestTop) {
            highest = item;
            highestTop = top;
        }
        // An item still in flight keeps its own parent and pose. It has been counted by now, so
        // the items after it leave its place free and may already hang on it.
        if (item->HasActiveParabola()) continue;

        const Ref<Transform> support = below ? below : inColumn ? foodParent.at(column) : itemParent;
        // Tweens are killed only when the support changes; a piece that keeps its support keeps
        // its tween, and the check below then leaves its rotation alone.
        if (piece->Parent() != support) {
            Tweens::Kill(piece);
            piece->SetParent(support, false);
        }
        const bool isLeaning = isStackItemsMove || Tweens::IsTweening(piece);
        const Vec3 base = IsPackage(item->itemType) ? Vec3(0, PACKAGE_POSITION_Y, PACKAGE_POSITION_Z) : Vec::ZERO;
        // Only the bottom piece takes the base offset of a package. Those above are placed from
        // the piece they hang on, so the offset is not added twice.
        piece->SetLocalPose(below ? Vec3(0, item->itemSizeY, 0) : base, isLeaning ? piece->LocalRotation() : Quat(),
                            Vec3(isShown ? 1.f : 0.f));
    }
    MarkWhatHeHolds();
    ShowCarriedCount(isCut ? highest : Ref<Item>(), highestTop);
}

int Player::ShownCarried(const Item& item) const { return ShownCarried(item, _shownHeight); }

// How many items of this size fit in the height. At 1.2 and 0.4 the division may come out just
// under 3, and the small allowance keeps it at 3. The same figure keeps a size of 0 from dividing
// by zero. At least one is shown, even when the height is negative.
int Player::ShownCarried(const Item& item, float height) {
    constexpr float ROUNDING = 0.01f;
    return std::max(1, static_cast<int>(height / std::max(item.itemSizeY, ROUNDING) + ROUNDING));
}

// No higher than the top of the last item drawn: with 3 shown at 0.4 each, a height of 2 becomes
// 1.2 and a height of 0.8 stays as it is.
float Player::LandingHeight(const Item& item, float height) const {
    return std::min(height, static_cast<float>(ShownCarried(item)) * item.itemSizeY);
}

// Starts from SHOWN_CARRIED_HEIGHT and is only ever lowered, by a stack that stands between the
// camera and his face. Without a camera or a head there is nothing to measure, and the full height
// stands.
float Player::ShownHeight() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !head) return SHOWN_CARRIED_HEIGHT;
    // The camera is orthographic: how high a point shows on the screen is how far it lies along the camera's up.
    const Vec3 up = camera->transform->Up(), across = camera->transform->Right(), ahead = camera->transform->Forward();
    // The height is divided by up.y below, which has to be above 0 for that to mean anything.
    if (up.y <= 0) return SHOWN_CARRIED_HEIGHT;
    const Vec3 face = head->Position();
    float height = SHOWN_CARRIED_HEIGHT;
    // A column's half width, where any stands.
    std::array<float, FOOD_SLOTS> columns{};
    float chain = 0;
    for (const Ref<Item>& item : getItems) {
        if (!item) continue;
        float& width = GoesInColumn(item->itemType) ? columns.at(ColumnOf(item->itemType)) : chain;
        width = std::max(width, item->itemSizeX / 2);
    }
    // A stack of height h rises h * up.y on the screen, so it reaches his face when that equals
    // the foot's distance below the face. With the foot 0.6 below and up.y at 0.8, the limit is
    // 0.75. An empty column has no half width and sets no limit.
    const auto under = [&](const Ref<Transform>& foot, float halfWidth) {
        if (!foot || halfWidth <= 0) return;
        const Vec3 offset = foot->Position() - face;
        // Nearer to the camera than his face, and overlapping it sideways; a stack behind or
        // beside the face may stand taller.
        const bool isBefore =
            glm::dot(offset, ahead) < 0 && std::abs(glm::dot(offset, across)) < FACE_HALF_WIDTH + halfWidth;
        if (isBefore) height = std::min(height, -glm::dot(offset, up) / up.y);
    };
    for (int column = 0; column < FOOD_SLOTS; ++column) under(foodParent.at(column), columns.at(column));
    under(itemParent, chain);
    return height;
}

void Player::KeepTheStackUnderHisFace() {
    const float height = ShownHeight();
    // Compares the numbers of items shown and not the heights, so a slight sway changes nothing:
    // at 0.4 an item, 1.25 and 1.3 both show 3.
    const auto any = [&](auto differs) {
        return std::ranges::any_of(getItems, [&](const Ref<Item>& item) {
            return item && differs(ShownCarried(*item, height), ShownCarried(*item, _shownHeight));
        });
    };
    // It comes down at once, to keep his face clear, but stands taller again only once there has been room for it a
    // while: at the foot of his face, his head's bob as he walked towards the camera took its top item off and put it
    // back with each step.
    const bool lower = any(std::less{}), taller = !lower && any(std::greater{});
    // -1 means that no wait is running. A single frame without the extra room starts the wait
    // over.
    if (!taller) _roomSince = -1;
    if (taller && _roomSince < 0) _roomSince = Time::Now();
    if (lower || (taller && Time::Now() - _roomSince >= ROOM_SECONDS)) {
        _roomSince = -1;
        AddItemReposition();
    }
}

void Player::ShowCarriedCount(const Ref<Item>& highest, float top) {
    if (!carriedCount) return;
    carriedCount->gameObject->SetActive(static_cast<bool>(highest));
    if (!highest) return;
    // The same base that ArrangeItems gives the bottom piece; the two have to agree or the count
    // drifts off the stack.
    const Vec3 base = IsPackage(highest->itemType) ? Vec3(0, PACKAGE_POSITION_Y, PACKAGE_POSITION_Z) : Vec::ZERO;
    const Ref<Transform> column =
        GoesInColumn(highest->itemType) ? foodParent.at(ColumnOf(highest->itemType)) : itemParent;
    const Vec3 over = column->TransformPoint(base + Vec3(0, top + CARRIED_COUNT_LIFT, 0));
    // Kept in the space of the count's parent, so that LateUpdate can find the place again as he
    // moves, without rearranging the items.
    _carriedCountOver = carriedCount->Parent()->InverseTransformPoint(over);
    KeepTheCountOverHisHat();
    carriedCountText->SetText(std::to_string(ItemCount()));
}

// The order matters: rearranging may move or hide the count, the count is then lifted clear of his
// hat, and the sign is measured last against where the count ended up.
void Player::LateUpdate() {
    if (!getItems.empty()) KeepTheStackUnderHisFace();
    if (carriedCount && carriedCount->gameObject->ActiveSelf()) KeepTheCountOverHisHat();
    if (const Ref<Camera> camera = Camera::Main()) KeepHisMaxOverTheCount(*camera);
}

void Player::KeepTheCountOverHisHat() {
    const Ref<Camera> camera = Camera::Main();
    // Starts from the stored place each time and not from where the count is now, so the lift does
    // not build up from frame to frame.
    Vec3 over = carriedCount->Parent()->TransformPoint(_carriedCountOver);
    // The camera is orthographic: how high a point shows on the screen is how far it lies along the camera's up. The
    // figures, turned to the camera, reach half their height below their middle.
    const Vec3 up = camera ? camera->transform->Up() : Vec::UP;
    float below = 0;
    for (const Vec3& corner : RectOf(*carriedCountText)->WorldCorners())
        below = std::max(below, glm::dot(carriedCountText->transform->Position() - corner, up));
    const float shown = glm::dot(over - modelTransform->Position(), up) - below, hat = CARRIED_COUNT_OVER_FEET * up.y;
    // Raising a point by d shows as d * up.y on the screen, hence the division: shown at 1.2 with
    // the hat at 1.6 and up.y at 0.8, the count rises by 0.5.
    if (shown < hat && up.y > 0) over.y += (hat - shown) / up.y;
    carriedCount->SetPosition(over);
}

void Player::KeepHisMaxOverTheCount(const Camera& camera) {
    const Ref<GameObject> max = Singletons::gameManager() ? Game().playerMaxObject : Ref<GameObject>();
    if (!max || !max->transform->Parent()) return;
    const Ref<Transform> sign = max->transform;
    // Taken once, before the first lift; read later, it could be a place that the sign had already
    // been lifted to.
    if (!_maxHome) _maxHome = sign->LocalPosition();
    const Vec3 home = sign->Parent()->TransformPoint(*_maxHome);
    Vec3 at = home;
    if (max->ActiveInHierarchy() && carriedCount && carriedCount->gameObject->ActiveInHierarchy()) {
        // The camera is orthographic: how high a point shows on the screen is how far it lies along the camera's up.
        const Vec3 up = camera.transform->Up(), away = home - sign->Position();
        float countTop = std::numeric_limits<float>::lowest(), countLow = std::numeric_limits<float>::max(),
              signLow = std::numeric_limits<float>::max();
        for (const Vec3& corner : RectOf(*carriedCountText)->WorldCorners()) {
            countTop = std::max(countTop, glm::dot(corner, up));
            countLow = std::min(countLow, glm::dot(corner, up));
        }
        // What it draws, a tag larger than its canvas, walked without a list: this runs in every frame that he
        // stands with his hands full.
        ForEachInChildren<Graphic>(*max, false, [&](const Graphic& drawn) {
            for (const Vec3& corner : RectOf(drawn)->WorldCorners())
                signLow = std::min(signLow, glm::dot(corner + away, up));
        });
        // A little clear of the figures, as a line of text is of the next.
        const float gap = 0.1f * (countTop - countLow);
        // With the count reaching from 10 to 10.5 along the camera's up, the gap is 0.05; a sign
        // whose low edge is at 10.2 then rises by 0.35. If the sign draws nothing, signLow stays
        // at its maximum and it is not moved.
        if (const float needed = countTop + gap - signLow; needed > 0) at += up * needed;
    }
    if (sign->Position() != at) sign->SetPosition(at);
}

// Compares with the list of the last call: items that have left it lose the mark, and those in the
// list now get it. The null check matters for _held, whose entries are kept between calls and may
// have gone since.
void Player::MarkWhatHeHolds() {
    const auto mark = [](const Ref<Item>& item, bool held) {
        if (!item) return;
        ForEachInChildren<MeshRenderer>(*item->gameObject, true, [&](MeshRenderer& part) { part.carried = held; });
    };
    for (const Ref<Item>& item : _held)
        if (std::ranges::find(getItems, item) == getItems.end()) mark(item, false);
    for (const Ref<Item>& item : getItems) mark(item, true);
    _held = getItems;
}

// A type with no food slot gets itemParent here, where ColumnOf would give column 0.
Ref<Transform> Player::GetItemParent(ItemType itemType) const {
    const int slot = ToInt(Helper::GetEFoodType(itemType));
    return slot >= 0 && slot < FOOD_SLOTS ? foodParent[slot] : itemParent;
}

// The world position on top of the stack that the item would join, straight up and without lean:
// three items of 0.4 put it 1.2 over the parent. Items too high to be drawn count too, so this can
// lie above the stack as shown.
Vec3 Player::NextItemPosition(ItemType itemType) const {
    const bool inColumn = GoesInColumn(itemType);
    Vec3 position = (inColumn ? foodParent.at(ColumnOf(itemType)) : itemParent)->Position();
    for (const Ref<Item>& item : getItems)
        if (item && (!inColumn || item->itemType == itemType)) position.y += item->itemSizeY;
    return position;
}

EFoodTypeFlag Player::GetMenuKind() const {
    int kinds = 0;
    for (const Ref<Item>& item : getItems) kinds |= ToInt(Helper::GetEFoodTypeFlag(item->itemType));
    return static_cast<EFoodTypeFlag>(kinds);
}

// Counts the bits set, so several items of one food count once: flags 1, 4 and 1 combine to 5,
// which is 2 kinds.
int Player::GetMenuCount() const { return std::popcount(static_cast<unsigned>(GetMenuKind())); }

void Player::SetTray(int menuKindCount) {
    const bool hasColumns = !Game().Objects().IsSingleFoodCarry(), isShown = hasColumns && menuKindCount > 1;
    // Only onSegway lifts the tray; the time-limited ride does not.
    const float lift = hasColumns && onSegway ? TRAY_SEGWAY_LIFT : 0;
    trayRenderer->SetEnabled(isShown);
    trayRenderer->transform->SetLocalPosition((isShown ? TRAY_ON_POSITION : TRAY_OFF_POSITION) + Vec::UP * lift);
}

void Player::SetFoodParentPosition() {
    const int kinds = GetMenuCount();
    SetTray(kinds);
    // There are places for up to three kinds; with more, the columns stay where they last stood.
    if (kinds > std::ssize(COLUMN_PLACES)) return;
    std::array<bool, FOOD_SLOTS> isPlaced{};
    int placed = 0;
    for (const Ref<Item>& item : getItems) {
        const int slot = ToInt(Helper::GetEFoodType(item->itemType));
        // Only the first item of each food places its column. Taken as B, A, B, there are two
        // kinds: B goes to the left place and A to the right.
        if (slot < 0 || std::exchange(isPlaced.at(slot), true)) continue;
        foodParent[slot]->SetLocalPosition(COLUMN_PLACES[kinds - 1][placed++]);
    }
}

void Player::SetMaxObject() {
    const bool isFull = ItemCount() >= MaxCount();
    // A full stack of cups leaves the sign as it was. The check for an empty list guards front(),
    // since a capacity of 0 counts as full with nothing in hand.
    if (isFull && !getItems.empty() && getItems.front()->itemType == ItemType::EmptyCup) return;
    Game().playerMaxObject->SetActive(isFull);
}

void Player::CarryAnimation() { thisAnimator->SetFloat(AnimHash::Carry, getItems.empty() ? 0 : 1); }

// The extra is added before the factors, so it is boosted too and has to be given in price points,
// not in money. With 10 units at 2 points, 3 extra, one boost of 2, the other at 1 and a money
// unit of 5, that is 23 * 2 * 5 = 230.
int Player::MoneyForOffset(int moneyCountData, int offsetValue, int extraValue) {
    int amount = SaturatingAdd(SaturatingMultiply(moneyCountData, offsetValue), extraValue);
    for (const int factor : {Game().Boosts().priceDouble, Game().Boosts().subscritionPriceDouble, MoneyUnit()})
        amount = SaturatingMultiply(amount, factor);
    return amount;
}

int Player::GetMoneyForOffset(int moneyCountData, int offsetValue, int extraValue) {
    const int amount = MoneyForOffset(moneyCountData, offsetValue, extraValue);
    Game().Wallets().SetMoney(SaturatingAdd(Game().Wallets().Money(), amount));
    return amount;
}

// Reports the very amount that was credited, after boosts, and not the count passed in.
void Player::GetMoneyForOffsetWithAnalytics(std::string_view transactionSystemName, int moneyCountData, int offsetValue,
                                            int extraValue) {
    const int amount = GetMoneyForOffset(moneyCountData, offsetValue, extraValue);
    AnalyticsHelper::Transaction(transactionSystemName, ECurrencyItemType::Money, amount, 0, 0, 0);
}

void Player::PlaySpeedUp(bool isActive) { isActive ? speedUpParticle->Play() : speedUpParticle->Stop(); }

void Player::ChangeSkin(int skinIndex, bool isPlayDoorOpenFx) {
    if (isPlayDoorOpenFx) {
        clothChangeFX->gameObject->SetActive(true);
        clothChangeFX->Restart();
    }
    ChangeSkin(skinIndex);
}

void Player::ChangeSkin(int skinIndex) { playerSkin->Change(skinIndex); }

void Player::RideASegway(bool isRide, bool isSegway) {
    (isSegway ? onSegway : onTimeLimitSegway) = isRide;
    const bool isBoosted = Game().Boosts().CurPlayerMoveSpeedBoost() != 1;
    itemParent->SetLocalPosition(isRide ? HANDS_SEGWAY_POSITION : HANDS_POSITION);
    // A ride takes precedence over a speed boost: 0.2 when riding, 0.15 when only boosted, and
    // otherwise on the floor.
    modelTransform->SetLocalPosition({0, isRide ? SEGWAY_HEIGHT : isBoosted ? BOOST_RIDE_HEIGHT : 0, 0});
    // Comes after the ride flag is set, because SetTray reads onSegway to choose its height.
    SetTray(GetMenuCount());
}
