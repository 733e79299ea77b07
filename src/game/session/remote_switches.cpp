/*
 * Copies the remote test switches into plain members for the rest of the session to read; until
 * RemoteConfigSet runs they are all 0, which means hired workers.
 */
#include "game/session/remote_switches.h"

#include "statics/remote_config/remote_config_helper.h"

RemoteSwitches& GameManager::Switches() { return Own(_switches); }

void RemoteSwitches::RemoteConfigSet() {
    using RemoteConfigHelper::GetToInt;
    abWorker = GetToInt("AB_WORKER");
    abUpgrade = GetToInt("AB_UPGRADE");
    abNoAds = GetToInt("AB_NOADS");
    abSegway = GetToInt("AB_SEGWAY");
    abCreateAD = GetToInt("AB_TABLEAD");
    abSpeedUpgrade = GetToInt("AB_SPEEDUP");
    abOfflineRewardGet = GetToInt("AB_OFF_GET");
    adSpeedObjectTimerOffset = GetToInt("AB_SPD_OFS");
    abFirstInterstitial = GetToInt("AB_FIRST_IS");
    abYesBanner = GetToInt("AB_BANNER");
    interstitialPopup = GetToInt("AB_ISPOPUP");
    // Some keys and members differ in name: this one decides UsesHiredWorkers.
    abStaffRoom = GetToInt("AB_DRAW");
    abSkinRoom = GetToInt("AB_SKIN_UI");
}
