#pragma once

#include "engine/core/enum.h"

// Where in the game an ad is asked for. The names are what the ad and analytics services are told.
namespace AdsHelper::RewardedVideo {
NAMED_ENUM(EPlacement, Unknown, player_capacity, player_speed, player_price, worker_capacity, worker_speed,
           worker_employ, worker_income, money_floor, boost_floor, capa_floor, offline_reward, boost_ui, capa_ui,
           money_ui, next_level, best_upgrade, quick_out, offline_plus, time_reward, skin_free, cleaning, open_table,
           map_all, order_3x, up_machine, up_table, up_pktable, up_counter, up_dthru, starlv_x2, staff_unlock,
           staff_hire, rv_roulette, video_bonus);
}

namespace AdsHelper::Interstitial {
NAMED_ENUM(EPlacement, Unknown, grub_vale, dynamic_interval);
}

using RewardedPlacement = AdsHelper::RewardedVideo::EPlacement;
