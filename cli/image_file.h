// An image file's pixel size from its header, read a few bytes at a time.
#pragma once
#include <cstdint>

#include "plan/image_header.h"

// Reads the header of the image at path. Returns 0 with the size in *header; 1 when the
// file is no PNG, JPEG or TIFF, or its header is truncated or damaged; 3 when it cannot be
// opened or read. why (size bytes) gets the reason, a phrase without capital or full stop.
// *bytesRead (may be null) counts the bytes read.
int ReadImageFile(const char* path, ImageHeader* header, char* why, int size, uint64_t* bytesRead);
