#pragma once

// Remembers a pending phone order while its stage is not loaded.
namespace TempDataManager {

void Init();
void UnInit();

}  // namespace TempDataManager
