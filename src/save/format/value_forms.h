// The texts in which a record's values are stored. Lists are joined by ";", their inner lists by ",", and a key is
// joined to its value by "_": "1,2;0;3", "4_1,2;7_0", "Money_500;;Money_20,Zerazo1_3".
#pragma once

#include "save/instance_save_data.h"

namespace SaveFormat {

// Each adds the value's stored text to the end of `text`, which keeps its room from one value to the next.
void Append(std::string& text, int value);
void Append(std::string& text, float value);
void Append(std::string& text, bool value);
void Append(std::string& text, const char*) = delete;
void Append(std::string& text, const std::string& value);
void Append(std::string& text, const InstanceSaveData::Ints& values);
void Append(std::string& text, const InstanceSaveData::TypeLists& lists);
void Append(std::string& text, const InstanceSaveData::MachineGrades& grades);
void Append(std::string& text, const InstanceSaveData::MachineTypes& types);
void Append(std::string& text, const InstanceSaveData::ItemCounts& counts, char separator = ',');
void Append(std::string& text, const InstanceSaveData::CostList& costs);
void Append(std::string& text, const std::vector<GarbageType>& kinds);
void Append(std::string& text, const std::vector<ItemType>& kinds);
void Append(std::string& text, const std::vector<std::string>& texts);
void Append(std::string& text, const OrderedMap<Zone, bool>& flags);

// The stored text of the value alone.
template <class T, class... Options>
std::string Encode(const T& value, Options... options) {
    std::string text;
    Append(text, value, options...);
    return text;
}

// Each replaces the value. An item that cannot be read becomes a neutral one, so that the others keep their places; an
// empty text is one such item. Where places mean nothing it is left out. The maps throw when the key of a neutral item
// is already taken.
void Decode(std::string_view text, int& value);
void Decode(std::string_view text, float& value);
void Decode(std::string_view text, bool& value);
void Decode(std::string_view text, std::string& value);
void Decode(std::string_view text, InstanceSaveData::Ints& values);
void Decode(std::string_view text, InstanceSaveData::TypeLists& lists);
void Decode(std::string_view text, InstanceSaveData::MachineGrades& grades);
void Decode(std::string_view text, InstanceSaveData::MachineTypes& types);
void Decode(std::string_view text, InstanceSaveData::ItemCounts& counts);
void Decode(std::string_view text, InstanceSaveData::CostList& costs);
void Decode(std::string_view text, std::vector<GarbageType>& kinds);
void Decode(std::string_view text, std::vector<ItemType>& kinds);
void Decode(std::string_view text, std::vector<std::string>& texts);
void Decode(std::string_view text, OrderedMap<Zone, bool>& flags);

}  // namespace SaveFormat
