#pragma once

#include <string>

#include "framework/text/fields.h"

// Lists a row class's columns besides id and key. Each is a public field named exactly like its column.
#define COLUMNS(...) FIELDS(id, key, __VA_ARGS__)

namespace Statics {

// One row of a table. Rows last for the whole run, so pointers to them may be kept.
struct Data {
    Data() = default;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    virtual ~Data() = default;

    // Runs once, after the columns are filled: the place to derive values and to file the row. A throw ends the table.
    virtual void ParseJson() {}

    // A row is found by id when that is 1 or more, and by key when that is not empty.
    int id = 0;
    std::string key;
};

}  // namespace Statics
