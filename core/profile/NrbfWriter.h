#pragma once
// Writes the profile as one MS-NRBF message, laid out as .NET's BinaryFormatter lays out a
// [Serializable] class `User` (library "Moonpuffs", see NrbfFormat.h):
//   header; library 2; root class record with member types (id 1) and its 22 values; then each
//   referenced object once in order of first reference: the UnlockedGames list, Items (ItemState
//   elements inline, negative ids), the three count arrays, the two flag arrays, the list's item
//   array (capacity long, unused slots as null runs); message end.
#include <cstdint>
#include <vector>

#include "core/profile/User.h"

class NrbfWriter {
public:
    static std::vector<uint8_t> WriteUser(const User& user);
};
