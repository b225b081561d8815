/*
 * Checks the byte formats of the helpers: Base64, compressed blocks, binary records and text with
 * a byte order mark. Each format is compared with bytes written out by hand or with another
 * program, since a round trip alone would miss an error made the same way in both directions.
 * Damaged input must end in a DataError, while empty input often gives no value instead.
 */
#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "support/TempFolder.h"
#include "tools/helpers/KeltoExtensions.h"
#include "tools/helpers/binary/CompressionExtensions.h"
#include "tools/helpers/binary/ConversionExtensions.h"
#include "tools/helpers/binary/SerializationExtensions.h"

#include <gtest/gtest.h>
#include <random>

using namespace engine;
using namespace CompressionExtensions;
using namespace ConversionExtensions;
using namespace SerializationExtensions;
using namespace std::string_view_literals;

namespace {

// The generator starts from its default seed, so equal sizes give equal bytes. The record test
// relies on this when it calls noise(50) once to write and once to compare.
Bytes noise(size_t i_Size)
{
    std::minstd_rand random;
    Bytes bytes(i_Size);
    std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(random()); });
    return bytes;
}

}  // namespace

TEST(Base64, MatchesTheStandardAndRefusesAnythingElse)
{
    // The last case encodes to the groups 62, 63, 63, 62 and so covers both characters of the
    // alphabet that are neither letters nor digits.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ToBase64(ToBytes(plain)), encoded);
        EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
    }
    // In turn: padding missing, too much padding, data after the padding, and a character outside
    // the alphabet.
    for (const char* broken : {"Zg", "Z===", "Zg==Zg==", "Zm9*"})
        EXPECT_THROW(FromBase64(broken), DataError) << broken;
}

TEST(Compression, GivesTheLengthAndAStreamThatTheBzip2ProgramUnpacks)
{
    const Bytes data = noise(0x012345);
    const Bytes packed = *CompressBytes(data);
    // The length comes first as four bytes, lowest first: 0x012345 is stored as 45 23 01 00. The
    // suffix sv keeps the zero at the end, which a plain literal would lose.
    EXPECT_EQ(AsText(packed).substr(0, 4), "\x45\x23\x01\0"sv);
    EXPECT_EQ(DecompressBytes(packed), data);

    const TempFolder folder;
    // Without the four length bytes the rest is an ordinary bzip2 file, which the program replaces
    // with one named "data".
    WriteFile(folder.Path() + "/data.bz2", AsText(packed).substr(4));
    ASSERT_EQ(std::system(("bzip2 -d " + folder.Path() + "/data.bz2").c_str()), 0);
    EXPECT_EQ(ReadFile(folder.Path() + "/data"), AsText(data));

    // 65536 bytes end exactly on the edge of any buffer whose size is a smaller power of two, so
    // no partly filled last chunk follows.
    const Bytes wholeChunks(1 << 16, 7);
    EXPECT_EQ(DecompressBytes(*CompressBytes(wholeChunks)), wholeChunks);
    EXPECT_FALSE(CompressBytes({}));
    EXPECT_FALSE(DecompressBytes({}));
}

TEST(Compression, RefusesEveryCutAndEveryWrongLengthOrByte)
{
    const Bytes packed = *CompressBytes(noise(100));
    // The loop starts at 1 because empty input is no error but gives no value.
    for (size_t size = 1; size < packed.size(); ++size)
        EXPECT_THROW(DecompressBytes(ByteView(packed).first(size)), DataError) << size;

    // The true length is 100, held in byte 0. The cases claim one byte less, one more, a huge
    // length and one with the top bit set; the last flips a byte within the compressed data.
    const std::pair<size_t, uint8_t> damages[] = {{0, 99}, {0, 101}, {3, 0x7F}, {3, 0xFF}, {100, ~packed[100]}};
    for (const auto& [at, byte] : damages) {
        Bytes damaged = packed;
        damaged[at] = byte;
        EXPECT_THROW(DecompressBytes(damaged), DataError) << at;
    }
}

TEST(BinaryRecords, AreExactToTheByteAndReadBack)
{
    const Guid guid{0x00112233, 0x4455, 0x6677, {0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}};
    const DateTime time(0x0807060504030201, eTimeKind::Utc);
    BinaryWriter writer;
    WriteInt(writer, -2);
    WriteBool(writer, true);
    WriteVector3(writer, {1, -2, 0.5f});
    WriteByteArray(writer, Bytes{9, 8});
    WriteByteArray(writer, {});
    WriteGuid(writer, guid);
    WriteGuid(writer, std::nullopt);
    // The time is handed over as local, but the bytes expected below are the UTC ticks 01 to 08,
    // lowest first.
    WriteDateTime(writer, time.ToLocal());
    WriteSerializedString(writer, std::string(300, 'x'));

    // Numbers are stored lowest byte first, so -2 becomes FE FF FF FF. Arrays have a four-byte
    // count. The Guid is a string of 0x18, or 24, Base64 characters, and a missing one is the
    // empty string. String lengths use seven bits a byte: 300 is 44 + 2 * 128, written as AC 02.
    EXPECT_EQ(AsText(writer.Written()), std::string("\xFE\xFF\xFF\xFF\x01"
                                                    "\0\0\x80\x3F\0\0\0\xC0\0\0\0\x3F"
                                                    "\x02\0\0\0\x09\x08\0\0\0\0"
                                                    "\x18MyIRAFVEd2aImaq7zN3u/w==\0"
                                                    "\x01\x02\x03\x04\x05\x06\x07\x08\xAC\x02"sv) +
                                            std::string(300, 'x'));

    WriteByteArrayCompressed(writer, noise(50));
    // Records carry no mark of their type, so the reads must follow the order of the writes
    // exactly.
    BinaryReader reader(writer.Written());
    EXPECT_EQ(reader.Read<int32_t>(), -2);
    EXPECT_TRUE(reader.Read<bool>());
    EXPECT_EQ(ReadVector3(reader), Vec3(1, -2, 0.5f));
    EXPECT_EQ(ReadbByteArray(reader), (Bytes{9, 8}));
    // An array written empty comes back as no value, so a reader cannot tell the two apart.
    EXPECT_FALSE(ReadbByteArray(reader));
    EXPECT_EQ(ReadGuid(reader), guid);
    EXPECT_FALSE(ReadGuidNullable(reader));
    EXPECT_EQ(ReadDateTimeAsUTC(reader), time);
    EXPECT_EQ(reader.ReadString(), std::string(300, 'x'));
    EXPECT_EQ(ReadbByteArrayCompressed(reader), noise(50));
}

TEST(BinaryRecords, RefuseCountsAndValuesThatTheInputCannotHold)
{
    using Read = void (*)(BinaryReader&);
    const Read array = [](BinaryReader& io_Reader) { ReadbByteArray(io_Reader); };
    const Read guid = [](BinaryReader& io_Reader) { ReadGuid(io_Reader); };
    const Read time = [](BinaryReader& io_Reader) { ReadDateTimeAsUTC(io_Reader); };
    // The arrays claim 2147483647 elements, then a count with all bits set, then break off within
    // the count. The first Guid has a length that runs past five bytes, the second decodes to 2
    // bytes instead of 16, and the time is the largest signed 64-bit number, beyond the range of
    // dates.
    const std::pair<Read, std::string_view> cases[] = {{array, "\xFF\xFF\xFF\x7Fxy"},
                                                       {array, "\xFF\xFF\xFF\xFFxy"},
                                                       {array, "\x01"},
                                                       {guid, "\xFF\xFF\xFF\xFF\xFF\x01"},
                                                       {guid, "\x04Zm8="},
                                                       {time, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F"}};
    for (const auto& [read, input] : cases) {
        const Bytes bytes = ToBytes(input);
        BinaryReader reader(bytes);
        EXPECT_THROW(read(reader), DataError);
    }
}

TEST(TextBytes, CarryAndHonourTheByteOrderMark)
{
    EXPECT_EQ(KeltoExtensions::KeltoStringToBytes("abc"), (Bytes{0xEF, 0xBB, 0xBF, 0x61, 0x62, 0x63}));
    EXPECT_FALSE(KeltoExtensions::KeltoStringToBytes(""));

    // A mark selects UTF-8 or either byte order of UTF-16 and is left out of the text. Without one
    // the bytes are read as UTF-8, where an invalid byte becomes U+FFFD. The cases with zero bytes
    // need the suffix sv, or they would end at the first zero.
    const std::pair<std::string_view, std::string_view> cases[] = {{"", ""},
                                                                   {"\xEF\xBB\xBFx∞", "x∞"},
                                                                   {"\xFF\xFEx\0\x1E\x22"sv, "x∞"},
                                                                   {"\xFE\xFF\0x"sv, "x"},
                                                                   {"x\xFFy", "x\uFFFDy"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(KeltoExtensions::KeltoBytesToString(ToBytes(bytes)), text);
}
