// ReadImageFile over the files that make_images.py makes: the size each header gives, or
// why there is none, and for the big files that only a few bytes of them are read.
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "cli/image_file.h"

namespace {

const char TRUNCATED[] = "the file ends before the image's size";
const char NOT_IMAGE[] = "not a PNG, JPEG or TIFF file";
const char LOOP[] = "over 64 TIFF directories before a full-size image";
const char NOT_ONE[] = "a TIFF tag that is not one whole number";

struct Case {
    const char* file;
    int result;  // ReadImageFile's
    int format;
    uint32_t width, height;
    const char* why;  // when the result is not 0
    uint64_t limit;   // at most this many bytes read, when not 0
};

const Case CASES[] = {
    // As ImageMagick writes them.
    {"photo.png", 0, IMAGE_PNG, 321, 123, "", 0},
    {"baseline.jpg", 0, IMAGE_JPEG, 641, 480, "", 0},
    {"progressive.jpg", 0, IMAGE_JPEG, 479, 203, "", 0},
    {"exif.jpg", 0, IMAGE_JPEG, 641, 480, "", 0},
    {"little.tif", 0, IMAGE_TIFF, 300, 200, "", 0},
    {"big-endian.tif", 0, IMAGE_TIFF, 211, 117, "", 0},
    {"16-bit.tif", 0, IMAGE_TIFF, 250, 170, "", 0},
    {"pages.tif", 0, IMAGE_TIFF, 300, 200, "", 0},
    {"pyramid.tif", 0, IMAGE_TIFF, 512, 384, "", 0},
    {"bigtiff.tif", 0, IMAGE_TIFF, 333, 222, "", 0},
    {"reduced-only.tif", 1, IMAGE_TIFF, 0, 0, "a TIFF file of reduced-resolution images only", 0},
    {"png-gama-first.png", 1, IMAGE_PNG, 0, 0, "a PNG that does not begin with its header", 0},
    {"png-ihdr-14.png", 1, IMAGE_PNG, 0, 0, "a PNG header of the wrong length", 0},
    // Cut short; a JPEG cut after its frame header still has its size.
    {"png-cut-20.png", 1, IMAGE_PNG, 0, 0, TRUNCATED, 0},
    {"png-cut-8.png", 1, IMAGE_PNG, 0, 0, TRUNCATED, 0},
    {"png-cut-5.png", 1, IMAGE_UNKNOWN, 0, 0, NOT_IMAGE, 0},
    {"jpeg-cut-in-sof.jpg", 1, IMAGE_JPEG, 0, 0, TRUNCATED, 0},
    {"jpeg-cut-60.jpg", 1, IMAGE_JPEG, 0, 0, TRUNCATED, 0},
    {"jpeg-cut-in-length.jpg", 1, IMAGE_JPEG, 0, 0, TRUNCATED, 0},
    {"jpeg-cut-after-sof.jpg", 0, IMAGE_JPEG, 641, 480, "", 0},
    {"tiff-cut-entries.tif", 1, IMAGE_TIFF, 0, 0, TRUNCATED, 0},
    {"tiff-cut-half.tif", 1, IMAGE_TIFF, 0, 0, TRUNCATED, 0},
    {"tiff-cut-header.tif", 1, IMAGE_TIFF, 0, 0, TRUNCATED, 0},
    {"bigtiff-cut-header.tif", 1, IMAGE_TIFF, 0, 0, TRUNCATED, 0},
    // JPEG segments.
    {"jpeg-markers.jpg", 0, IMAGE_JPEG, 77, 55, "", 0},
    {"jpeg-sof1.jpg", 0, IMAGE_JPEG, 1025, 768, "", 0},
    {"jpeg-4095.jpg", 0, IMAGE_JPEG, 19, 17, "", 0},
    {"jpeg-40mb.jpg", 0, IMAGE_JPEG, 6000, 4000, "", 8192},
    {"jpeg-segments.jpg", 1, IMAGE_JPEG, 0, 0, "over 4096 JPEG segments before the frame header", 0},
    {"jpeg-length-0.jpg", 1, IMAGE_JPEG, 0, 0, "a JPEG segment of length 0", 0},
    {"jpeg-length-1.jpg", 1, IMAGE_JPEG, 0, 0, "a JPEG segment of length 1", 0},
    {"jpeg-scan-first.jpg", 1, IMAGE_JPEG, 0, 0, "a JPEG scan before the frame header", 0},
    {"jpeg-ends-first.jpg", 1, IMAGE_JPEG, 0, 0, "a JPEG end of image before the frame header", 0},
    {"jpeg-second-soi.jpg", 1, IMAGE_JPEG, 0, 0, "a JPEG marker out of place", 0},
    {"jpeg-no-marker.jpg", 1, IMAGE_JPEG, 0, 0, "no JPEG marker where a segment should begin", 0},
    {"jpeg-short-sof.jpg", 1, IMAGE_JPEG, 0, 0, "a JPEG frame header too short", 0},
    // TIFF directories and their entries.
    {"tiff-reduced-first.tif", 0, IMAGE_TIFF, 800, 600, "", 0},
    {"tiff-subfile-2.tif", 0, IMAGE_TIFF, 801, 601, "", 0},
    {"tiff-page-bit.tif", 0, IMAGE_TIFF, 640, 427, "", 0},
    {"tiff-many-entries.tif", 0, IMAGE_TIFF, 1001, 999, "", 0},
    {"bigtiff-long8.tif", 0, IMAGE_TIFF, 4321, 1234, "", 0},
    {"bigtiff-reduced.tif", 0, IMAGE_TIFF, 808, 606, "", 0},
    {"scan-2gb.tif", 0, IMAGE_TIFF, 19000, 19000, "", 1024},
    {"scan-6gb.tif", 0, IMAGE_TIFF, 40000, 25000, "", 1024},
    {"bigtiff-widest.tif", 0, IMAGE_TIFF, 4294967295u, 9, "", 0},
    {"bigtiff-wide.tif", 1, IMAGE_TIFF, 0, 0, "a TIFF image size too large for 32 bits", 0},
    {"tiff-long8.tif", 1, IMAGE_TIFF, 0, 0, NOT_ONE, 0},
    {"tiff-rational.tif", 1, IMAGE_TIFF, 0, 0, NOT_ONE, 0},
    {"tiff-no-width.tif", 1, IMAGE_TIFF, 0, 0, "a TIFF image without a width", 0},
    {"tiff-no-height.tif", 1, IMAGE_TIFF, 0, 0, "a TIFF image without a height", 0},
    {"tiff-loop.tif", 1, IMAGE_TIFF, 0, 0, LOOP, 0},
    {"tiff-64-directories.tif", 0, IMAGE_TIFF, 640, 480, "", 0},
    {"tiff-65-directories.tif", 1, IMAGE_TIFF, 0, 0, LOOP, 0},
    {"tiff-past-end.tif", 1, IMAGE_TIFF, 0, 0, TRUNCATED, 0},
    {"tiff-into-header.tif", 1, IMAGE_TIFF, 0, 0, "a TIFF directory inside the file's header", 0},
    {"bigtiff-far.tif", 1, IMAGE_TIFF, 0, 0, "a TIFF offset past the end of any file", 0},
    {"bigtiff-nearly-far.tif", 1, IMAGE_TIFF, 0, 0, TRUNCATED, 0},
    {"bigtiff-offset-4.tif", 1, IMAGE_TIFF, 0, 0, "a BigTIFF header with offsets other than 8 bytes", 0},
    {"tiff-4096-entries.tif", 0, IMAGE_TIFF, 7, 5, "", 0},
    {"tiff-4097-entries.tif", 1, IMAGE_TIFF, 0, 0, "a TIFF directory of over 4096 entries", 0},
    {"tiff-huge-count.tif", 1, IMAGE_TIFF, 0, 0, "a TIFF directory of over 4096 entries", 0},
    // Not images, and what cannot be read.
    {"text.txt", 1, IMAGE_UNKNOWN, 0, 0, NOT_IMAGE, 0},
    {"empty.png", 1, IMAGE_UNKNOWN, 0, 0, NOT_IMAGE, 0},
    {"short.tif", 1, IMAGE_UNKNOWN, 0, 0, NOT_IMAGE, 0},
    {"tiff-4-bytes.tif", 1, IMAGE_TIFF, 0, 0, TRUNCATED, 0},
    {"jpeg-3-bytes.jpg", 1, IMAGE_JPEG, 0, 0, TRUNCATED, 0},
    {"folder", 3, IMAGE_UNKNOWN, 0, 0, "is a directory", 0},
    {"missing.png", 3, IMAGE_UNKNOWN, 0, 0, "no such file or directory", 0},
};

std::string PathOf(const char* file) { return std::string(IMAGE_DIR "/") + file; }

TEST(ImageFile, ReadsEachFile)
{
    for (const Case& c : CASES) {
        ImageHeader header;
        char why[128] = "unchanged";
        uint64_t bytes = 12345;
        int result = ReadImageFile(PathOf(c.file).c_str(), &header, why, sizeof why, &bytes);
        EXPECT_EQ(c.result, result) << c.file << ": " << why;
        EXPECT_EQ(c.format, header.format) << c.file;
        if (c.result == 0) {
            EXPECT_EQ(c.width, header.width) << c.file;
            EXPECT_EQ(c.height, header.height) << c.file;
        } else {
            EXPECT_STREQ(c.why, why) << c.file;
        }
        if (c.limit) {
            EXPECT_LE(bytes, c.limit) << c.file << " read " << bytes << " bytes";
        }
        if (c.result == 3) {
            EXPECT_EQ(0u, bytes) << c.file;
        }
    }
}

#ifndef _WIN32
// A device gives bytes without end, and a pipe would block its opener.
TEST(ImageFile, RefusesDevices)
{
    ImageHeader header;
    char why[64];
    EXPECT_EQ(3, ReadImageFile("/dev/zero", &header, why, sizeof why, nullptr));
    EXPECT_STREQ("not a regular file", why);
}

// A file that is there but cannot be opened, even by root: no descriptor is left.
TEST(ImageFile, SaysWhyItCannotOpen)
{
    rlimit saved, none;
    ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &saved));
    none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &none));
    ImageHeader header;
    char why[64];
    uint64_t bytes = 1;
    int result = ReadImageFile(PathOf("photo.png").c_str(), &header, why, sizeof why, &bytes);
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(3, result);
    EXPECT_STREQ("too many open files", why);
    EXPECT_EQ(0u, bytes);
}
#endif

// A PNG's size is in its first 24 bytes, and they are all that is read; an empty file
// gives nothing.
TEST(ImageFile, CountsTheBytesRead)
{
    ImageHeader header;
    char why[64];
    uint64_t bytes = 0;
    EXPECT_EQ(0, ReadImageFile(PathOf("photo.png").c_str(), &header, why, sizeof why, &bytes));
    EXPECT_EQ(24u, bytes);
    EXPECT_EQ(1, ReadImageFile(PathOf("empty.png").c_str(), &header, why, sizeof why, &bytes));
    EXPECT_EQ(0u, bytes);
}

TEST(ImageFile, ReasonFitsItsRoom)
{
    ImageHeader header;
    char why[8];
    std::memset(why, 'x', sizeof why);
    EXPECT_EQ(1, ReadImageFile(PathOf("text.txt").c_str(), &header, why, sizeof why, nullptr));
    EXPECT_STREQ("not a P", why);
}

}  // namespace
