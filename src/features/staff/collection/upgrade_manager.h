#pragma once

class StaffInst;

// Takes a staff one level up when the information panel asks for it.
class UpgradeManager {
public:
    // One level, below the top; the level-up writes the collection's file.
    void UpgradeStaff(StaffInst& staff) const;
};
