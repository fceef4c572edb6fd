#pragma once
// Constants of the .NET binary serialization format (MS-NRBF) that the save file uses, and the two
// names this game writes into it.
#include <cstdint>
#include <string_view>

namespace nrbf {

/// The library record's name. A .NET program reads our save with BinaryFormatter when `User` and
/// `ItemState` are [Serializable] types without a namespace in an assembly named "Moonpuffs".
inline constexpr std::string_view kLibraryName = "Moonpuffs, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
/// The system type name written for the UnlockedGames list; every .NET runtime resolves it.
inline constexpr std::string_view kStringListTypeName =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
/// Any runtime's list of strings starts with this (the rest names the runtime's core library).
inline constexpr std::string_view kStringListPrefix = "System.Collections.Generic.List`1[[System.String,";

enum class Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

/// A date-time is 62 bits of ticks and 2 bits of kind (1 UTC, 2 local, 3 local in a repeated hour).
inline constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
/// Ticks of 9999-12-31 23:59:59.9999999, the largest date .NET accepts.
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999LL;

}  // namespace nrbf
