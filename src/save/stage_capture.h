#pragma once

#include "statics/vocabulary/food_type.h"

class FoodStore;
class GameManager;
class InstanceSaveData;

// Copies into the record all that lives in the objects of the running stage. An object that is gone leaves a neutral
// entry, so that the others keep their places.
void CaptureStage(GameManager& game, InstanceSaveData& record);

// The stack that a record's first, second or third list of food counts stands for.
EFoodType SavedFoodSlot(const FoodStore& store, int position);
