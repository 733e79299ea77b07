/*
 * Requests an unload, which AssetGroupBase reaches after dropping its own assets.
 */
#include "framework/gameplay/asset_group.h"

#include "services/ads/ad_memory_guard.h"

void AssetGroupEditBase::OnDestroy() { AdMemoryGuard::RequestUnload(); }
