/*
 * With three models, index 5 shows the third, and a negative index shows none.
 */
#include "features/boosts/boost_object_item.h"

void BoostObjectItem::SelectItem(int index) {
    const int count = static_cast<int>(boostObject.size());
    for (int i = 0; i < count; ++i) boostObject[i]->SetActive(i == std::min(index, count - 1));
}
