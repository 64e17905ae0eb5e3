// The pixel size of a PNG, JPEG or TIFF image from its header, read in small pieces that
// the caller fetches: no file I/O here, so every front end feeds it the same way.
#pragma once
#include <cstdint>

enum ImageFormat { IMAGE_UNKNOWN, IMAGE_PNG, IMAGE_JPEG, IMAGE_TIFF };
enum HeaderStatus { HEADER_MORE, HEADER_DONE, HEADER_NOT_IMAGE, HEADER_TRUNCATED, HEADER_DAMAGED };
enum { HEADER_WANT_MAX = 1024 };  // the most bytes the reader asks for at once

struct ImageHeader {
    uint64_t at;  // what the reader wants next: want bytes (1 to HEADER_WANT_MAX) at offset at
    int want;
    int format;              // an ImageFormat, once known
    uint32_t width, height;  // when done: the image's size as its header gives it (0 is possible)
    const char* problem;     // when not done: why, a phrase without capital or full stop

    // The walk's own state.
    int status;           // a HeaderStatus; once not HEADER_MORE it stays
    int step;             // what the bytes at at are
    int little;           // TIFF: the file is little-endian
    int big;              // TIFF: BigTIFF, with 8-byte offsets and counts
    uint32_t walked;      // JPEG segments, or TIFF directories, passed so far
    uint64_t directory;   // TIFF: where the directory being read starts
    uint32_t entries;     // its number of entries
    uint32_t entry;       // and how many of them are read
    int found;            // which of its size and subfile tags it holds
};

// Then read want bytes at at.
void StartImageHeader(ImageHeader* header);
// got bytes read at at (fewer at the file's end); returns a HeaderStatus.
int ReadImageHeader(ImageHeader* header, const unsigned char* bytes, int got);
