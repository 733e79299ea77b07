#pragma once

#include <string>
#include <vector>

#include "content/models/people/person_look.h"
#include "content/models/theme.h"
#include "engine/render/assets.h"
#include "statics/vocabulary/zone.h"

// Registers the game's icons for `NamedSprite`, under these names:
//
//   every SpriteId (but the buttons, which the interface's skin draws) and MoneyId, as it is spelt: "JewelUI",
//   "Money_3" "LevelUp/", "BattlePath/", "Offer/", "Renovation/", "RollingQuest/", "Score/" and "Item/" before the name
//   of a
//       LevelUpRewardId, BattlePathId, OfferRewardId, ERenovationUpgradeType, ERollingQuestType,
//       ESalesChallengeScoreGetType or ItemType
//   "Skin/<id>", a player skin's portrait
//   "Icon/<Subject>", for the subjects listed in catalogue.cpp: Speed, Capacity, Robot, Map, Quest, Shop, Sleep, ...
void RegisterPictures();

SpritePtr PortraitIcon(const PersonLook& look);

// What <sprite=N> shows in the order balloons of one zone of a stage: 0 money, 1 the first food, 2 the package,
// 3 the food of the second zone or the event's third, 4 the event's second food or the other kind of package.
std::vector<SpritePtr> OrderSprites(int stageId, Zone zone);
