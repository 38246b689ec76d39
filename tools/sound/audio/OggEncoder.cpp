/*
 * Turns a finished stereo sound into the bytes of an Ogg Vorbis file with libvorbis and libogg.
 * Setting up the encoder also writes the stream's headers; encodeOgg then feeds the samples in
 * chunks, whose packets gather in the Ogg stream, and finishing ends the stream and cuts the rest
 * into pages. The pages collect in one string, so writes must come in playing order and finish
 * comes once, last.
 */
#include "audio/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace sound {
namespace {

constexpr float quality = 0.5F;
// Encoders usually draw a stream's serial number at random; a fixed one keeps the file the same in every build.
constexpr int serialNumber = 1;

class OggEncoder {
public:
    OggEncoder() {
        vorbis_info_init(&format);
        if (vorbis_encode_init_vbr(&format, 2, sampleRate, quality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&analysis, &format);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, serialNumber);
        writeHeaders();
    }
    // The libvorbis and libogg states hold pointers, some to each other, so a copy would share
    // them and clear them twice.
    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;
    ~OggEncoder() {
        // Clears in the reverse order of the setup, since the block refers to the analysis state
        // and that to the format.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_info_clear(&format);
    }

    void write(const Stereo& sound, std::size_t start, std::size_t count) {
        float** channels = vorbis_analysis_buffer(&analysis, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            channels[0][i] = static_cast<float>(sound.left[start + i]);
            channels[1][i] = static_cast<float>(sound.right[start + i]);
        }
        encode(count);
    }

    std::string finish() {
        // A count of zero tells libvorbis that the input is over, so it gives out the samples it
        // still holds and marks the last packet as the stream's end.
        encode(0);
        flushPages();
        return bytes;
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis audio must begin on a fresh page, so the headers are flushed before any audio
        // packet goes in.
        flushPages();
    }

    void encode(std::size_t count) {
        vorbis_analysis_wrote(&analysis, static_cast<int>(count));
        // One chunk may complete no block or several, since the encoder picks its own block sizes.
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
    }

    void flushPages() {
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info format{};
    vorbis_dsp_state analysis{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

}  // namespace

std::string encodeOgg(const Stereo& sound) {
    constexpr std::size_t chunk = 4096;
    OggEncoder encoder;
    for (std::size_t start = 0; start < sound.size(); start += chunk) {
        encoder.write(sound, start, std::min(chunk, sound.size() - start));
    }
    return encoder.finish();
}

}  // namespace sound
