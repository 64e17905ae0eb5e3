// A scan for a screen or an archive: the resolution that gives the target's pixels from the
// original alone, as the print's is given by the printer and the eye.
#pragma once

#include "core/calc.h"
#include "plan/plan.h"

// The target as the scan meets it: the frame laid along the original (x with its width),
// or a long side as N x N.
struct TargetScan {
    double frame[2];
    int longSide;
    int fit;
    char name[64];  // as the answer names it: a name, WxHpx or Npx
};

// Whether the target is a long side, Npx or the archive's, rather than a frame.
int IsLongSide(const Target* target);
// The scan of the record's original for a target: the scan resolution, per millimetre as
// the record holds it, is the target's pixels over the original's size; inside, the whole
// original fits in the frame, fill covers it. Sets the record's scan and its pixels.
void ScanForTarget(const Target* target, int fit, CalcRecord* record, TargetScan* out);
// Compute on a record whose five values are set, with the target's scan in place of the
// print's; the texts and the disabling of Compute as Compute does them.
void ComputeTarget(const Target* target, int fit, CalcRecord* record, FieldIo* io,
                   TargetScan* out);
