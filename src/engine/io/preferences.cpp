#include "engine/io/preferences.h"

#include <atomic>
#include <map>
#include <variant>

#include "engine/core/runtime.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/json_writer.h"

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct EveryFileHolds {
    std::string key;
};

std::optional<Value> FromJson(const Json& stored) {
    if (stored.is_string()) return JsonAs<std::string>(stored);
    if (stored.is_number_float()) return JsonAs<float>(stored);
    return JsonAs<int>(stored);
}

void Write(JsonWriter& json, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) json.String(*text);
    if (const auto* real = std::get_if<float>(&value)) json.Number(JsonFloat(*real).get<double>());
    if (const auto* number = std::get_if<int>(&value)) json.Integer(*number);
}

class Store {
public:
    Store() {
        if (std::optional<Values> values = Read(_path); values && !IsStripped(*values)) {
            _values = std::move(*values);
            _fileIsSound = true;
            return;
        }
        // Whatever stands in the file's place, a folder among them, would refuse every save.
        if (std::error_code absent; exists(symlink_status(_path, absent))) {
            Log::Error("[Preferences] The file is damaged and was set aside: " + _path.string());
            Files::KeepAside(_path);
        }
        if (std::optional<Values> values = Read(BackupPath())) {
            _values = std::move(*values);
            _changed = true;
        }
    }

    // Not in the quit event, where later listeners may still change values.
    ~Store() {
        if (Runtime::Current().HasQuit()) Save();
        _writer.Finish();
    }

    const Value* Find(std::string_view key) const {
        const auto entry = _values.find(key);
        return entry == _values.end() ? nullptr : &entry->second;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Value value) {
        if (const Value* old = Find(key); old && *old == value) return;
        _values.insert_or_assign(std::string(key), std::move(value));
        _changed = true;
    }

    void Delete(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

    void DeleteAll() {
        _values.clear();
        _changed = true;
    }

    void Save() {
        if (!std::exchange(_changed, false) && !_failed.exchange(false)) return;
        _writer.Hand({_path, [text = Text()] { return text; },
                      [this](const std::string& text) {
                          _failed = !Guarded("[Preferences] Cannot save", [&] {
                              if (_fileIsSound) KeepBackup();
                              Files::Replace(_path, text);
                              _fileIsSound = true;
                          });
                          return !_failed;
                      }});
    }

private:
    // Written straight from the values, into room as large as the last text.
    std::string Text() {
        std::string text;
        text.reserve(_lastTextSize);
        JsonWriter json(text, 1);
        json.BeginObject();
        for (const auto& [key, value] : _values) {
            json.Key(key);
            Write(json, value);
        }
        json.EndObject();
        _lastTextSize = text.size();
        return text;
    }

    std::filesystem::path BackupPath() const { return Files::WithSuffix(_path, ".bak"); }

    // A second name for the old bytes, which costs no writing.
    void KeepBackup() const {
        std::error_code ignored;
        remove(BackupPath(), ignored);
        create_hard_link(_path, BackupPath(), ignored);
    }

    static std::optional<Values> Read(const std::filesystem::path& path) {
        std::optional<Json> document;
        Guarded("[Preferences] Cannot load", [&] { document = ParseJson(Files::Read(path).value_or("")); });
        if (!document || !document->is_object()) return std::nullopt;
        Values values;
        for (const auto& [key, stored] : document->items()) {
            if (auto value = FromJson(stored)) values.emplace(key, std::move(*value));
        }
        return values;
    }

    // Without the key that every file holds, where the backup has it. A first file may lack it, having been saved
    // before the key was set; so may a file of a run that ended before it.
    bool IsStripped(const Values& values) const {
        const std::string& key = PerRun<EveryFileHolds>().key;
        if (key.empty() || values.contains(key)) return false;
        const std::optional<Values> backup = Read(BackupPath());
        return backup && backup->contains(key);
    }

    // Made first, so that it outlasts the writes handed to it.
    FileWriter& _writer = FileWriter::Current();
    std::filesystem::path _path = Files::DataPath("preferences.json");
    Values _values;
    bool _changed = false;
    size_t _lastTextSize = 0;
    // Set by the writer when a write failed; `_fileIsSound` belongs to the writer once the store is made.
    std::atomic<bool> _failed = false;
    bool _fileIsSound = false;
};

}  // namespace

namespace Preferences {

void ExpectInEveryFile(std::string_view key) { PerRun<EveryFileHolds>().key = key; }

bool HasKey(std::string_view key) { return PerRun<Store>().Find(key) != nullptr; }
int GetInt(std::string_view key, int fallback) { return PerRun<Store>().Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return PerRun<Store>().Get(key, fallback); }
bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback) != 0; }

std::string GetString(std::string_view key, std::string_view fallback) {
    return PerRun<Store>().Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { PerRun<Store>().Set(key, value); }
void SetFloat(std::string_view key, float value) { PerRun<Store>().Set(key, value); }
void SetBool(std::string_view key, bool value) { SetInt(key, value); }
void SetString(std::string_view key, std::string_view value) { PerRun<Store>().Set(key, std::string(value)); }
void DeleteKey(std::string_view key) { PerRun<Store>().Delete(key); }
void DeleteAll() { PerRun<Store>().DeleteAll(); }
void Save() { PerRun<Store>().Save(); }

}  // namespace Preferences
