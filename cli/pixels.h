// velortin-calc's answers for images: the pixels of --pixels, or of each file of --image
// read from its header, to the print, in every format.
#pragma once
#include <cstdio>

#include "cli/options.h"

// Answers the image of --pixels, or each file of --image in order, a file that cannot be
// answered told on err. Returns the exit status, the highest of any file's: 0; 1 when a
// file is no PNG, JPEG or TIFF, its header is damaged, or its size is 0 or over
// 1,000,000 pixels; 3 when a file or the output cannot be read or written.
int RunPixels(const CliOptions* options, FILE* out, FILE* err);
