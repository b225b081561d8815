#pragma once

#include "tools/helpers/binary/Bytes.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

/// Appends little-endian numbers and length-prefixed texts.
class BinaryWriter {
public:
    const Bytes& Written() const { return m_Bytes; }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Write(Number i_Number) { WriteBytes({reinterpret_cast<const uint8_t*>(&i_Number), sizeof i_Number}); }

    void WriteBytes(ByteView i_Bytes) { m_Bytes.insert(m_Bytes.end(), i_Bytes.begin(), i_Bytes.end()); }
    /// The byte count in groups of seven bits, lowest first, then the bytes.
    void WriteString(std::string_view i_Text);

private:
    Bytes m_Bytes;
};

/// Reads what a BinaryWriter wrote, from memory that must outlive it. Reading past the end throws DataError.
class BinaryReader {
public:
    explicit BinaryReader(ByteView i_Bytes) : m_Rest(i_Bytes) {}

    ByteView Rest() const { return m_Rest; }

    template <class Number>
    requires std::is_arithmetic_v<Number> Number Read()
    {
        if constexpr (std::is_same_v<Number, bool>) {
            return Read<uint8_t>() != 0;
        } else {
            Number number;
            std::memcpy(&number, ReadBytes(sizeof number).data(), sizeof number);
            return number;
        }
    }

    ByteView ReadBytes(int64_t i_Count);
    std::string ReadString();

private:
    ByteView m_Rest;
};

/// A size as the 32-bit count that records hold. Throws UsageError when it does not fit.
int32_t ToRecordCount(size_t i_Size);
