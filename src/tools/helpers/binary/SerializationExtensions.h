#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "tools/helpers/binary/BinaryStreams.h"

#include <array>

/// The fields of a GUID, in the order in which its text shows them.
struct Guid {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    std::array<uint8_t, 8> Data4{};

    bool operator==(const Guid&) const = default;
};

/// The fields of binary records. Whatever reads throws DataError for a field that is cut short or damaged.
namespace SerializationExtensions {

// The reader's own Read and ReadString give these back.
void WriteInt(BinaryWriter& io_Writer, int32_t i_Value);
void WriteLong(BinaryWriter& io_Writer, int64_t i_Value);
void WriteFloat(BinaryWriter& io_Writer, float i_Value);
void WriteBool(BinaryWriter& io_Writer, bool i_Value);
void WriteSerializedString(BinaryWriter& io_Writer, std::optional<std::string_view> i_Text);

void WriteVector2(BinaryWriter& io_Writer, engine::Vec2 i_Vector);
void WriteVector3(BinaryWriter& io_Writer, const engine::Vec3& i_Vector);
engine::Vec2 ReadVector2(BinaryReader& io_Reader);
engine::Vec3 ReadVector3(BinaryReader& io_Reader);

// A count, then the bytes. No bytes read back as none.
void WriteByteArray(BinaryWriter& io_Writer, ByteView i_Bytes);
void WriteByteArrayCompressed(BinaryWriter& io_Writer, ByteView i_Bytes);
std::optional<Bytes> ReadbByteArray(BinaryReader& io_Reader);
std::optional<Bytes> ReadbByteArrayCompressed(BinaryReader& io_Reader);

void WriteGuid(BinaryWriter& io_Writer, const std::optional<Guid>& i_Guid);
std::optional<Guid> ReadGuidNullable(BinaryReader& io_Reader);
/// All zero for an absent one.
Guid ReadGuid(BinaryReader& io_Reader);

/// The ticks of the time in UTC.
void WriteDateTime(BinaryWriter& io_Writer, engine::DateTime i_Time);
engine::DateTime ReadDateTimeAsUTC(BinaryReader& io_Reader);
engine::DateTime ReadDateTimeAsLocalTime(BinaryReader& io_Reader);

std::string ToStringSerial(std::optional<std::string_view> i_Text);
/// The base64 of its 16 bytes, the first three fields little-endian; empty for an absent one.
std::string ToStringSerial(const std::optional<Guid>& i_Guid);
std::optional<Guid> GuidNullableFromSerialString(std::string_view i_Text);
Guid GuidFromSerialString(std::string_view i_Text);

}  // namespace SerializationExtensions
