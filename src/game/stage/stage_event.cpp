/*
 * Passes each call straight on and keeps no state: the focus goal button goes to the HUD, the
 * jewel guide to the wallets, the Segway popup to the timed buffs, and the remaining buttons and
 * the offer table to the feature buttons.
 */
#include "game/stage/stage_event.h"

#include "features/boosts/timed_buffs.h"
#include "game/flow/feature_buttons.h"
#include "game/session/wallet_set.h"
#include "ui/hud/ui_manager.h"

void StageEvent::OpenFocusGoalButton() { Hud().OpenFocusGoalButton(); }
void StageEvent::StartJewelGuide() { Game().Wallets().StartJewelGuide(); }
void StageEvent::ActiveInviteButton() { Game().Buttons().ActiveInviteButton(); }
void StageEvent::ActiveShareButton() { Game().Buttons().ActiveShareButton(); }
void StageEvent::ActiveSkinButton() { Game().Buttons().ActiveSkinButton(); }
void StageEvent::OpenSegwayPopup() { Game().Buffs().OpenSegwayPopup(); }
void StageEvent::ActiveRollingOfferButton() { Game().Buttons().ActiveRollingOfferButton(); }
void StageEvent::OfferCreateTable() { Game().Buttons().OfferCreateTable(); }
