// Planning on the page: a named original, print, target or lab's printer, chosen by its
// place in the page's lists, fills the record as velortin-calc's named values do; what is
// not chosen comes from the page's own fields. The lines under the results are the plan's
// own.
#include <emscripten/emscripten.h>

#include "plan/names.h"
#include "plan/pixels.h"
#include "plan/report.h"
#include "plan/size_text.h"
#include "plan/target.h"
#include "resources/strings.h"
#include "web/page.h"

namespace {

Plan LastPlan;          // the last planning's, whose print or target stays under later results
TargetScan LastTarget;  // as the last Compute met the target

// A field's text that planning takes as it stands, read as Compute reads it; 1 after
// marking it rejected.
int Taken(int id, double factor, double* value)
{
    char text[256];
    if (!ReadFieldText(PageText(id, text, sizeof text), factor, value))
        return 0;
    RejectPageText(id);
    return 1;
}

// The scanner's fields: 0 when neither is given, 1 with the scanner in *scanner, or the id
// of the field that is none: a dpi that is no number, or steps that are none or beside a dpi.
int ReadPageScanner(Scanner* scanner)
{
    char dpi[256], steps[256];
    double value;
    int hasDpi = PageText(ID_SCANNER, dpi, sizeof dpi)[0] != 0;
    if (PageText(ID_STEPS, steps, sizeof steps)[0])
        return hasDpi || ReadStepsText(steps, scanner) ? ID_STEPS : 1;
    if (!hasDpi)
        return 0;
    if (ReadFieldText(dpi, 1, &value))
        return ID_SCANNER;
    ScannerOfDpi(value, scanner);
    return 1;
}

}  // namespace

int ReadPagePixels(double pixels[2])
{
    char text[256];
    if (!PageText(ID_PIXELS, text, sizeof text)[0])
        return 0;
    return ReadPixelsText(text, pixels) ? -1 : 1;
}

void ShowPlanReport()
{
    static ScanReport report;
    static char lines[PLAN_LINES_MAX];
    double pixels[2];
    if (ReadPagePixels(pixels) > 0) {
        static PixelsPlan image;
        CalcRecord record = PageRecord;
        Plan given = LastPlan;
        given.distance = PageRecord.viewDistance;
        given.resolution = PageRecord.printerRes;
        PlanPixels(&given, pixels, &record, &image);
        int n = WritePixelLines(&image, lines, sizeof lines);
        lines[n > 0 ? n - 1 : 0] = 0;  // the last line's end
        SetPageText(ID_PLAN_REPORT, lines);
        SetPageText(ID_PLAN_WARNING, "");
        return;
    }
    Scanner scanner;
    int hasScanner = ReadPageScanner(&scanner) == 1;
    int aimed = HasTarget(&LastPlan.target);
    int hasPrint = !aimed && LastPlan.print[0] > 0;
    PrintLayout layout;
    if (hasPrint)
        LayOutPrint(&LastPlan, &PageRecord, &layout);
    ReportScan(&report, &PageRecord, hasPrint ? &layout : nullptr, aimed ? &LastTarget : nullptr,
               hasScanner ? &scanner : nullptr);
    int n = WritePlanLines(&report, lines, sizeof lines);
    if (n > 0)
        lines[n - 1] = 0;  // the last line's end
    SetPageText(ID_PLAN_REPORT, lines);
    char warning[SCAN_TEXT_MAX + 16] = "";
    if (report.needsMore)
        FormatTextN(warning, sizeof warning, "%s: %s", CAPTION_WARNING, report.text[TEXT_WARNING]);
    SetPageText(ID_PLAN_WARNING, warning);
}

int ComputePage()
{
    if (ReadInputs(&PageRecord, PageFields()))
        return 1;
    if (HasTarget(&LastPlan.target))
        ComputeTarget(&LastPlan.target, LastPlan.fit, &PageRecord, PageFields(), &LastTarget);
    else
        ComputeRecord(&PageRecord, PageFields());
    return 0;
}

extern "C" {

// The planning section changed: original, print, target and lab are places in
// NAMED_ORIGINALS, NAMED_PRINTS, NAMED_TARGETS and NAMED_PRINTERS, or -1 for none (the
// fields' own values); fit is FIT_INSIDE or FIT_FILL. A lab's printer fills the printer type
// and the resolution; a target takes the print's place, and its scan takes the fields only
// as Compute reads them. Fills the fields as velortin-calc does and computes: 0, or 1 after
// a rejected field, the record then as it was.
EMSCRIPTEN_KEEPALIVE int PagePlan(int original, int print, int fit, int target, int lab)
{
    Plan plan;
    const CalcRecord& page = PageRecord;
    if (lab >= 0 && lab < NAMED_PRINTER_COUNT) {
        char dpi[FIXED_TEXT_MAX];
        FormatTextN(dpi, sizeof dpi, "%z1f", NAMED_PRINTERS[lab].dpi);
        SelectPageChoice(ID_PRINTER_TYPE, NAMED_PRINTERS[lab].type);
        SetPageText(ID_PRINTER_RES, dpi);
    }
    // Unchosen values are the page's texts, checked in the order Compute reads them.
    if (original >= 0 && original < NAMED_ORIGINAL_COUNT) {
        NamedSizeMm(&NAMED_ORIGINALS[original], plan.original);
    } else {
        double in = UNIT_TO_MM[page.inputUnits];
        if (Taken(ID_INPUT_WIDTH, in, &plan.original[0]) ||
            Taken(ID_INPUT_HEIGHT, in, &plan.original[1]))
            return 1;
    }
    int aimed = target >= 0 && target < NAMED_TARGET_COUNT;
    plan.fit = fit == FIT_FILL ? FIT_FILL : FIT_INSIDE;
    if (aimed)
        plan.target.name = target;
    if (!aimed && print >= 0 && print < NAMED_PRINT_COUNT)
        NamedSizeMm(&NAMED_PRINTS[print], plan.print);
    else if (Taken(ID_OUTPUT_WIDTH, UNIT_TO_MM[page.outputUnits], &plan.outputWidth))
        return 1;
    if (Taken(ID_VIEW_DISTANCE, UNIT_TO_MM[page.distanceUnits], &plan.distance) ||
        Taken(ID_PRINTER_RES, PER_INCH_TO_PER_MM, &plan.resolution))
        return 1;
    Scanner scanner;
    int scanned = ReadPageScanner(&scanner);
    if (scanned > 1) {
        RejectPageText(scanned);
        return 1;
    }
    double pixels[2];
    if (ReadPagePixels(pixels) < 0) {
        RejectPageText(ID_PIXELS);
        return 1;
    }

    // From here on as velortin-calc computes one answer, in the page's units.
    CalcRecord record = page;
    if (PlanRecord(&plan, &record)) {
        RejectPageText(ID_OUTPUT_WIDTH);
        return 1;
    }
    if (aimed)
        ComputeTarget(&plan.target, plan.fit, &record, PageFields(), &LastTarget);
    else
        ComputeRecord(&record, PageFields());
    PageRecord = record;
    LastPlan = plan;
    ShowPlanReport();
    return 0;
}

// A link's print or target laid out under the results, as the planning that the link's
// results followed left it, without planning again: print and target are places in
// NAMED_PRINTS and NAMED_TARGETS, or -1; the next Compute meets the target.
EMSCRIPTEN_KEEPALIVE void PageLayPrint(int print, int fit, int target)
{
    LastPlan = Plan();
    if (target >= 0 && target < NAMED_TARGET_COUNT)
        LastPlan.target.name = target;
    else if (print >= 0 && print < NAMED_PRINT_COUNT)
        NamedSizeMm(&NAMED_PRINTS[print], LastPlan.print);
    LastPlan.fit = fit == FIT_FILL ? FIT_FILL : FIT_INSIDE;
}

}  // extern "C"
