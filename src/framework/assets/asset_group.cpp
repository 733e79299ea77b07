/*
 * Raises one event, shared by the whole run, when an AssetGroupEditBase is destroyed.
 */
#include "framework/assets/asset_group.h"

#include "engine/core/runtime.h"

Event<>& AssetGroupEditBase::UnloadRequested() {
    struct Requests : Event<> {};
    return PerRun<Requests>();
}

void AssetGroupEditBase::OnDestroy() { UnloadRequested().Raise(); }
