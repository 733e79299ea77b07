#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "statics/store/data.h"

namespace Statics {

// Rows by one column, in the order in which their values first came. A later row takes an earlier one's place.
template <class Value>
class RowIndex {
public:
    void Put(Value value, Data* row);
    Data* Find(Value value) const;
    const std::vector<Data*>& Rows() const { return _rows; }

private:
    std::vector<Data*> _rows;
    std::unordered_map<Value, size_t> _places;
};

// The rows of one row class, whichever it is. DataBase is its typed face.
class Table {
public:
    struct RowClass {
        const std::type_info& type;
        Data* (*create)();
        const FieldSet& fields;
    };

    // Adds the rows of one table text. Malformed JSON and the rows' hooks throw; the rows before that stay.
    void Parse(std::string_view json, const RowClass& rowClass);

    RowIndex<int> byId;
    RowIndex<std::string_view> byKey;

private:
    std::vector<std::unique_ptr<Data>> _rows;
};

}  // namespace Statics
