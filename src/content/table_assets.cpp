/*
 * Registers, by path, which columns of the static tables must be unique, and two icons that borrow
 * named sprites.
 */
#include "content/table_assets.h"

#include "content/kit/sprites.h"
#include "engine/scene/resources.h"
#include "statics/store/unique_validator.h"

namespace {

std::shared_ptr<StaticsSettings> ShippedStaticsSettings() {
    const auto settings = std::make_shared<StaticsSettings>();
    // StageData has three such columns, the other tables one each.
    settings->tableRules = {
        {"StageData", {"stage_id", "stage_name", "money_index"}},
        {"StarExpData", {"type"}},
        {"TimeRewardData", {"order"}},
        {"SalesChallengeScoreData", {"get_type"}},
        {"StaffData", {"name"}},
        {"Decoration", {"decoration_id"}},
    };
    return settings;
}

}  // namespace

void RegisterTableAssets() {
    Resources::Add<StaticsSettings>(StaticsSettings::RESOURCE_PATH, ShippedStaticsSettings);
    // Two names meet here: the path that is asked for and the sprite that answers it.
    AddSprite("UI/Delivery/Icon/Jewel_Last", [] { return NamedSprite("RewardJewel2"); });
    AddSprite("UI/Delivery/Icon/TextIcon_Time", [] { return NamedSprite("Clock"); });
}
