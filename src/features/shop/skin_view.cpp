/*
 * Fills no list: SetList just reports that it isn't built.
 */
#include "features/shop/skin_view.h"

#include "engine/core/log.h"

void SkinView::SetList() { NotBuiltYet("SkinView::SetList"); }
