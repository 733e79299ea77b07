// Lets a class be filled from JSON and written to it, member by member:
//
//     struct Prize {
//         int amount = 0;
//         std::string name;
//         FIELDS(amount, name);
//     };
//
// A field is a bool, int, int64_t, float, double, std::string or named enumeration.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"

#define FIELDS(...)                                                                         \
    FieldSet DescribeFields() const { return FieldSet(this, #__VA_ARGS__, {__VA_ARGS__}); } \
    static_assert(true)

enum class FieldKind { Bool, Int, Long, Float, Double, Text, Enum };

// Where one field lies in the objects of its class.
struct Field {
    std::string_view name;
    FieldKind kind;
    size_t offset;
    const EnumTable* members;

    template <class T>
    T& In(void* object) const {
        return *reinterpret_cast<T*>(static_cast<char*>(object) + offset);
    }
    template <class T>
    const T& In(const void* object) const {
        return In<T>(const_cast<void*>(object));
    }
};

// The fields of one class, in the order in which FIELDS lists them.
class FieldSet {
public:
    struct Sample {
        Sample(const bool& field) : address(&field), kind(FieldKind::Bool) {}
        Sample(const int& field) : address(&field), kind(FieldKind::Int) {}
        Sample(const int64_t& field) : address(&field), kind(FieldKind::Long) {}
        Sample(const float& field) : address(&field), kind(FieldKind::Float) {}
        Sample(const double& field) : address(&field), kind(FieldKind::Double) {}
        Sample(const std::string& field) : address(&field), kind(FieldKind::Text) {}
        template <NamedEnum E>
        Sample(const E& field) : address(&field), kind(FieldKind::Enum), members(&EnumTable::Of<E>()) {}
        // Any other kind would be converted, and the copy's address taken.
        template <class Other>
        Sample(const Other&) = delete;

        const void* address;
        FieldKind kind;
        const EnumTable* members = nullptr;
    };

    FieldSet(const void* object, std::string_view names, std::initializer_list<Sample> samples);

    // A subclass that inherits FIELDS must have that base first.
    template <class T>
    static const FieldSet& Of(const T& object) {
        static const FieldSet fields = object.DescribeFields();
        return fields;
    }

    const std::vector<Field>& All() const { return _fields; }
    const Field* Find(std::string_view name) const;

private:
    std::vector<Field> _fields;
};
