// Sizes and lengths written as text, as planning takes them: a size by name or as WxHUNIT
// (36x24mm, 4x5in), a length as a number and a unit (8in, 50cm), an image's pixels as WxH
// (6000x4000), a target by name or in pixels (3840x2160px, 6000px). Each length is read as
// a field's text, so it holds what Compute would read there.
#pragma once
#include <cstddef>

#include "plan/names.h"
#include "plan/plan.h"

// What reading found: READ_OK, or what is wrong with the text.
enum ReadProblem {
    READ_OK,
    READ_TOO_LONG,      // a number longer than a field's 254 characters
    READ_NOT_POSITIVE,  // a number that Compute would reject
    READ_NO_UNIT,       // no unit at the end
    READ_NOT_WXH,       // a unit, but no 'x' between a width and a height
    READ_UNKNOWN,       // neither a name nor a width and height
    READ_NOT_PIXELS,    // not WxH in whole pixels from 1 to PIXELS_MAX
    READ_NOT_TARGET,    // no target's name, nor WxHpx or Npx in whole pixels as above
};

// n characters of text read as a field's text, then multiplied by factor.
int ReadNumberText(const char* text, size_t n, double factor, double* value);
// Millimetres, from a length with its unit.
int ReadLengthText(const char* text, double* mm);
// Millimetres, from a name of the table or WxHUNIT; a problem with the width is told
// unless the height's is worse.
int ReadSizeText(const char* text, const NamedSize* table, int count, double mm[2]);
// An image's width and height in whole pixels, as 6000x4000, "px" and blanks around the
// 'x' allowed; each from 1 to PIXELS_MAX.
int ReadPixelsText(const char* text, double pixels[2]);
// A target: a name of NAMED_TARGETS, a frame as WxHpx or a long side as Npx, in whole
// pixels from 1 to PIXELS_MAX.
int ReadTargetText(const char* text, Target* target);
