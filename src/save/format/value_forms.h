// The texts in which a record's values are stored. Lists are joined by ";", their inner lists by ",", and a key is
// joined to its value by "_": "1,2;0;3", "4_1,2;7_0", "Money_500;;Money_20,Zerazo1_3".
#pragma once

#include "save/instance_save_data.h"

namespace SaveFormat {

std::string Encode(int value);
std::string Encode(float value);
std::string Encode(bool value);
std::string Encode(const std::string& text);
std::string Encode(const InstanceSaveData::Ints& values);
std::string Encode(const InstanceSaveData::TypeLists& lists);
std::string Encode(const InstanceSaveData::MachineGrades& grades);
std::string Encode(const InstanceSaveData::MachineTypes& types);
std::string Encode(const InstanceSaveData::ItemCounts& counts, char separator = ',');
std::string Encode(const InstanceSaveData::CostList& costs);
std::string Encode(const std::vector<GarbageType>& kinds);
std::string Encode(const std::vector<ItemType>& kinds);
std::string Encode(const std::vector<std::string>& texts);
std::string Encode(const OrderedMap<Zone, bool>& flags);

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
