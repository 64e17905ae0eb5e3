// Reading an image file's header: exactly the pieces the header reader asks for, unbuffered.
#include "cli/image_file.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/text.h"

namespace {

// Offsets are 64-bit in every build: long is 32 bits on i686 Windows and in wasm.
#ifdef _WIN32
typedef struct _stati64 FileStatus;
int StatusOf(const char* path, FileStatus* status) { return _stati64(path, status); }
int SeekTo(FILE* file, uint64_t at) { return _fseeki64(file, (__int64)at, SEEK_SET); }
#else
typedef struct stat FileStatus;
int StatusOf(const char* path, FileStatus* status) { return stat(path, status); }
static_assert(sizeof(off_t) == 8, "fseeko takes 64-bit offsets");
int SeekTo(FILE* file, uint64_t at) { return fseeko(file, (off_t)at, SEEK_SET); }
#endif

// The reason, as the C library words it but without its capital.
int Fail(int status, const char* reason, char* why, int size)
{
    CopyText(reason, why, size - 1);
    why[0] = (char)std::tolower((unsigned char)why[0]);
    return status;
}

}  // namespace

int ReadImageFile(const char* path, ImageHeader* header, char* why, int size, uint64_t* bytesRead)
{
    uint64_t count;
    if (!bytesRead)
        bytesRead = &count;
    *bytesRead = 0;
    StartImageHeader(header);
    // A folder, a device or a pipe could give no end of bytes, or block its opener.
    FileStatus status;
    if (StatusOf(path, &status))
        return Fail(3, std::strerror(errno), why, size);
    if ((status.st_mode & S_IFMT) == S_IFDIR)
        return Fail(3, "is a directory", why, size);
    if ((status.st_mode & S_IFMT) != S_IFREG)
        return Fail(3, "not a regular file", why, size);

    FILE* file = std::fopen(path, "rb");
    if (!file)
        return Fail(3, std::strerror(errno), why, size);
    std::setvbuf(file, nullptr, _IONBF, 0);
    // Past the end there is nothing to read, and a file system may refuse the seek.
    uint64_t end = (uint64_t)status.st_size;
    unsigned char bytes[HEADER_WANT_MAX];
    int result;
    do {
        size_t got = 0;
        if (header->at < end) {
            int failed = SeekTo(file, header->at);
            if (!failed) {
                got = std::fread(bytes, 1, (size_t)header->want, file);
                failed = std::ferror(file);
            }
            if (failed) {
                int error = errno;
                std::fclose(file);
                return Fail(3, std::strerror(error), why, size);
            }
        }
        *bytesRead += got;
        result = ReadImageHeader(header, bytes, (int)got);
    } while (result == HEADER_MORE);
    std::fclose(file);
    if (result != HEADER_DONE)
        return Fail(1, header->problem, why, size);
    return 0;
}
