#include "ui/hud/world/vip_balloon.h"

#include "engine/io/preferences.h"

void VipBalloon::Init(VipType type) {
    const std::string key = "ShowVIPBalloon_" + EnumName(type);
    gameObject->SetActive(false);
    if (Preferences::GetBool(key)) return;
    gameObject->SetActive(true);
    // A delayed call also comes when the VIP is not shown yet, or has left.
    Invoke("Hide", SHOW_SECONDS, [this] { gameObject->SetActive(false); });
    Preferences::SetBool(key, true);
}
