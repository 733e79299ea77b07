#pragma once

#include "app/social/sns_type.h"
#include "content/kit/ui.h"

struct HudLayers;
class SNSFollowPopupItemView;

// The follow, invite, support and refund popups, and the desktop's share sheet.
void RegisterSocialViews();
// The HUD's top slot with the invite and follow buttons.
void AddTopButtons(const HudLayers& hud);
// One network's row, as the follow popup and the settings screen show it.
Ref<SNSFollowPopupItemView> FollowRow(ui::Parent parent, ESNSType type);
