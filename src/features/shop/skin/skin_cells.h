#pragma once

#include <vector>

#include "engine/scene/resources.h"
#include "features/shop/skin/skin_screen.h"
#include "statics/shop/skin.h"
#include "world/player/skins/skin_manager.h"

// The pooled cells of a skin screen, one for each outfit in the order of the rows. Every cell shows its outfit at the
// small scale, the worn one marked; that one is given back, or null.
template <class Cell>
Ref<Cell> FillSkinCells(std::vector<Ref<Cell>>& pool, std::vector<Ref<Cell>>& cells,
                        const std::vector<const Statics::Skin*>& rows, const Template& cellTemplate,
                        const Ref<Transform>& content) {
    for (const Ref<Cell>& cell : pool) cell->gameObject->SetActive(false);
    cells.clear();
    Ref<Cell> worn;
    for (int i = 0; i < std::ssize(rows); ++i) {
        const auto free =
            std::ranges::find_if(pool, [](const Ref<Cell>& cell) { return !cell->gameObject->ActiveSelf(); });
        const Ref<Cell> cell = free != pool.end() ? *free : pool.emplace_back(cellTemplate.Instantiate<Cell>(content));
        cells.push_back(cell);
        cell->menuIndex = i;
        cell->gameObject->SetActive(true);
        cell->SetInfo(rows[i], Skins().Thumbnail(rows[i]->Index()));
        const bool isWorn = rows[i]->Index() == Skins().selectedSkinIndex;
        if (isWorn) worn = cell;
        cell->SetEquip(isWorn);
        cell->transform->SetLocalScale(SkinScreen::ScaleFormMin);
        cell->transform->SetAsLastSibling();
    }
    return worn;
}
