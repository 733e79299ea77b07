/*
 * Passes the switch between single piece and layer on to the visual.
 */
#include "world/player/items/currency_item.h"

#include "world/stations/stack_mesh_visual.h"

void CurrencyItem::SetLayer(bool isLayer) { stackMeshVisual->SetLayer(isLayer); }
