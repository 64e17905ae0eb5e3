// From the pixels of an image to a print: the resolution a print needs for full detail,
// the largest print that has it, and how the image prints on a print of a given size;
// and the lines that say so, as every front end shows them.
#pragma once

#include "plan/image_header.h"
#include "plan/names.h"
#include "plan/plan.h"

// The most pixels an image may have on a side.
constexpr double PIXELS_MAX = 1000000;

// The image on one print: the print laid along the image and fitted, the image on it and
// the border in millimetres, what is cropped from each side in pixels; its pixels per
// inch there and whether they reach the need, and if not, the viewing distance in
// millimetres from which the eye needs no more.
struct ImagePrint {
    PrintLayout layout;
    double ppi;
    int fullDetail;
    double fullDetailFrom;
};

struct PixelsPlan {
    const CalcRecord* record;  // the printer, the distance and the units
    double pixels[2];
    double need;        // per millimetre
    double largest[2];  // millimetres
    int hasPrint;       // print holds the given print; otherwise prints each named one,
    ImagePrint print;   // laid inside
    ImagePrint prints[NAMED_PRINT_COUNT];
};

// The pixels of an image whose header was read to its end: 0, or 1 with why (size bytes,
// a phrase) when its size is none a print is planned for.
int HeaderPixels(const ImageHeader* header, double pixels[2], char* why, int size);

// The record's printer resolution and viewing distance from the plan (the start-up values
// where not given), and the answer for an image of pixels on the plan's print, or on each
// named print when it has none. The record must outlive the answer.
void PlanPixels(const Plan* plan, const double pixels[2], CalcRecord* record, PixelsPlan* out);

// The answer in words, one line each ending in a newline: the image, the need, the largest
// print, then the print or the named prints. Writes at most size bytes, terminated, and
// returns the length.
int WritePixelLines(const PixelsPlan* plan, char* out, int size);
