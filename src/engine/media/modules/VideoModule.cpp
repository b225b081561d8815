/*
 * Decodes the video track of an MP4 file into RGBA bitmaps with FFmpeg. Next asks the codec for a
 * picture and has feedCodec push packets until one comes out; convert then changes its pixel
 * format. At the end of the file the codec is drained, and Rewind must reset it before Next can
 * give pictures again.
 */
#include "engine/media/modules/VideoModule.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>

namespace engine {
namespace {

constexpr std::int64_t c_MAX_PIXELS = 3840 * 2160;
/// The converter writes whole vectors, so it may pass the end of the last row.
constexpr std::size_t c_CONVERTER_OVERRUN = 64;

// FFmpeg's free functions take the address of a pointer and null it; here that is the deleter's
// own copy.
template <class T, void (*Free)(T**)>
struct Freer {
    void operator()(T* i_Object) const { Free(&i_Object); }
};

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// Passes on results from 0 up, since some calls return a value there, such as the stream index
// from av_find_best_stream.
int check(int i_Result)
{
    if (i_Result >= 0)
        return i_Result;
    char text[AV_ERROR_MAX_STRING_SIZE]{};
    throw std::runtime_error(av_make_error_string(text, sizeof text, i_Result));
}

/// A downloaded file is read as MP4 and as nothing else: other formats can name further files or addresses to open.
AVFormatContext* openMp4(const std::string& i_File)
{
    AVFormatContext* format = nullptr;
    check(avformat_open_input(&format, ("file:" + i_File).c_str(), av_find_input_format("mp4"), nullptr));
    return format;
}

class Mp4Decoder final : public VideoDecoder {
public:
    explicit Mp4Decoder(const std::string& i_File) : m_Format(openMp4(i_File))
    {
        const AVCodec* codec = nullptr;
        m_Stream = m_Format->streams[check(av_find_best_stream(m_Format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0))];
        if (m_Stream->duration <= 0)
            throw std::runtime_error("The video has no length");

        m_Codec.reset(avcodec_alloc_context3(codec));
        if (!m_Codec || !m_Packet || !m_Picture)
            throw std::bad_alloc();
        check(avcodec_parameters_to_context(m_Codec.get(), m_Stream->codecpar));
        // Set before opening, so that the codec refuses pictures of more than 3840 * 2160 =
        // 8,294,400 pixels.
        m_Codec->max_pixels = c_MAX_PIXELS;
        check(avcodec_open2(m_Codec.get(), codec, nullptr));
    }

    double Duration() const override { return toSeconds(m_Stream->duration); }

    std::optional<VideoFrame> Next() override
    {
        int result = 0;
        // EAGAIN means that the codec wants more input; it can take several packets before a
        // picture comes out.
        while ((result = avcodec_receive_frame(m_Codec.get(), m_Picture.get())) == AVERROR(EAGAIN))
            feedCodec();
        if (result == AVERROR_EOF)
            return std::nullopt;
        check(result);
        return VideoFrame{convert(*m_Picture), toSeconds(m_Picture->best_effort_timestamp)};
    }

    void Rewind() override
    {
        check(av_seek_frame(m_Format.get(), m_Stream->index, 0, AVSEEK_FLAG_BACKWARD));
        // After the end of the file the codec is drained and takes no packets until its buffers
        // are flushed.
        avcodec_flush_buffers(m_Codec.get());
    }

private:
    double toSeconds(std::int64_t i_Ticks) const { return static_cast<double>(i_Ticks) * av_q2d(m_Stream->time_base); }

    void feedCodec()
    {
        av_packet_unref(m_Packet.get());
        const int result = av_read_frame(m_Format.get(), m_Packet.get());
        // A null packet tells the codec that no more will come, so it gives out the pictures it
        // still holds. Packets of other streams, such as sound, are dropped, and the loop in Next
        // calls again.
        if (result == AVERROR_EOF)
            check(avcodec_send_packet(m_Codec.get(), nullptr));
        else if (check(result); m_Packet->stream_index == m_Stream->index)
            check(avcodec_send_packet(m_Codec.get(), m_Packet.get()));
    }

    Bitmap convert(const AVFrame& i_Picture)
    {
        Bitmap bitmap;
        const int width = bitmap.Width = i_Picture.width;
        const int height = bitmap.Height = i_Picture.height;
        const auto format = static_cast<AVPixelFormat>(i_Picture.format);
        // sws_getCachedContext reuses or frees the context it is given, so ownership is released
        // first; otherwise the old one could be freed twice.
        m_Converter.reset(sws_getCachedContext(m_Converter.release(), width, height, format, width, height,
                                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!m_Converter)
            throw std::runtime_error("The video's pixel format is not supported");

        bitmap.Pixels.resize(width * height + c_CONVERTER_OVERRUN);
        // RGBA is one packed plane, so the entries for other planes stay zero.
        const int rowSizes[AV_NUM_DATA_POINTERS]{width * static_cast<int>(sizeof(Pixel))};
        std::uint8_t* const planes[AV_NUM_DATA_POINTERS]{reinterpret_cast<std::uint8_t*>(bitmap.Pixels.data())};
        check(sws_scale(m_Converter.get(), i_Picture.data, i_Picture.linesize, 0, height, planes, rowSizes));
        bitmap.Pixels.resize(width * height);
        return bitmap;
    }

    Owned<AVFormatContext, avformat_close_input> m_Format;
    Owned<AVCodecContext, avcodec_free_context> m_Codec;
    Owned<AVPacket, av_packet_free> m_Packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> m_Picture{av_frame_alloc()};
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> m_Converter{nullptr, sws_freeContext};
    // Belongs to m_Format, which frees it.
    const AVStream* m_Stream = nullptr;
};

}  // namespace

void OpenVideo(const std::string& i_File, std::unique_ptr<VideoDecoder>& i_Decoder)
{
    [[maybe_unused]] static const bool s_IsQuiet = (av_log_set_level(AV_LOG_QUIET), true);
    i_Decoder = std::make_unique<Mp4Decoder>(i_File);
}

}  // namespace engine
