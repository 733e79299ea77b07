#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/game_manager.h"
#include "game/singletons.h"
#include "statics/vocabulary/food_type.h"
#include "statics/vocabulary/zone.h"
#include "world/player/character.h"
#include "world/player/items/item.h"

class Area;
class Camera;
class TextLabel;
class BoostObjectItem;
class MeshRenderer;
class NavMeshAgent;
class ParticleBalloon;
class ParticleSystem;
class PlayerMove;
class PlayerSkin;

// The character that the person steers: its stats, the stack that it carries, and the money that it takes.
class Player : public Character {
public:
    static constexpr int FOOD_SLOTS = ToInt(EFoodType::Total);
    // Where a stack of packages begins, on the player and on workers.
    static constexpr float PACKAGE_POSITION_Y = 0.2f, PACKAGE_POSITION_Z = 0.3f;
    // In metres: a column that he carries is drawn no taller than this, so that its top stands no higher than his hat
    // and what lies beyond him shows over it; how many he carries shows this far over it instead, its figures on the
    // screen no lower than this far over his feet, over his hat: over a stack held out towards the camera they hid his
    // face.
    static constexpr float SHOWN_CARRIED_HEIGHT = 1.2f, CARRIED_COUNT_LIFT = 0.3f, CARRIED_COUNT_OVER_FEET = 2.4f;

    Ref<NavMeshAgent> thisAgent;
    Ref<PlayerMove> playerMove;
    Ref<PlayerSkin> playerSkin;
    Ref<Transform> itemParent;
    // The tray moves the food columns' roots with it, shown or not.
    Ref<MeshRenderer> trayRenderer;
    std::array<Ref<Transform>, FOOD_SLOTS> foodParent;
    Ref<ParticleBalloon> footFx1, footFx2;
    Ref<ParticleSystem> speedUpParticle, clothChangeFX;
    // The segway's props, and those of the two boosts.
    Ref<GameObject> moveSpeedPurchaseObject, capacityPurchaseObject;
    Ref<GameObject> moveSpeedBoostObject, capacityBoostObject;
    Ref<BoostObjectItem> moveSpeedBoostObjectClass;
    // Over the stack, how many he carries, while it is taller than is drawn.
    Ref<Transform> carriedCount;
    Ref<TextLabel> carriedCountText;
    // Where his neck meets his head: the foot of his face, which what he holds before it stays under on the screen.
    Ref<Transform> head;
    LINKS_WITH(Character, thisAgent, playerMove, playerSkin, itemParent, trayRenderer, foodParent, footFx1, footFx2,
               speedUpParticle, clothChangeFX, moveSpeedPurchaseObject, capacityPurchaseObject, moveSpeedBoostObject,
               capacityBoostObject, moveSpeedBoostObjectClass, carriedCount, carriedCountText, head)

    Zone zone = Zone::Zone_1;
    // Bottom first. The columns are worked out from this list alone, so it may be edited before any layout call.
    std::vector<Ref<Item>> getItems;
    // While the stack leans.
    bool isStackItemsMove = false;
    // The paying zone that has claimed the player.
    bool isAreaEnter = false;
    Ref<Area> enterArea;
    bool onSegway = false, onTimeLimitSegway = false;
    // Suspends the joystick.
    bool forceMove = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    int MaxCount() const;
    float MoveSpeed() const;
    // His pace on his own feet: without a timed speed boost or a ride under him.
    float FootSpeed() const;
    // Added to the price of each item sold.
    int PriceUp() const;

    int ItemCount() const { return static_cast<int>(getItems.size()); }
    // The end of a flight onto the player: money goes to the wallet, anything else on the stack.
    void GetItem(Ref<Item> item);
    // Puts a fresh item on the stack without counting it.
    void CreateItem(ItemType type);
    // Lays out what was appended to the list. Items in flight are left to their flights.
    void AddItemReposition();
    // Take the top item, the one at an index, or a given one off the list. The caller moves the item; whatever stood
    // on it stays behind.
    void RemoveItemReposition();
    void RemoveItemReposition(int index);
    void RemoveItemReposition(const Ref<Item>& item);
    // Lays the whole stack out afresh.
    void InitItemToParent();
    // The root of the item's column.
    Ref<Transform> GetItemParent(ItemType itemType) const;
    // Where in the world the next item of this kind would come to rest.
    Vec3 NextItemPosition(ItemType itemType) const;
    EFoodTypeFlag GetMenuKind() const;
    int GetMenuCount() const;
    void SetTray(int menuKindCount);
    // Spreads the columns over the tray.
    void SetFoodParentPosition();
    void SetMaxObject();
    void CarryAnimation();

    // How many of this kind a column shows: as many as stand no taller than `SHOWN_CARRIED_HEIGHT`, nor, where the
    // stack stands between his face and the camera, over the foot of his face on the screen. Held out towards the
    // camera, a column as tall as his hat hid his face, and the players lost him under it.
    int ShownCarried(const Item& item) const;
    // The same for a stack that may stand as tall as `height`.
    static int ShownCarried(const Item& item, float height);
    // How high over the foot of its column one more of this kind lands on what he carries, a stack of `height`: on
    // the top of what is drawn of it, no higher.
    float LandingHeight(const Item& item, float height) const;

    // Units and a remainder in money, with every multiplier: what GetMoneyForOffset pays.
    static int MoneyForOffset(int moneyCountData, int offsetValue, int extraValue);
    // Pays units and a remainder into the wallet with every multiplier, and gives the amount.
    int GetMoneyForOffset(int moneyCountData, int offsetValue, int extraValue);
    void GetMoneyForOffsetWithAnalytics(std::string_view transactionSystemName, int moneyCountData, int offsetValue,
                                        int extraValue);

    void PlaySpeedUp(bool isActive);
    void ChangeSkin(int skinIndex, bool isPlayDoorOpenFx) override;
    void ChangeSkin(int skinIndex) override;
    // `isSegway` is false for the timed trial.
    void RideASegway(bool isRide, bool isSegway);

private:
    // With a timed speed boost and a ride under him counted, or without.
    float Speed(bool isCarried) const;
    bool GoesInColumn(ItemType itemType) const;
    void ArrangeItems();
    // Over the highest item drawn, whose top stands so high over its column's foot; nothing shows with no item.
    void ShowCarriedCount(const Ref<Item>& highest, float top);
    // Lifts the count, where it would lie lower on the screen, to over his hat: whichever way he turns, the stack
    // stands before him.
    void KeepTheCountOverHisHat();
    // His "MAX", once his hands are full, stands over the count rather than the count over it: the count belongs just
    // over his head, where the player looks for it, and both hung at about the same height.
    void KeepHisMaxOverTheCount(const Camera& camera);
    // What he holds goes with him and never stands between him and the camera: it is not cover that he shows through.
    void MarkWhatHeHolds();
    // How tall a column may be drawn as he stands and faces now.
    float ShownHeight() const;
    // Lays the stack out again where he has turned it before his face, or away.
    void KeepTheStackUnderHisFace();
    // Across the screen, how far from the middle of his face a column stands before it.
    static constexpr float FACE_HALF_WIDTH = 0.3f;
    void HideBoostObjects();

    // The items marked as held, to be unmarked once they leave him.
    std::vector<Ref<Item>> _held;
    // Where the count stands over the stack, in its parent's space.
    Vec3 _carriedCountOver{0};
    // Where his "MAX" stands in its parent's space while nothing is counted under it; unknown until first lifted.
    std::optional<Vec3> _maxHome;
    // How tall the columns were last drawn.
    float _shownHeight = SHOWN_CARRIED_HEIGHT;
    // Since when, in the game's seconds, they may stand taller than that, or negative; and how long that must last.
    double _roomSince = -1;
    static constexpr double ROOM_SECONDS = 0.5;
};

// Throws while no stage stands.
inline Player& CurPlayer() { return *Game().curPlayer; }
