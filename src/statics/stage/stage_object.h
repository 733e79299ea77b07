#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Statics {
struct StageObjectData;
}

// Anything that takes its prices or abilities from a stage-object row. Building a stage calls Init on each.
class IStageObject {
public:
    virtual ~IStageObject() = default;

    virtual const Statics::StageObjectData* StageObjectData() const = 0;
    virtual void Init() = 0;
};

// The key of a stage-object row, and the row once it has been looked up.
class StageObjectKey {
public:
    // The tags that a missing row is logged under.
    static constexpr std::string_view UPGRADABLE_TAG = "[Node.UpgradableObjectData.Get]";
    static constexpr std::string_view STAGE_OBJECT_TAG = "[Node.StageObjectData.Get]";

    StageObjectKey() = default;
    StageObjectKey(std::string key) : _key(std::move(key)) {}
    StageObjectKey(const char* key) : _key(key) {}

    const std::string& Text() const { return _key; }
    bool IsEmpty() const { return _key.empty(); }
    // Never null: a blank row, with no prices and no abilities, stands in for an empty key and, after one error line,
    // for an unknown one.
    const Statics::StageObjectData* Row(std::string_view tag = UPGRADABLE_TAG) const;

private:
    std::string _key;
    mutable const Statics::StageObjectData* _row = nullptr;
    mutable std::shared_ptr<const Statics::StageObjectData> _blank;
};
