// The rows of every table, for the whole run, by id and by key. Lookups never fail: they give null, 0 or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "statics/store/table.h"

namespace Statics {

enum class TYPE_BY { ID, KEY };

namespace DataBase {

template <class Row>
Table& TableOf() {
    struct Rows : Table {};
    return PerRun<Rows>();
}

// The text is a JSON array: a header that names the columns, then one object for each row.
template <class Row>
void Parse(std::string_view json) {
    TableOf<Row>().Parse(json, {typeid(Row), []() -> Data* { return new Row(); }, FieldSet::Of(Row())});
}

template <class Row>
Row* Get(int id) {
    return static_cast<Row*>(TableOf<Row>().byId.Find(id));
}

template <class Row>
Row* Get(std::string_view key) {
    return static_cast<Row*>(TableOf<Row>().byKey.Find(key));
}

template <class Row>
bool ContainsKey(std::string_view key) {
    return Get<Row>(key) != nullptr;
}

// Of the rows that have an id.
template <class Row>
int GetCount() {
    return static_cast<int>(TableOf<Row>().byId.Rows().size());
}

// These list in table order.
template <class Row>
std::vector<Row*> GetValues(TYPE_BY by = TYPE_BY::ID) {
    const Table& table = TableOf<Row>();
    std::vector<Row*> rows;
    for (Data* row : by == TYPE_BY::ID ? table.byId.Rows() : table.byKey.Rows()) rows.push_back(static_cast<Row*>(row));
    return rows;
}

template <class Row>
std::vector<int> GetIds() {
    std::vector<int> ids;
    for (const Data* row : TableOf<Row>().byId.Rows()) ids.push_back(row->id);
    return ids;
}

template <class Row>
std::vector<std::string> GetKeys() {
    std::vector<std::string> keys;
    for (const Data* row : TableOf<Row>().byKey.Rows()) keys.push_back(row->key);
    return keys;
}

// Whether start-up or the recovery has filled the store.
bool Initialized();
void SetInitialized();

// Fetched remote values whose keys have no RemoteConfig row. An empty key is ignored.
void AddRemoteConfig(std::string_view key, std::string_view value);
bool ContainsRemoteConfigKey(std::string_view key);
std::optional<std::string> GetRemoteConfigValue(std::string_view key);

}  // namespace DataBase
}  // namespace Statics
