#include "tools/helpers/binary/CompressionExtensions.h"

#include "engine/base/Errors.h"
#include "tools/helpers/binary/BinaryStreams.h"

#include <array>
#include <bzlib.h>
#include <memory>

namespace CompressionExtensions {
namespace {

constexpr int c_BLOCK_SIZE = 9;  // In 100 kB; the largest.
constexpr size_t c_CHUNK_SIZE = 16 * 1024;

// A bzip2 stream in either direction, which appends its output a chunk at a time.
class Stream {
public:
    Stream(ByteView i_Input, int (*i_Begin)(bz_stream*), int (*i_End)(bz_stream*)) : m_End(i_End)
    {
        m_State.next_in = const_cast<char*>(AsText(i_Input).data());
        m_State.avail_in = ToRecordCount(i_Input.size());
        if (i_Begin(&m_State) != BZ_OK)
            throw std::bad_alloc();
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { m_End(&m_State); }

    int Advance(int (*i_Step)(bz_stream*), Bytes& io_Output)
    {
        std::array<char, c_CHUNK_SIZE> chunk;
        m_State.next_out = chunk.data();
        m_State.avail_out = chunk.size();
        const int status = i_Step(&m_State);
        io_Output.insert(io_Output.end(), chunk.begin(), chunk.end() - m_State.avail_out);
        return status;
    }

    bool HasInput() const { return m_State.avail_in > 0; }
    bool IsStarved() const { return !HasInput() && m_State.avail_out > 0; }

private:
    bz_stream m_State{};
    int (*m_End)(bz_stream*);
};

int beginCompressing(bz_stream* io_State)
{
    return BZ2_bzCompressInit(io_State, c_BLOCK_SIZE, 0, 0);
}

int compress(bz_stream* io_State)
{
    return BZ2_bzCompress(io_State, BZ_FINISH);
}

int beginDecompressing(bz_stream* io_State)
{
    return BZ2_bzDecompressInit(io_State, 0, 0);
}

}  // namespace

std::optional<Bytes> CompressBytes(ByteView i_Bytes)
{
    if (i_Bytes.empty())
        return std::nullopt;
    BinaryWriter length;
    length.Write(ToRecordCount(i_Bytes.size()));

    Bytes packed = length.Written();
    Stream stream(i_Bytes, beginCompressing, BZ2_bzCompressEnd);
    while (stream.Advance(compress, packed) == BZ_FINISH_OK) {
    }
    return packed;
}

std::optional<Bytes> DecompressBytes(ByteView i_Bytes)
{
    if (i_Bytes.empty())
        return std::nullopt;
    BinaryReader reader(i_Bytes);
    const int32_t length = reader.Read<int32_t>();

    // The stated length only limits the output: memory follows what the stream really holds.
    Bytes bytes;
    Stream stream(reader.Rest(), beginDecompressing, BZ2_bzDecompressEnd);
    int status = BZ_OK;
    do
        status = stream.Advance(BZ2_bzDecompress, bytes);
    while (status == BZ_OK && !stream.IsStarved() && std::ssize(bytes) <= length);

    if (status != BZ_STREAM_END || stream.HasInput() || std::ssize(bytes) != length)
        throw engine::DataError("compressed data: is damaged, cut short, or not of the stated length");
    return bytes;
}

}  // namespace CompressionExtensions
