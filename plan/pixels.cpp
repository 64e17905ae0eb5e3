// From an image's pixels to a print. The image stands in for the original: laying a print
// along it and fitting it depend on its shape alone, so its pixels serve as its size and
// what is cropped comes out in pixels.
#include "plan/pixels.h"

#include "core/format.h"
#include "core/text_fields.h"

namespace {

void PrintImage(const Plan* plan, const double print[2], const double pixels[2],
                const CalcRecord* record, double need, ImagePrint* out)
{
    Plan laid = *plan;
    laid.original[0] = pixels[0];
    laid.original[1] = pixels[1];
    laid.print[0] = print[0];
    laid.print[1] = print[1];
    laid.outputWidth = 0;
    CalcRecord image = *record;
    TextFields unused;
    PlanRecord(&laid, &image);
    ComputeRecord(&image, &unused);
    LayOutPrint(&laid, &image, &out->layout);
    // The image's pixels over its width on the print; cropped, the same density.
    double perMm = pixels[0] / image.outputWidth;
    out->ppi = perMm * PER_MM_TO_PER_INCH;
    out->fullDetail = perMm >= need;
    // The eye's limit falls with the distance: 250 dpi at ten inches reaches the image's
    // density this far away.
    out->fullDetailFrom = out->fullDetail ? 0 : (TEN_INCHES * EYE_LIMIT) / perMm;
}

}  // namespace

void PlanPixels(const Plan* plan, const double pixels[2], CalcRecord* record, PixelsPlan* out)
{
    // Only the distance and the resolution count; the rest of the record is the image's.
    Plan given;
    given.distance = plan->distance;
    given.resolution = plan->resolution;
    PlanRecord(&given, record);
    out->record = record;
    out->pixels[0] = pixels[0];
    out->pixels[1] = pixels[1];
    out->need = UsableResolution(record);
    out->largest[0] = pixels[0] / out->need;
    out->largest[1] = pixels[1] / out->need;
    out->hasPrint = plan->print[0] > 0;
    if (out->hasPrint) {
        PrintImage(plan, plan->print, pixels, record, out->need, &out->print);
        return;
    }
    Plan inside = *plan;
    inside.fit = FIT_INSIDE;
    for (int i = 0; i < NAMED_PRINT_COUNT; i++) {
        double print[2];
        NamedSizeMm(&NAMED_PRINTS[i], print);
        PrintImage(&inside, print, pixels, record, out->need, &out->prints[i]);
    }
}

int HeaderPixels(const ImageHeader* header, double pixels[2], char* why, int size)
{
    pixels[0] = header->width;
    pixels[1] = header->height;
    if (pixels[0] >= 1 && pixels[1] >= 1 && pixels[0] <= PIXELS_MAX && pixels[1] <= PIXELS_MAX)
        return 0;
    FormatTextN(why, (size_t)size, "the image is %0f x %0f pixels; a print is planned for 1 to "
                                   "1,000,000 on a side", pixels[0], pixels[1]);
    return 1;
}
