#pragma once

#include "content/models/facilities/dining.h"
#include "engine/core/ref.h"

class Table;
class Transform;

struct TableSpec {
    int stageId = 0;
    // 2 or 4, half of them on either side along z.
    int seats = 2;
    Seating seating = Seating::Chairs;
    // The side, -1 or 1 along x, on which the tips pile up.
    int tipSide = 1;
};

// A table of every grade and type with its chairs, its cleaning trigger and its pile of tips. The set reaches 1.4 from
// the origin along z and half of TableSize along x; the pile takes another 1.4 on its side. The table's build zone
// fills in `tablearea`, and must do so before the table awakes.
Ref<Table> BuildTable(const Ref<Transform>& parent, const TableSpec& spec);
