#pragma once

#include <filesystem>

#include "platform/remote_values.h"

// What it fetches is the JSON object in a file; with no file the defaults stand.
class DesktopRemoteConfig : public RemoteConfigService {
public:
    // Throws std::runtime_error, with one line for the player, when the file holds no JSON object.
    explicit DesktopRemoteConfig(const std::filesystem::path& file);

    void SetDefaults(RemoteValues defaults, Callback<> done) override;
    void Fetch(Callback<FetchInfo> done) override;
    void Activate(Callback<> done) override;
    const RemoteValues& Values() const override { return _values; }

private:
    RemoteValues _overrides, _values;
};

// The desktop takes part in no tests.
class DesktopTestValues : public TestValueService {
public:
    void Initialize() override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }
    void WhenUpdated(Callback<> notice) override;
    std::string Value(std::string_view) const override { return {}; }

private:
    bool _isInitialized = false;
};
