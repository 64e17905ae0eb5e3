// libFuzzer entry: the input is a file, and the header reader gets each piece it asks for
// from it, in a buffer of exactly the bytes that are there. It must ask for 1 to
// HEADER_WANT_MAX bytes within reach of every seek, end within its walks' bounds, give a
// size only from the header its format's signature names, and give the same size for any
// prefix of the file that holds what it read, or none.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "plan/image_header.h"

namespace {

// The first read, then 64 TIFF directories of a count, 81 pieces of 51 BigTIFF entries and
// a next offset each; 4097 JPEG segments take fewer.
const int READ_LIMIT = 1 + 64 * (1 + 81 + 1);

struct Answer {
    int status, format;
    uint32_t width, height;
    uint64_t at, end;  // the last piece asked for, and the end of the furthest piece read
};

uint32_t BigEndian(const uint8_t* bytes, int n)
{
    uint32_t value = 0;
    for (int i = 0; i < n; i++)
        value = value << 8 | bytes[i];
    return value;
}

Answer Walk(const uint8_t* data, size_t size)
{
    ImageHeader header;
    StartImageHeader(&header);
    Answer answer = {HEADER_MORE, 0, 0, 0, 0, 0};
    for (int reads = 0; answer.status == HEADER_MORE; reads++) {
        if (reads == READ_LIMIT || header.want < 1 || header.want > HEADER_WANT_MAX ||
            header.at >= (uint64_t)1 << 53)
            std::abort();
        uint64_t at = header.at;
        size_t got = at < size ? size - at : 0;
        if (got > (size_t)header.want)
            got = header.want;
        if (at + got > answer.end)
            answer.end = at + got;
        unsigned char* piece = (unsigned char*)std::malloc(got);
        std::memcpy(piece, data + at, got);
        answer.status = ReadImageHeader(&header, piece, (int)got);
        std::free(piece);
    }
    if (ReadImageHeader(&header, nullptr, 0) != answer.status)
        std::abort();
    // A reason is a phrase: no capital, no full stop.
    const char* problem = header.problem;
    size_t n = std::strlen(problem);
    if ((answer.status == HEADER_DONE) != (n == 0) ||
        (n > 0 && (problem[0] < 'a' || problem[0] > 'z' || problem[n - 1] == '.')))
        std::abort();
    answer.format = header.format;
    answer.width = header.width;
    answer.height = header.height;
    answer.at = header.at;
    return answer;
}

// The format is known only from its signature; a JPEG's size is that of the frame header
// the walk ended at, a PNG's that of its IHDR.
void CheckFormat(const uint8_t* data, size_t size, const Answer& answer)
{
    static const uint8_t PNG[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    int png = size >= 8 && std::memcmp(data, PNG, 8) == 0;
    int jpeg = size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
    int tiff = size >= 4 && (std::memcmp(data, "II*\0", 4) == 0 || std::memcmp(data, "MM\0*", 4) == 0 ||
                             std::memcmp(data, "II+\0", 4) == 0 || std::memcmp(data, "MM\0+", 4) == 0);
    int format = png ? IMAGE_PNG : jpeg ? IMAGE_JPEG : tiff ? IMAGE_TIFF : IMAGE_UNKNOWN;
    if (answer.format != format || (answer.status == HEADER_NOT_IMAGE) != (format == IMAGE_UNKNOWN))
        std::abort();
    if (answer.status != HEADER_DONE)
        return;
    if (png && (answer.width != BigEndian(data + 16, 4) || answer.height != BigEndian(data + 20, 4)))
        std::abort();
    if (jpeg) {
        const uint8_t* frame = data + answer.at;
        int marker = frame[1];
        if (frame[0] != 0xFF || marker < 0xC0 || marker > 0xCF || marker == 0xC4 || marker == 0xC8 ||
            marker == 0xCC || answer.height != BigEndian(frame + 5, 2) || answer.width != BigEndian(frame + 7, 2))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Answer whole = Walk(data, size);
    CheckFormat(data, size, whole);
    if (whole.status != HEADER_DONE)
        return 0;
    // Cut anywhere before the end of what was read, the file is no image, ends too soon,
    // or still holds everything that gave the size.
    for (int k = 1; k <= 4; k++) {
        size_t cut = k < 4 ? (size_t)(whole.end * k / 4) : (size_t)whole.end - 1;
        Answer part = Walk(data, cut);
        CheckFormat(data, cut, part);
        if (part.status == HEADER_DONE ? part.width != whole.width || part.height != whole.height
                                       : part.status != HEADER_TRUNCATED && part.status != HEADER_NOT_IMAGE)
            std::abort();
    }
    return 0;
}
