#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// A row of a table of test cases that goes by its name: in the test's name and where the test prints its case. `Row`
// is the row's own type, so that its printing is an exact match, ahead of the test library's own.
template <typename Row>
struct NamedRow {
    const char* name;

    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
    // For the name that each instantiation gives its rows.
    static std::string NameOf(const testing::TestParamInfo<Row>& info) { return info.param.name; }
};
