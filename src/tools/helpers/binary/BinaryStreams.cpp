#include "tools/helpers/binary/BinaryStreams.h"

#include "engine/base/Errors.h"

#include <utility>

namespace {

constexpr int c_GROUP_BITS = 7;
constexpr int c_MORE_FOLLOWS = 1 << c_GROUP_BITS;
constexpr int c_MOST_GROUPS = 5;

}  // namespace

int32_t ToRecordCount(size_t i_Size)
{
    engine::Require(std::in_range<int32_t>(i_Size), "A record holds less than 2 GiB: split the data.");
    return static_cast<int32_t>(i_Size);
}

void BinaryWriter::WriteString(std::string_view i_Text)
{
    int32_t count = ToRecordCount(i_Text.size());
    for (; count >= c_MORE_FOLLOWS; count >>= c_GROUP_BITS)
        Write(static_cast<uint8_t>(count | c_MORE_FOLLOWS));
    Write(static_cast<uint8_t>(count));
    m_Bytes.insert(m_Bytes.end(), i_Text.begin(), i_Text.end());
}

ByteView BinaryReader::ReadBytes(int64_t i_Count)
{
    if (i_Count < 0 || i_Count > std::ssize(m_Rest))
        throw engine::DataError("binary record: is cut short, or holds a wrong count");
    return std::exchange(m_Rest, m_Rest.subspan(i_Count)).first(i_Count);
}

std::string BinaryReader::ReadString()
{
    int64_t count = 0;
    for (int group = 0; group < c_MOST_GROUPS; ++group) {
        const int64_t byte = Read<uint8_t>();
        count |= byte % c_MORE_FOLLOWS << group * c_GROUP_BITS;
        if (byte < c_MORE_FOLLOWS)
            return std::string(AsText(ReadBytes(count)));
    }
    throw engine::DataError("binary record: a text's length does not end");
}
