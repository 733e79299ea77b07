/*
 * Reads a table text record by record, makes a row object for each and files it by id and by key.
 * The table owns the rows, while the indexes hold only pointers and, for keys, views into the
 * rows' own strings. That is why a replaced row must stay in _rows, and why a key must not change
 * once it is filed.
 */
#include "statics/store/table.h"

#include "engine/core/log.h"
#include "framework/log/debug_logger.h"
#include "framework/text/field_codec.h"

namespace Statics {
namespace {

// Cuts off the namespaces: "Statics::Skin" leaves "Skin". Without a colon, npos + 1 wraps to 0 and
// the whole name stays.
void ReportEmpty(const std::type_info& rowClass) {
    const std::string name = TypeName(rowClass);
    DebugLogger::LogError("Static - " + name.substr(name.rfind(':') + 1) + "이 비어있습니다.");
}

}  // namespace

template <class Value>
void RowIndex<Value>::Put(Value value, Data* row) {
    // For ids 5, 7, 5 the third row takes over position 0, so Rows() holds two entries: the third
    // row, then the second.
    const auto [place, isNew] = _places.try_emplace(value, _rows.size());
    if (isNew)
        _rows.push_back(row);
    else
        _rows[place->second] = row;
}

template <class Value>
Data* RowIndex<Value>::Find(Value value) const {
    const auto place = _places.find(value);
    return place == _places.end() ? nullptr : _rows[place->second];
}

// The member bodies are in this file alone, so another value type needs its own line here to link.
template class RowIndex<int>;
template class RowIndex<std::string_view>;

void Table::Parse(std::string_view json, const RowClass& rowClass) {
    JsonRecordReader reader(json);
    if (!reader.BeginArray() || !reader.Next()) return ReportEmpty(rowClass.type);
    const JsonRecord* header = reader.Record();
    const bool hasIds = header && header->Find("id"), hasKeys = header && header->Find("key");

    if (!reader.Next()) return ReportEmpty(rowClass.type);
    do {
        if (!reader.Record()) continue;
        Data* row = rowClass.create();
        // Owned before it is decoded, so a throw there does not leak the row, and neither index
        // knows it yet.
        _rows.emplace_back(row);
        FieldCodec::Decode(*reader.Record(), rowClass.fields, row, FieldCodec::TABLES);
        if (hasIds && row->id >= 1) byId.Put(row->id, row);
        if (hasKeys && !row->key.empty()) byKey.Put(row->key, row);
        // Runs last, so the hook can already find its own row in the indexes. If it throws, the
        // row stays filed.
        row->ParseJson();
    } while (reader.Next());
}

}  // namespace Statics
