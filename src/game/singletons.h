/*
 * Provides one shared slot for each manager type and short ways to reach it. The named accessors
 * return the slot itself by reference, so the same call serves a manager that registers itself and
 * code that looks it up. Game() and Hud() go one step further and dereference their slots.
 */
#pragma once

#include "engine/core/runtime.h"

// Forward declarations are enough here, as the slots hold only references. Code that calls into a
// manager must include that manager's own header.
class AnalyticsManager;
class AppInfomation;
class CustomerSpawner;
class DecorationManager;
class DirectionManager;
class DriveCarSpawner;
class FollowCamera;
class GameManager;
class GuideManager;
class Joystick;
class ObjectPoolManager;
class OrderBalloonManager;
class PhoneOrderManager;
class PhoneOrderSpawner;
class RenovationUpgradeManager;
class SalesChallengeManager;
class SkinManager;
class SoundManager;
class StringManager;
class TransitionManager;
class TroubleManager;
class UIManager;
class WorldMapManager;

// The game scene's managers. Each fills its slot when it awakes: `Singletons::soundManager() = this`. The scene puts
// them ahead of the GameManager, so a stage finds them all.
namespace Singletons {

// Held is local to the template, so every T gets a distinct Held type and with it separate
// storage. Slot<Joystick>() and Slot<SoundManager>() can therefore never share a reference.
template <class T>
Ref<T>& Slot() {
    struct Held {
        Ref<T> manager;
    };
    return PerRun<Held>().manager;
}

// A slot is empty until its manager registers, so code that may run earlier or outside the game
// scene should test the reference before using it.
inline Ref<AppInfomation>& appInfomation() { return Slot<AppInfomation>(); }
inline Ref<Joystick>& joystick() { return Slot<Joystick>(); }
inline Ref<GameManager>& gameManager() { return Slot<GameManager>(); }
inline Ref<UIManager>& uiManager() { return Slot<UIManager>(); }
inline Ref<WorldMapManager>& worldMapManager() { return Slot<WorldMapManager>(); }
inline Ref<ObjectPoolManager>& objectPoolManager() { return Slot<ObjectPoolManager>(); }
inline Ref<FollowCamera>& followCamera() { return Slot<FollowCamera>(); }
inline Ref<GuideManager>& guideManager() { return Slot<GuideManager>(); }
inline Ref<SoundManager>& soundManager() { return Slot<SoundManager>(); }
inline Ref<AnalyticsManager>& analyticsManager() { return Slot<AnalyticsManager>(); }
inline Ref<DriveCarSpawner>& driveCarSpawner() { return Slot<DriveCarSpawner>(); }
inline Ref<CustomerSpawner>& customerSpawner() { return Slot<CustomerSpawner>(); }
inline Ref<PhoneOrderSpawner>& phoneOrderSpawner() { return Slot<PhoneOrderSpawner>(); }
inline Ref<StringManager>& stringManager() { return Slot<StringManager>(); }
inline Ref<OrderBalloonManager>& orderBalloonManager() { return Slot<OrderBalloonManager>(); }
inline Ref<TransitionManager>& transitionManager() { return Slot<TransitionManager>(); }
inline Ref<SkinManager>& skinManager() { return Slot<SkinManager>(); }
inline Ref<TroubleManager>& troubleManager() { return Slot<TroubleManager>(); }
inline Ref<PhoneOrderManager>& phoneOrderManager() { return Slot<PhoneOrderManager>(); }
inline Ref<DirectionManager>& directionManager() { return Slot<DirectionManager>(); }
inline Ref<DecorationManager>& decorationManager() { return Slot<DecorationManager>(); }
inline Ref<SalesChallengeManager>& salesChallengeManager() { return Slot<SalesChallengeManager>(); }
inline Ref<RenovationUpgradeManager>& renovationUpgradeManager() { return Slot<RenovationUpgradeManager>(); }

}  // namespace Singletons

// The two hubs. These throw outside the game scene.
inline GameManager& Game() { return *Singletons::gameManager(); }
// Yields the manager and not its slot, so it can be neither tested for emptiness nor reassigned
// through this call.
inline UIManager& Hud() { return *Singletons::uiManager(); }
