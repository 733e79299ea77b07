// The names under which the audio storage keeps its clips.
#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(SoundId, BuildComplete, GetMoney, GaugeFill, GaugeMoneyFill, CarHorns, Trash, Upgrade, Roulette1, Roulette2);
NAMED_ENUM(BGMId, USA, USA_Expand, France, France_Expand, UK, UK_Expand, WorldMap, SkinRoom, Hawaii);
NAMED_ENUM(AmbientBGMId, Ambient);

// Each of these stands for the BGMId of the same name.
NAMED_ENUM(MainBGMId, USA, France, UK, Total);
NAMED_ENUM(ExpandBGMId, USA_Expand, France_Expand, UK_Expand, Total);
NAMED_ENUM(EventBGMId, Hawaii, Total);

template <class Id>
concept MusicId = std::is_same_v<Id, BGMId> || std::is_same_v<Id, MainBGMId> || std::is_same_v<Id, ExpandBGMId> ||
                  std::is_same_v<Id, EventBGMId>;
