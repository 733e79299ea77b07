#pragma once

#include "game/game_manager.h"
#include "save/instance_save_data.h"
#include "save/save_document.h"

// Holds the stages' records, loads the saved game at launch and saves it from then on. While SaveLoadFailureState
// reports a failed load, nothing here writes a file.
class SaveKeeper : public GameArea {
public:
    static constexpr float PICKUP_SAVE_DELAY = 1, SAVE_INTERVAL = 60;
    static constexpr std::string_view SAVE_MONEY_FILE_NAME = "StageMoneySave";
    static constexpr std::string_view SAVE_JEWEL_TOKEN_FILE_NAME = "JewelTokenSave";

    using GameArea::GameArea;

    // By stage index.
    std::vector<InstanceSaveData> instanceData, eventInstanceData;
    SaveDocument stageData;

    // The player's skins: those owned, and the rewarded ads watched towards the others. Every save stores them.
    std::vector<int> skinUnlockId;
    OrderedMap<int, int> skinRvCount;
    // The store's purchases that the game has granted and the store may still bring again. They are kept in the file
    // of the jewels and tokens, which is written whenever those change, so that a grant of them and its note land in
    // one write.
    std::vector<std::string> grantedPurchases;

    // Null when the catalogue has grown since the records were made.
    InstanceSaveData* GetInstanceData(int stageId);

    // The launch, in order: make the records, load, build the stage, and report how that went if the load succeeded.
    void InitializeInstanceData();
    void InitializeEventInstanceData();
    bool LoadAtLaunch();
    void ReportStageSetUp(bool succeeded);

    // Saves the running game. A stage that is being switched or is not restored yet is copied only when forced.
    void SaveInstanceData(bool forcedSave = false);
    // Saves a second from now, unless something else has by then.
    void RequestPickupSave();
    // Saves whenever a minute has passed without a save. The GameManager runs it under this name.
    Routine SaveCoroutine();

    void StageDataSave();
    void SaveMoneyFile();
    void LoadMoneyFile();
    void SaveJewelTokenFile();
    void LoadJewelTokenFile();
    void LoadSkins();

private:
    Routine CoPickupSave();
    void StoreSkins() const;

    bool _pickupSavePending = false;
    double _saveInstanceDataTime = 0;
    // The granted purchases as the jewels' file writes them, kept between saves.
    std::string _grantedText;
};
