#pragma once

class Stage;

namespace StaticDataManager {

// Gives every tunable thing of a freshly built stage its prices and abilities from the tables.
void Init(const Stage& stage, int stageId);

}  // namespace StaticDataManager
