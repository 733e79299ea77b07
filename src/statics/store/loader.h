// Reads the manifest and feeds every table that it lists to a parser.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "statics/store/parser.h"

namespace Statics::Helper {

// Told whether the manifest was found. Missing or broken tables do not make it false.
using LoadingListener = std::function<void(bool isSuccess)>;

void Init(std::unique_ptr<IParser> parser);
bool IsInitialized();

// The whole load happens inside the call.
void Load(const LoadingListener& callback = {});
bool LoadFromResources();
// The packaged text of a table.
std::optional<std::string> LoadData(std::string_view fileName, int version);
// The text of the manifest last read; empty before that.
const std::string& StaticVersions();

// The table server's address, from the build settings; empty when there is none.
std::string URL();
// Takes the manifest from the server, and those tables whose versions are not packaged. Without an answer it loads the
// packaged ones. A table that does not arrive is left to the recovery.
Routine Co_LoadFromServer(Callback<bool> callback);

}  // namespace Statics::Helper
