#pragma once

#include "engine/scene/transform.h"

class Node;
class TableArea;

// Gives a placed facility its upgrade pad, 1.7 square and switched off, at a point of the world, and the trigger and
// arrow with which its type is changed. These fill `upgradeArea` and `tableUpgradeArea`.
void AddUpgradePad(const Ref<Node>& node, int stageId, Vec3 position);
void AddUpgradePad(const Ref<TableArea>& area, int stageId, Vec3 position);
