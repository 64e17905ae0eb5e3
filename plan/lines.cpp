// The lines under the results, in words: the scan's size, the print or the target, and the
// scanner; or an image's pixels on a print.
#include "plan/names.h"
#include "plan/pixels.h"
#include "plan/report.h"

namespace {

struct Lines {
    char* out;
    int size;
    int used;
};

void Line(Lines* l, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    l->used += FormatTextVN(l->out + l->used, (size_t)(l->size - l->used), format, args);
    va_end(args);
}

}  // namespace

int WritePlanLines(const ScanReport* r, char* out, int size)
{
    if (size <= 0)
        return 0;
    Lines l = {out, size, 0};
    out[0] = 0;
    const char* in = UnitName(r->record->inputUnits);
    const char* printed = UnitName(r->record->outputUnits);
    const auto& t = r->text;
    Line(&l, "Megapixels: %2f\n", r->megapixels);
    for (int bits = 8; bits <= 16; bits += 8) {
        double bytes = bits == 8 ? r->bytes8bit : r->bytes16bit;
        char count[FIXED_TEXT_MAX];
        FormatCount(bytes, count);
        Line(&l, "Size at %d bits per channel: %s bytes (%2f MB, %2f MiB)\n", bits, count,
             bytes / 1e6, bytes / 1048576.0);
    }
    if (r->hasPrint) {
        Line(&l, "Print (%s): %s x %s %s\n", t[TEXT_FIT], t[TEXT_PRINT_WIDTH],
             t[TEXT_PRINT_HEIGHT], printed);
        Line(&l, "Image on the print: %s x %s %s\n", t[TEXT_IMAGE_WIDTH], t[TEXT_IMAGE_HEIGHT],
             printed);
        if (r->fit == FIT_FILL)
            Line(&l, "Cropped from each side of the original: %s %s left and right, %s %s top and bottom\n",
                 t[TEXT_CROP_X], in, t[TEXT_CROP_Y], in);
        else
            Line(&l, "Border on each side: %s %s left and right, %s %s top and bottom\n",
                 t[TEXT_BORDER_X], printed, t[TEXT_BORDER_Y], printed);
    }
    const TargetScan* target = r->target;
    if (target && target->longSide)
        Line(&l, "Target (%s): %s, %0f pixels on the longer side\n", FIT_NAMES[target->fit],
             target->name, target->frame[0]);
    else if (target)
        Line(&l, "Target (%s): %s, %0f x %0f pixels\n", FIT_NAMES[target->fit], target->name,
             target->frame[0], target->frame[1]);
    if (r->hasLargest)
        Line(&l, "Largest print at %z1f dpi: %s x %s %s\n", r->scannerDpi,
             t[TEXT_LARGEST_WIDTH], t[TEXT_LARGEST_HEIGHT], printed);
    if (r->setting > 0) {
        char x[FIXED_TEXT_MAX], y[FIXED_TEXT_MAX];
        FormatCount(r->pixelsX, x);
        FormatCount(r->pixelsY, y);
        Line(&l, "Scan at %z1f dpi, then resize to %s x %s pixels (%2f%%)\n", r->setting, x, y,
             r->resizePercent);
    }
    return l.used;
}

namespace {

// "On the print: 362.9 pixels per inch, full detail", or from how far away it has it.
void DetailLine(Lines* l, const char* on, const ImagePrint* p, int distanceUnit)
{
    if (p->fullDetail) {
        Line(l, "%s: %1f pixels per inch, full detail\n", on, p->ppi);
        return;
    }
    char from[FIXED_TEXT_MAX];
    FormatLength(p->fullDetailFrom, distanceUnit, from, sizeof from);
    Line(l, "%s: %1f pixels per inch, full detail seen from %s %s away\n", on, p->ppi, from,
         UnitName(distanceUnit));
}

void Lengths(const double mm[2], int unit, char* width, char* height)
{
    FormatLength(mm[0], unit, width, FIXED_TEXT_MAX);
    FormatLength(mm[1], unit, height, FIXED_TEXT_MAX);
}

}  // namespace

int WritePixelLines(const PixelsPlan* p, char* out, int size)
{
    if (size <= 0)
        return 0;
    Lines l = {out, size, 0};
    out[0] = 0;
    int unit = p->record->outputUnits, distance = p->record->distanceUnits;
    const char* printed = UnitName(unit);
    char w[FIXED_TEXT_MAX], h[FIXED_TEXT_MAX];
    Line(&l, "Image: %0f x %0f pixels\n", p->pixels[0], p->pixels[1]);
    Line(&l, "Full detail needs %1f pixels per inch of print\n", p->need * PER_MM_TO_PER_INCH);
    Lengths(p->largest, unit, w, h);
    Line(&l, "Largest print with full detail: %s x %s %s\n", w, h, printed);
    if (!p->hasPrint) {
        for (int i = 0; i < NAMED_PRINT_COUNT; i++) {
            char on[3 * FIXED_TEXT_MAX];
            Lengths(p->prints[i].layout.print, unit, w, h);
            FormatTextN(on, sizeof on, "On %s (%s x %s %s)", NAMED_PRINTS[i].name, w, h, printed);
            DetailLine(&l, on, &p->prints[i], distance);
        }
        return l.used;
    }
    const PrintLayout* layout = &p->print.layout;
    Lengths(layout->print, unit, w, h);
    Line(&l, "Print (%s): %s x %s %s\n", FIT_NAMES[layout->fit], w, h, printed);
    Lengths(layout->image, unit, w, h);
    Line(&l, "Image on the print: %s x %s %s\n", w, h, printed);
    if (layout->fit == FIT_FILL) {
        Line(&l, "Cropped from each side of the image: %1f pixels left and right, %1f pixels top and bottom\n",
             layout->crop[0], layout->crop[1]);
    } else {
        Lengths(layout->border, unit, w, h);
        Line(&l, "Border on each side: %s %s left and right, %s %s top and bottom\n", w, printed,
             h, printed);
    }
    DetailLine(&l, "On the print", &p->print, distance);
    return l.used;
}
