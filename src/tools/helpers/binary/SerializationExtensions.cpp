#include "tools/helpers/binary/SerializationExtensions.h"

#include "engine/base/Errors.h"
#include "tools/helpers/binary/CompressionExtensions.h"
#include "tools/helpers/binary/ConversionExtensions.h"

using namespace engine;

namespace SerializationExtensions {
namespace {

// A Guid lies in memory exactly as it is stored.
using GuidBytes = std::array<uint8_t, 16>;

}  // namespace

void WriteInt(BinaryWriter& io_Writer, int32_t i_Value)
{
    io_Writer.Write(i_Value);
}

void WriteLong(BinaryWriter& io_Writer, int64_t i_Value)
{
    io_Writer.Write(i_Value);
}

void WriteFloat(BinaryWriter& io_Writer, float i_Value)
{
    io_Writer.Write(i_Value);
}

void WriteBool(BinaryWriter& io_Writer, bool i_Value)
{
    io_Writer.Write(i_Value);
}

void WriteSerializedString(BinaryWriter& io_Writer, std::optional<std::string_view> i_Text)
{
    io_Writer.WriteString(ToStringSerial(i_Text));
}

void WriteVector2(BinaryWriter& io_Writer, Vec2 i_Vector)
{
    io_Writer.Write(i_Vector.x);
    io_Writer.Write(i_Vector.y);
}

void WriteVector3(BinaryWriter& io_Writer, const Vec3& i_Vector)
{
    WriteVector2(io_Writer, Vec2(i_Vector));
    io_Writer.Write(i_Vector.z);
}

Vec2 ReadVector2(BinaryReader& io_Reader)
{
    const float x = io_Reader.Read<float>();
    return {x, io_Reader.Read<float>()};
}

Vec3 ReadVector3(BinaryReader& io_Reader)
{
    const Vec2 xy = ReadVector2(io_Reader);
    return {xy, io_Reader.Read<float>()};
}

void WriteByteArray(BinaryWriter& io_Writer, ByteView i_Bytes)
{
    io_Writer.Write(ToRecordCount(i_Bytes.size()));
    io_Writer.WriteBytes(i_Bytes);
}

void WriteByteArrayCompressed(BinaryWriter& io_Writer, ByteView i_Bytes)
{
    WriteByteArray(io_Writer, CompressionExtensions::CompressBytes(i_Bytes).value_or(Bytes()));
}

std::optional<Bytes> ReadbByteArray(BinaryReader& io_Reader)
{
    const ByteView bytes = io_Reader.ReadBytes(io_Reader.Read<int32_t>());
    if (bytes.empty())
        return std::nullopt;
    return Bytes(bytes.begin(), bytes.end());
}

std::optional<Bytes> ReadbByteArrayCompressed(BinaryReader& io_Reader)
{
    return CompressionExtensions::DecompressBytes(ReadbByteArray(io_Reader).value_or(Bytes()));
}

void WriteGuid(BinaryWriter& io_Writer, const std::optional<Guid>& i_Guid)
{
    io_Writer.WriteString(ToStringSerial(i_Guid));
}

std::optional<Guid> ReadGuidNullable(BinaryReader& io_Reader)
{
    return GuidNullableFromSerialString(io_Reader.ReadString());
}

Guid ReadGuid(BinaryReader& io_Reader)
{
    return GuidFromSerialString(io_Reader.ReadString());
}

void WriteDateTime(BinaryWriter& io_Writer, DateTime i_Time)
{
    io_Writer.Write(i_Time.ToUtc().Ticks());
}

DateTime ReadDateTimeAsUTC(BinaryReader& io_Reader)
{
    const auto ticks = io_Reader.Read<int64_t>();
    if (ticks < 0 || ticks > DateTime::c_MAX_TICKS)
        throw DataError("binary record: a time lies outside the years 1 to 9999");
    return DateTime(ticks, eTimeKind::Utc);
}

DateTime ReadDateTimeAsLocalTime(BinaryReader& io_Reader)
{
    return ReadDateTimeAsUTC(io_Reader).ToLocal();
}

std::string ToStringSerial(std::optional<std::string_view> i_Text)
{
    return std::string(i_Text.value_or(""));
}

std::string ToStringSerial(const std::optional<Guid>& i_Guid)
{
    return i_Guid ? ConversionExtensions::ToBase64(std::bit_cast<GuidBytes>(*i_Guid)) : std::string();
}

std::optional<Guid> GuidNullableFromSerialString(std::string_view i_Text)
{
    if (i_Text.empty())
        return std::nullopt;
    const Bytes decoded = ConversionExtensions::FromBase64(i_Text);
    GuidBytes bytes{};
    if (decoded.size() != bytes.size())
        throw DataError("GUID: must have 16 bytes");
    std::ranges::copy(decoded, bytes.begin());
    return std::bit_cast<Guid>(bytes);
}

Guid GuidFromSerialString(std::string_view i_Text)
{
    return GuidNullableFromSerialString(i_Text).value_or(Guid());
}

}  // namespace SerializationExtensions
