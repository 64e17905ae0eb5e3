// Reading an image's pixel size from its PNG, JPEG or TIFF header, a few bytes at a time.
#include "plan/image_header.h"

namespace {

enum Step { STEP_START, STEP_JPEG_MARKER, STEP_TIFF_COUNT, STEP_TIFF_ENTRIES, STEP_TIFF_NEXT };

// The first read holds a PNG's signature and IHDR up to its height, and any TIFF header.
const int START_WANT = 24;
// A JPEG marker, its length, and a frame header's precision, height and width.
const int MARKER_WANT = 9;

// Bounds on the walks, far past any real file: segments before a JPEG's frame header,
// entries in one TIFF directory, TIFF directories up to the first full-size image.
const uint32_t SEGMENT_LIMIT = 4096;
const uint32_t ENTRY_LIMIT = 4096;
const uint32_t DIRECTORY_LIMIT = 64;
// No file reaches 2^52 bytes, and every build's seek reaches below it, JavaScript's too.
const uint64_t OFFSET_LIMIT = (uint64_t)1 << 52;

enum { FOUND_WIDTH = 1, FOUND_HEIGHT = 2, FOUND_REDUCED = 4 };
enum { TIFF_SHORT = 3, TIFF_LONG = 4, TIFF_LONG8 = 16 };

const char TRUNCATED[] = "the file ends before the image's size";

uint64_t BigEndian(const unsigned char* bytes, int n)
{
    uint64_t value = 0;
    for (int i = 0; i < n; i++)
        value = value << 8 | bytes[i];
    return value;
}

uint64_t TiffNumber(const ImageHeader* header, const unsigned char* bytes, int n)
{
    if (!header->little)
        return BigEndian(bytes, n);
    uint64_t value = 0;
    for (int i = n - 1; i >= 0; i--)
        value = value << 8 | bytes[i];
    return value;
}

int Finish(ImageHeader* header, int status, const char* problem)
{
    header->status = status;
    header->problem = problem;
    return status;
}

int Ask(ImageHeader* header, int step, uint64_t at, int want)
{
    header->step = step;
    header->at = at;
    header->want = want;
    return HEADER_MORE;
}

int ReadJpegMarker(ImageHeader* header, const unsigned char* bytes, int got)
{
    if (got < 2)
        return Finish(header, HEADER_TRUNCATED, TRUNCATED);
    if (bytes[0] != 0xFF)
        return Finish(header, HEADER_DAMAGED, "no JPEG marker where a segment should begin");
    if (++header->walked > SEGMENT_LIMIT)
        return Finish(header, HEADER_DAMAGED, "over 4096 JPEG segments before the frame header");
    // Fill bytes: the marker is the last 0xFF of the run.
    int fill = 1;
    while (fill < got && bytes[fill] == 0xFF)
        fill++;
    if (fill > 1)
        return Ask(header, STEP_JPEG_MARKER, header->at + fill - 1, MARKER_WANT);

    int marker = bytes[1];
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
        return Ask(header, STEP_JPEG_MARKER, header->at + 2, MARKER_WANT);
    if (marker == 0xDA)
        return Finish(header, HEADER_DAMAGED, "a JPEG scan before the frame header");
    if (marker == 0xD9)
        return Finish(header, HEADER_DAMAGED, "a JPEG end of image before the frame header");
    if (marker == 0xD8 || marker == 0x00)
        return Finish(header, HEADER_DAMAGED, "a JPEG marker out of place");
    if (got < 4)
        return Finish(header, HEADER_TRUNCATED, TRUNCATED);
    uint64_t length = BigEndian(bytes + 2, 2);
    if (length < 2)
        return Finish(header, HEADER_DAMAGED,
                      length ? "a JPEG segment of length 1" : "a JPEG segment of length 0");
    // The frame headers (SOF0 to SOF15) among the C0 to CF markers, which also hold DHT
    // (C4), JPG (C8) and DAC (CC). Everything before, the APPn segments with an EXIF
    // thumbnail's own frame header among them, is passed over whole.
    if (marker < 0xC0 || marker > 0xCF || marker == 0xC4 || marker == 0xC8 || marker == 0xCC)
        return Ask(header, STEP_JPEG_MARKER, header->at + 2 + length, MARKER_WANT);
    if (length < 11)
        return Finish(header, HEADER_DAMAGED, "a JPEG frame header too short");
    if (got < 9)
        return Finish(header, HEADER_TRUNCATED, TRUNCATED);
    header->height = (uint32_t)BigEndian(bytes + 5, 2);
    header->width = (uint32_t)BigEndian(bytes + 7, 2);
    return Finish(header, HEADER_DONE, "");
}

int CountSize(const ImageHeader* header) { return header->big ? 8 : 2; }
int EntrySize(const ImageHeader* header) { return header->big ? 20 : 12; }

int GoToDirectory(ImageHeader* header, uint64_t offset)
{
    if (offset < (header->big ? 16u : 8u))
        return Finish(header, HEADER_DAMAGED, "a TIFF directory inside the file's header");
    if (offset >= OFFSET_LIMIT)
        return Finish(header, HEADER_DAMAGED, "a TIFF offset past the end of any file");
    if (++header->walked > DIRECTORY_LIMIT)
        return Finish(header, HEADER_DAMAGED, "over 64 TIFF directories before a full-size image");
    header->directory = offset;
    return Ask(header, STEP_TIFF_COUNT, offset, CountSize(header));
}

// The next piece of the directory's entries, or the verdict on the directory once read.
int AskEntries(ImageHeader* header)
{
    uint64_t entries = header->directory + CountSize(header);
    int size = EntrySize(header);
    uint32_t left = header->entries - header->entry;
    if (left > 0) {
        uint32_t n = HEADER_WANT_MAX / size;
        if (left < n)
            n = left;
        return Ask(header, STEP_TIFF_ENTRIES, entries + (uint64_t)header->entry * size,
                   (int)n * size);
    }
    if (header->found & FOUND_REDUCED)
        return Ask(header, STEP_TIFF_NEXT, entries + (uint64_t)header->entries * size,
                   header->big ? 8 : 4);
    if (!(header->found & FOUND_WIDTH))
        return Finish(header, HEADER_DAMAGED, "a TIFF image without a width");
    if (!(header->found & FOUND_HEIGHT))
        return Finish(header, HEADER_DAMAGED, "a TIFF image without a height");
    return Finish(header, HEADER_DONE, "");
}

// Takes the subfile type and the size from one entry; returns what is wrong, or null.
const char* ReadTiffEntry(ImageHeader* header, const unsigned char* entry)
{
    uint64_t tag = TiffNumber(header, entry, 2);
    if (tag < 254 || tag > 257)
        return nullptr;
    uint64_t type = TiffNumber(header, entry + 2, 2);
    uint64_t count = TiffNumber(header, entry + 4, header->big ? 8 : 4);
    int n = type == TIFF_SHORT ? 2 : type == TIFF_LONG ? 4 : type == TIFF_LONG8 && header->big ? 8 : 0;
    if (n == 0 || count != 1)
        return "a TIFF tag that is not one whole number";
    // The value sits at the start of the entry's value field, whatever the byte order.
    uint64_t value = TiffNumber(header, entry + (header->big ? 12 : 8), n);
    if (tag == 254 && (value & 1))  // NewSubfileType: a reduced-resolution image
        header->found |= FOUND_REDUCED;
    if (tag == 255 && value == 2)  // SubfileType: the same, in the older tag
        header->found |= FOUND_REDUCED;
    if (tag < 256)
        return nullptr;
    if (value > 0xFFFFFFFFu)
        return "a TIFF image size too large for 32 bits";
    if (tag == 256) {
        header->width = (uint32_t)value;
        header->found |= FOUND_WIDTH;
    } else {
        header->height = (uint32_t)value;
        header->found |= FOUND_HEIGHT;
    }
    return nullptr;
}

int ReadTiff(ImageHeader* header, const unsigned char* bytes, int got)
{
    if (got < header->want)
        return Finish(header, HEADER_TRUNCATED, TRUNCATED);
    if (header->step == STEP_TIFF_COUNT) {
        uint64_t count = TiffNumber(header, bytes, header->want);
        if (count > ENTRY_LIMIT)
            return Finish(header, HEADER_DAMAGED, "a TIFF directory of over 4096 entries");
        header->entries = (uint32_t)count;
        header->entry = 0;
        header->found = 0;
    } else if (header->step == STEP_TIFF_ENTRIES) {
        int size = EntrySize(header);
        for (int i = 0; i < header->want; i += size) {
            const char* problem = ReadTiffEntry(header, bytes + i);
            if (problem)
                return Finish(header, HEADER_DAMAGED, problem);
        }
        header->entry += header->want / size;
    } else {
        uint64_t next = TiffNumber(header, bytes, header->want);
        if (next == 0)
            return Finish(header, HEADER_DAMAGED, "a TIFF file of reduced-resolution images only");
        return GoToDirectory(header, next);
    }
    return AskEntries(header);
}

int ReadTiffHeader(ImageHeader* header, const unsigned char* bytes, int got)
{
    header->format = IMAGE_TIFF;
    int size = header->big ? 16 : 8;
    if (got < size)
        return Finish(header, HEADER_TRUNCATED, TRUNCATED);
    if (header->big && (TiffNumber(header, bytes + 4, 2) != 8 || TiffNumber(header, bytes + 6, 2)))
        return Finish(header, HEADER_DAMAGED, "a BigTIFF header with offsets other than 8 bytes");
    // The first directory's offset: 4 bytes at 4, or in BigTIFF 8 bytes at 8.
    return GoToDirectory(header, TiffNumber(header, bytes + size / 2, size / 2));
}

int ReadStart(ImageHeader* header, const unsigned char* bytes, int got)
{
    if (got >= 8 && BigEndian(bytes, 8) == 0x89504E470D0A1A0Au) {  // "\x89PNG\r\n\x1A\n"
        header->format = IMAGE_PNG;
        if (got < START_WANT)
            return Finish(header, HEADER_TRUNCATED, TRUNCATED);
        if (BigEndian(bytes + 12, 4) != 0x49484452u)  // "IHDR"
            return Finish(header, HEADER_DAMAGED, "a PNG that does not begin with its header");
        if (BigEndian(bytes + 8, 4) != 13)
            return Finish(header, HEADER_DAMAGED, "a PNG header of the wrong length");
        header->width = (uint32_t)BigEndian(bytes + 16, 4);
        header->height = (uint32_t)BigEndian(bytes + 20, 4);
        return Finish(header, HEADER_DONE, "");
    }
    if (got >= 3 && BigEndian(bytes, 3) == 0xFFD8FF) {
        header->format = IMAGE_JPEG;
        return Ask(header, STEP_JPEG_MARKER, 2, MARKER_WANT);
    }
    uint64_t order = got >= 4 ? BigEndian(bytes, 2) : 0;
    if (order == 0x4949 || order == 0x4D4D) {  // "II" or "MM"
        header->little = order == 0x4949;
        uint64_t version = TiffNumber(header, bytes + 2, 2);
        header->big = version == 43;
        if (version == 42 || version == 43)
            return ReadTiffHeader(header, bytes, got);
    }
    return Finish(header, HEADER_NOT_IMAGE, "not a PNG, JPEG or TIFF file");
}

}  // namespace

void StartImageHeader(ImageHeader* header)
{
    *header = ImageHeader{};
    Ask(header, STEP_START, 0, START_WANT);
}

int ReadImageHeader(ImageHeader* header, const unsigned char* bytes, int got)
{
    if (header->status != HEADER_MORE)
        return header->status;
    switch (header->step) {
    case STEP_START:
        return ReadStart(header, bytes, got);
    case STEP_JPEG_MARKER:
        return ReadJpegMarker(header, bytes, got);
    default:
        return ReadTiff(header, bytes, got);
    }
}
