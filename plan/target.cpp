// The scan for a target in pixels. The printer and the viewing distance play no part: the
// pixels are given, so only the original's size turns them into a resolution.
#include "plan/target.h"

#include "core/format.h"
#include "core/text_fields.h"
#include "plan/names.h"

namespace {

// The archive's long side by the original's longer side, compared in millimetres as the
// record holds it: a 4x5 in original is 5 in exactly, not under it.
double ArchiveSide(double longer)
{
    int i = 0;
    while (i < 2 && !(longer < ARCHIVE_UNDER_IN[i] * UNIT_TO_MM[UNIT_IN]))
        i++;
    return ARCHIVE_LONG_SIDES[i];
}

}  // namespace

int IsLongSide(const Target* target)
{
    return target->name >= 0 ? !(NAMED_TARGETS[target->name].height > 0) : !(target->pixels[1] > 0);
}

void ScanForTarget(const Target* target, int fit, CalcRecord* record, TargetScan* out)
{
    double original[2] = {record->inputWidth, record->inputHeight};
    double longer = original[0] < original[1] ? original[1] : original[0];
    double pixels[2] = {target->pixels[0], target->pixels[1]};
    if (target->name >= 0) {
        pixels[0] = NAMED_TARGETS[target->name].width;
        pixels[1] = NAMED_TARGETS[target->name].height;
        FormatTextN(out->name, sizeof out->name, "%s", NAMED_TARGETS[target->name].name);
    } else if (pixels[1] > 0) {
        FormatTextN(out->name, sizeof out->name, "%0fx%0fpx", pixels[0], pixels[1]);
    } else {
        FormatTextN(out->name, sizeof out->name, "%0fpx", pixels[0]);
    }
    out->fit = fit == FIT_FILL ? FIT_FILL : FIT_INSIDE;
    out->longSide = IsLongSide(target);
    if (out->longSide) {
        double side = pixels[0] > 0 ? pixels[0] : ArchiveSide(longer);
        out->fit = FIT_INSIDE;
        out->frame[0] = out->frame[1] = side;
        record->scanRes = side / longer;
    } else {
        LayAlong(original, pixels, out->frame);
        double byWidth = out->frame[0] / original[0], byHeight = out->frame[1] / original[1];
        int widthDecides = out->fit == FIT_FILL ? byWidth >= byHeight : byWidth <= byHeight;
        record->scanRes = widthDecides ? byWidth : byHeight;
    }
    record->scanPixelsX = record->scanRes * original[0];
    record->scanPixelsY = record->scanRes * original[1];
}

void ComputeTarget(const Target* target, int fit, CalcRecord* record, FieldIo* io,
                   TargetScan* out)
{
    TextFields unused;
    ComputeRecord(record, &unused);
    ScanForTarget(target, fit, record, out);
    ShowResults(record, io);
    io->DisableCompute();
}
