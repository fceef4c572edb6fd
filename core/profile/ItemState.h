#pragma once
// State of one collection item. Stored in the save file as a 32-bit integer.
#include <cstdint>

enum class ItemState : int32_t { Blocked = 0, GoldBlocked = 1, ADBlocked = 2, Unblocked = 3 };
