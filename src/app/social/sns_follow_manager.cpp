#include "app/social/sns_follow_manager.h"

void SNSFollowManager::ShowSNSSinglePopup(Callback<>) { NotBuiltYet("SNSFollowManager::ShowSNSSinglePopup"); }
