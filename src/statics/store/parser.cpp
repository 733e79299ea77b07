/*
 * Routes each table text to the row class whose name equals the table's name. The route list pairs
 * that name with two functions made for the class: one parses the text into the store, the other
 * describes the columns. ParseStatic notes the name first and then searches the list, so a name
 * gets one attempt in a run, whichever parser object is asked.
 */
#include "statics/store/parser.h"

#include <set>
#include <string>

#include "statics/ads/interstitial_tables.h"
#include "statics/events/delivery_reward_data.h"
#include "statics/events/roulette_tables.h"
#include "statics/events/sales_challenge_tables.h"
#include "statics/locale.h"
#include "statics/progression/battle_path_data.h"
#include "statics/progression/player_total_upgrade_data.h"
#include "statics/progression/quest_tables.h"
#include "statics/progression/star_level_tables.h"
#include "statics/remote_config/remote_config.h"
#include "statics/shop/decoration.h"
#include "statics/shop/rolling_offer_data.h"
#include "statics/shop/skin.h"
#include "statics/shop/time_reward_tables.h"
#include "statics/staff/staff_collection_tables.h"
#include "statics/staff/staff_room_tables.h"
#include "statics/stage/stage_data.h"
#include "statics/store/data_base.h"

namespace Statics {
namespace {

// A type of its own, since PerRun is asked for its objects by type.
struct ParsedKeys : std::set<std::string, std::less<>> {};

// A temporary default row is enough to describe the columns; it never enters the store.
template <class Row>
const FieldSet& ColumnsOf() {
    return FieldSet::Of(Row());
}

}  // namespace

// A macro, because the class name is needed both as a type and as text. Table names are compared
// with that text, so renaming a row class also changes the table name that it answers to.
#define ROUTE(Row) \
    Route { #Row, &DataBase::Parse<Row>, &ColumnsOf<Row> }

// Built on the first call and kept, so the reference stays valid. The order here does not decide
// when tables are parsed; that follows the calls to ParseStatic. A new row class needs an entry,
// or its table is ignored.
const std::vector<Parser::Route>& Parser::Routes() {
    static const std::vector<Route> ROUTES = {
        ROUTE(StageData),
        ROUTE(StageObjectData),
        ROUTE(StageObjectAbilityData),
        ROUTE(StageObjectAbilityData2),
        ROUTE(StageObjectCostData),
        ROUTE(StageObjectCostData2),
        ROUTE(PlayerTotalUpgradeData),
        ROUTE(PlayerTotalEventUpgradeData),
        ROUTE(StaffUpgradeData),
        ROUTE(StarLevelData),
        ROUTE(StarExpData),
        ROUTE(InterstitialDynamicInterval),
        ROUTE(TimeRewardAmountByStage),
        ROUTE(TimeRewardData),
        ROUTE(DISWPData),
        ROUTE(BattlePathData),
        ROUTE(SalesChallengeData),
        ROUTE(SalesChallengeGhostData),
        ROUTE(SalesChallengeGroupData),
        ROUTE(SalesChallengeScoreData),
        ROUTE(SalesChallengeGaugeRewardData),
        ROUTE(SalesChallengeRankRewardData),
        ROUTE(QuestForEventStage),
        ROUTE(RealEventQuest),
        ROUTE(QuestCondition),
        ROUTE(RealEventQuestCondition),
        ROUTE(RollingQuestData),
        ROUTE(RollingQuestList),
        ROUTE(StaffData),
        ROUTE(StaffDrawData),
        ROUTE(StaffDrawProbabilityData),
        ROUTE(StaffRewardDrawData),
        ROUTE(StaffRoomData),
        ROUTE(StaffRoomRewardData),
        ROUTE(StaffRoomUpgradeData),
        ROUTE(StaffSlotData),
        ROUTE(Skin),
        ROUTE(Decoration),
        ROUTE(DeliveryRewardData),
        ROUTE(RollingOfferData),
        ROUTE(RouletteData),
        ROUTE(RouletteRewardData),
        ROUTE(RemoteConfig),
        ROUTE(Locale),
    };
    return ROUTES;
}

void Parser::ParseStatic(std::string_view key, std::string_view json) {
    // The name is noted before parsing, so a parse that throws and a name without a route both
    // count as attempted, and a second text for the name is dropped. That is why the loader holds
    // back a damaged text instead of passing it on.
    if (!PerRun<ParsedKeys>().emplace(key).second) return;
    for (const Route& route : Routes())
        if (route.name == key) return route.parse(json);
}

bool Parser::IsParseAttempted(std::string_view key) { return PerRun<ParsedKeys>().contains(key); }

}  // namespace Statics
