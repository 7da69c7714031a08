#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "Plugins/KQ/Runtime/DateTime.h"
#include "Plugins/KQ/Runtime/TimeSpan.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace KQ {

/// The kind of a value type, as the stored-text conversion sees it. The type
/// for each kind is fixed. The 128-bit decimal and the engine value types the
/// engine does not have (integer vectors, Vector4, quaternion, Color32, rectangles,
/// RangeInt, matrix, rays) have no type here, so those kinds are never reported.
class Classifier_Struct_Data_Type {
public:
    enum class StructDataType : std::int32_t {
        Unknown = 0,
        SByte = 1,
        Byte = 2,
        Int16 = 3,
        UInt16 = 4,
        Int32 = 5,
        UInt32 = 6,
        Int64 = 7,
        UInt64 = 8,
        Char = 9,
        Float = 10,
        Double = 11,
        Decimal = 12,
        Boolean = 13,
        String = 14,
        DateTime = 15,
        TimeSpan = 16,
        ByteArray = 17,
        Vector2 = 18,
        Vector2Int = 19,
        Vector3 = 20,
        Vector3Int = 21,
        Vector4 = 22,
        Quaternion = 23,
        Color = 24,
        Color32 = 25,
        Rect = 26,
        RectInt = 27,
        RangeInt = 28,
        Matrix4x4 = 29,
        Ray = 30,
        Ray2D = 31,
    };

    using SByteType = std::int8_t;
    using ByteType = std::uint8_t;
    using ShortType = std::int16_t;
    using UShortType = std::uint16_t;
    using IntType = std::int32_t;
    using UIntType = std::uint32_t;
    using LongType = std::int64_t;
    using ULongType = std::uint64_t;
    using CharType = char16_t;  // one UTF-16 text unit
    using StringType = std::string;
    using FloatType = float;
    using DoubleType = double;
    using BoolType = bool;
    using DateTimeType = KQ::DateTime;
    using TimeSpanType = KQ::TimeSpan;
    using ByteArray = std::vector<std::uint8_t>;
    using Vector2Type = Engine::Vector2;
    using Vector3Type = Engine::Vector3;
    using ColorType = Engine::Color;

    /// The first kind, in enumeration order, whose type is T; Unknown when none is.
    template <class T>
    static constexpr StructDataType GetStructDataType() {
        using U = std::remove_cv_t<T>;
        using K = StructDataType;
        if constexpr (std::is_same_v<U, SByteType>) return K::SByte;
        else if constexpr (std::is_same_v<U, ByteType>) return K::Byte;
        else if constexpr (std::is_same_v<U, ShortType>) return K::Int16;
        else if constexpr (std::is_same_v<U, UShortType>) return K::UInt16;
        else if constexpr (std::is_same_v<U, IntType>) return K::Int32;
        else if constexpr (std::is_same_v<U, UIntType>) return K::UInt32;
        // long and long long are both 64-bit here; either is the 64-bit kind.
        else if constexpr (std::is_same_v<U, LongType> || std::is_same_v<U, long long>) return K::Int64;
        else if constexpr (std::is_same_v<U, ULongType> || std::is_same_v<U, unsigned long long>) return K::UInt64;
        else if constexpr (std::is_same_v<U, CharType>) return K::Char;
        else if constexpr (std::is_same_v<U, FloatType>) return K::Float;
        else if constexpr (std::is_same_v<U, DoubleType>) return K::Double;
        else if constexpr (std::is_same_v<U, BoolType>) return K::Boolean;
        else if constexpr (std::is_same_v<U, StringType>) return K::String;
        else if constexpr (std::is_same_v<U, DateTimeType>) return K::DateTime;
        else if constexpr (std::is_same_v<U, TimeSpanType>) return K::TimeSpan;
        else if constexpr (std::is_same_v<U, ByteArray>) return K::ByteArray;
        else if constexpr (std::is_same_v<U, Vector2Type>) return K::Vector2;
        else if constexpr (std::is_same_v<U, Vector3Type>) return K::Vector3;
        else if constexpr (std::is_same_v<U, ColorType>) return K::Color;
        else return K::Unknown;
    }
};

}  // namespace KQ
