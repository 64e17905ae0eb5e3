// The time and the reads of ReadImageFile on a 2 GB scan whose TIFF directory is at its
// end, beside a small TIFF: image_header_bench [DIR] makes both in DIR (default /tmp), as
// sparse files, and prints the figures.
#include <chrono>
#include <cstdio>
#include <string>

#include "cli/image_file.h"

namespace {

void Put(unsigned char* at, uint64_t value, int n)
{
    for (int i = 0; i < n; i++)
        at[i] = (unsigned char)(value >> 8 * i);
}

// A little-endian TIFF of 16-bit RGB in one strip, its directory after the pixels.
int MakeTiff(const std::string& path, uint32_t width, uint32_t height)
{
    uint64_t pixels = (uint64_t)width * height * 6;
    const uint32_t entries[][3] = {{256, 4, width}, {257, 4, height}, {258, 3, 16}, {259, 3, 1},
                                   {262, 3, 2},     {273, 4, 8},      {277, 3, 3},  {279, 4, (uint32_t)pixels}};
    unsigned char head[8] = {'I', 'I', 42, 0}, directory[2 + 8 * 12 + 4] = {};
    Put(head + 4, 8 + pixels, 4);
    Put(directory, 8, 2);
    for (int i = 0; i < 8; i++) {
        unsigned char* entry = directory + 2 + 12 * i;
        Put(entry, entries[i][0], 2);
        Put(entry + 2, entries[i][1], 2);
        Put(entry + 4, 1, 4);
        Put(entry + 8, entries[i][2], entries[i][1] == 3 ? 2 : 4);
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 1;
    int failed = std::fwrite(head, 1, 8, file) != 8 || fseeko(file, (off_t)(8 + pixels), SEEK_SET) ||
                 std::fwrite(directory, 1, sizeof directory, file) != sizeof directory;
    return std::fclose(file) || failed;
}

// The pieces the reader asks for, one read each, as ReadImageFile reads them.
int CountReads(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    unsigned char bytes[HEADER_WANT_MAX];
    ImageHeader header;
    StartImageHeader(&header);
    int reads = 0, status = HEADER_MORE;
    while (file && status == HEADER_MORE && fseeko(file, (off_t)header.at, SEEK_SET) == 0) {
        reads++;
        status = ReadImageHeader(&header, bytes, (int)std::fread(bytes, 1, header.want, file));
    }
    if (file)
        std::fclose(file);
    return reads;
}

void Measure(const char* what, const std::string& path)
{
    const int runs = 20000;
    ImageHeader header;
    char why[128];
    uint64_t bytes = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; i++) {
        if (ReadImageFile(path.c_str(), &header, why, sizeof why, &bytes)) {
            std::printf("%s: %s\n", path.c_str(), why);
            return;
        }
    }
    std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    FILE* file = std::fopen(path.c_str(), "rb");
    fseeko(file, 0, SEEK_END);
    std::printf("%-10s %10lld bytes, %u x %u: %5.2f us a file, %llu bytes read in %d reads\n", what,
                (long long)ftello(file), header.width, header.height, spent.count() / runs,
                (unsigned long long)bytes, CountReads(path));
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string dir = argc > 1 ? argv[1] : "/tmp";
    std::string big = dir + "/velortin-scan-2gb.tif", small = dir + "/velortin-scan-small.tif";
    if (MakeTiff(big, 19000, 19000) || MakeTiff(small, 100, 100)) {
        std::printf("cannot write the files in %s\n", dir.c_str());
        return 1;
    }
    Measure("2 GB TIFF", big);
    Measure("small TIFF", small);
    std::remove(big.c_str());
    std::remove(small.c_str());
    return 0;
}
