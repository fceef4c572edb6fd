#pragma once
// Reads a profile from an MS-NRBF message such as .NET's BinaryFormatter writes for a [Serializable]
// class `User` (NrbfWriter.h has the layout). Any library name and any runtime's name of the string
// list are accepted, as are every record form the format allows for these members (shared strings as
// references, null objects and null runs, class or class-with-id elements, typed or untyped members,
// references before or after their object). Anything else is refused with a reason: the reader never
// reads past the end, and what it allocates is bounded by the size of the input.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/profile/User.h"

class NrbfReader {
public:
    /// The profile, or nothing with the reason in *error. Arrays keep the length the file gives them.
    static std::optional<User> ReadUser(std::span<const uint8_t> bytes, std::string* error = nullptr);
};
