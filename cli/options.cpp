// The options of velortin-calc in one table, and the readers of their values. Every number
// is checked here as Compute will read it, so a bad value is a usage error naming its option.
#include "cli/options.h"

#include <cstring>

#include "core/format.h"
#include "plan/size_text.h"
#include "plan/target.h"

namespace {

// A resolution is read per inch and held per millimetre, as the resolution field is; a
// scanner's dpi is held as given. A printer is a type's name or a lab's.
enum ValueKind {
    VALUE_NONE, VALUE_CHOICE, VALUE_PRINTER, VALUE_SIZE, VALUE_LENGTH, VALUE_RESOLUTION,
    VALUE_DPI, VALUE_STEPS, VALUE_TARGET, VALUE_PIXELS, VALUE_FILE
};

struct Option {
    const char* name;
    ValueKind value;  // VALUE_NONE: a switch, which sets *index to 1
    int withBatch;    // whether --batch takes it
    int* index;       // a switch, or the position of the name chosen: its enum value
    double* number;   // a size (width, height), a length or a resolution
    // The names a choice takes, or a size's named sizes: count of either.
    const char* const* names;
    const NamedSize* sizes;
    int count;
};

const char* const FORMAT_NAMES[] = {"text", "tsv", "csv", "json"};

enum { OPTION_COUNT = 20 };

// The table, pointing into o; "--" sets *ended.
void OptionTable(CliOptions* o, int* ended, Option table[OPTION_COUNT])
{
    Plan* p = &o->plan;
    CalcRecord* r = &o->record;
    const Option rows[] = {
        {"--printer", VALUE_PRINTER, 0, &r->printerType, nullptr, PRINTER_NAMES, nullptr, PRINTER_COUNT},
        {"--input-units", VALUE_CHOICE, 0, &r->inputUnits, nullptr, UNIT_NAMES, nullptr, UNIT_COUNT},
        {"--output-units", VALUE_CHOICE, 0, &r->outputUnits, nullptr, UNIT_NAMES, nullptr, UNIT_COUNT},
        {"--distance-units", VALUE_CHOICE, 0, &r->distanceUnits, nullptr, UNIT_NAMES, nullptr, UNIT_COUNT},
        {"--original", VALUE_SIZE, 0, nullptr, p->original, nullptr, NAMED_ORIGINALS, NAMED_ORIGINAL_COUNT},
        {"--print", VALUE_SIZE, 0, nullptr, p->print, nullptr, NAMED_PRINTS, NAMED_PRINT_COUNT},
        {"--fit", VALUE_CHOICE, 0, &p->fit, nullptr, FIT_NAMES, nullptr, 2},
        {"--output-width", VALUE_LENGTH, 0, nullptr, &p->outputWidth, nullptr, nullptr, 0},
        {"--distance", VALUE_LENGTH, 0, nullptr, &p->distance, nullptr, nullptr, 0},
        {"--resolution", VALUE_RESOLUTION, 0, nullptr, &p->resolution, nullptr, nullptr, 0},
        {"--scanner", VALUE_DPI, 1, nullptr, &o->scannerDpi, nullptr, nullptr, 0},
        {"--scanner-steps", VALUE_STEPS, 1, nullptr, nullptr, nullptr, nullptr, 0},
        {"--target", VALUE_TARGET, 0, nullptr, nullptr, nullptr, nullptr, 0},
        {"--pixels", VALUE_PIXELS, 0, nullptr, o->pixels, nullptr, nullptr, 0},
        {"--image", VALUE_FILE, 0, nullptr, nullptr, nullptr, nullptr, 0},
        {"--format", VALUE_CHOICE, 1, &o->format, nullptr, FORMAT_NAMES, nullptr, 4},
        {"--batch", VALUE_NONE, 1, &o->batch, nullptr, nullptr, nullptr, 0},
        {"--help", VALUE_NONE, 1, &o->help, nullptr, nullptr, nullptr, 0},
        {"--version", VALUE_NONE, 1, &o->version, nullptr, nullptr, nullptr, 0},
        {"--", VALUE_NONE, 1, ended, nullptr, nullptr, nullptr, 0},
    };
    static_assert(sizeof rows == sizeof(Option[OPTION_COUNT]), "the table's room");
    std::memcpy(table, rows, sizeof rows);
}

const Option* FindOption(const Option table[OPTION_COUNT], const char* name)
{
    for (int i = 0; i < OPTION_COUNT; i++)
        if (std::strcmp(table[i].name, name) == 0)
            return &table[i];
    return nullptr;
}

int Fail(char* message, const char* format, const char* option, const char* value = "",
         const char* more = "")
{
    FormatTextN(message, MESSAGE_MAX, format, option, value, more);
    return 1;
}

// The n-th name an option takes: a choice's or a named size's, then for --printer the labs'.
const char* NameAt(const Option* option, int n)
{
    if (option->sizes)
        return option->sizes[n].name;
    return n < option->count ? option->names[n] : NAMED_PRINTERS[n - option->count].name;
}

// The names an option takes, separated by ", " and before the last by last.
void Names(const Option* option, const char* last, char* out, int size)
{
    int count = option->count + (option->value == VALUE_PRINTER ? NAMED_PRINTER_COUNT : 0);
    int used = 0;
    for (int n = 0; n < count && used < size - 1; n++)
        used += FormatTextN(out + used, (size_t)(size - used), "%s%s",
                            n == 0 ? "" : n == count - 1 ? last : ", ", NameAt(option, n));
}

// Messages for what reading a value found wrong (a ReadProblem), by the kind of value:
// formats of the option, the value and the accepted names.
const char TOO_LONG[] = "%s: the value is longer than a field's 254 characters";
const char* const LENGTH_PROBLEMS[] = {
    nullptr, TOO_LONG, "%s: '%s' is not a length greater than zero (as in 8in or 50cm)",
    "%s: '%s' has no unit; add mm, cm, in, ft or m (as in 8in or 50cm)"};
const char* const SIZE_PROBLEMS[] = {
    nullptr, TOO_LONG, "%s: '%s' is not a width and height greater than zero (as in 36x24mm)",
    "%s: '%s' has no unit; add mm, cm, in, ft or m (as in 36x24mm)",
    "%s: '%s' is not WxHUNIT (as in 36x24mm or 4x5in)",
    "%s: unknown size '%s'; give one of %s, or WxHUNIT as in 36x24mm"};
const char* const NUMBER_PROBLEMS[] = {nullptr, TOO_LONG,
                                       "%s: '%s' is not a number greater than zero"};

int ReadValue(const Option* option, const char* text, CliOptions* o, char* message)
{
    const char* problem = nullptr;
    switch (option->value) {
    case VALUE_FILE: o->images[o->imageCount++] = text; break;
    case VALUE_PIXELS:
        if (ReadPixelsText(text, option->number))
            problem = "%s: '%s' is not WxH in whole pixels from 1 to 1,000,000 (as in 6000x4000)";
        break;
    case VALUE_PRINTER:
        // A lab's printer sets the type here and the resolution once all is read.
        o->lab = FindNamed(NAMED_PRINTERS, NAMED_PRINTER_COUNT, text);
        if (o->lab >= 0) {
            *option->index = NAMED_PRINTERS[o->lab].type;
            break;
        }
        [[fallthrough]];
    case VALUE_CHOICE:
        *option->index = FindName(option->names, option->count, text);
        if (*option->index < 0)
            problem = "%s: unknown value '%s'; give %s";
        break;
    case VALUE_STEPS:
        if (ReadStepsText(text, &o->scanner))
            problem = "%s: '%s' is not 1 to 64 steps in whole dpi from 1 to 1,000,000, apart "
                      "by commas (as in 900,1800,3600,7200)";
        break;
    case VALUE_TARGET:
        if (ReadTargetText(text, &o->plan.target))
            problem = "%s: '%s' is not hd, 4k, archive, WxHpx or Npx in whole pixels from 1 to "
                      "1,000,000 (as in 3840x2160px)";
        break;
    case VALUE_SIZE:
        problem = SIZE_PROBLEMS[ReadSizeText(text, option->sizes, option->count, option->number)];
        break;
    case VALUE_LENGTH: problem = LENGTH_PROBLEMS[ReadLengthText(text, option->number)]; break;
    case VALUE_RESOLUTION:
        problem = NUMBER_PROBLEMS[ReadNumberText(text, std::strlen(text), PER_INCH_TO_PER_MM,
                                                 option->number)];
        break;
    default:
        if (ReadFieldText(text, 1, option->number))
            problem = "%s: '%s' is not a resolution greater than zero";
    }
    if (!problem)
        return 0;
    char more[128] = "";
    Names(option, option->value == VALUE_SIZE ? ", " : " or ", more, sizeof more);
    return Fail(message, problem, option->name, text, more);
}

// An image's pixels, from --pixels or --image, go with the print, the printer, the
// distance and the units; returns the first option given that they do not go with.
const char* NotWithImage(const CliOptions* o)
{
    const Plan* p = &o->plan;
    if (o->pixels[0] > 0 && o->imageCount)
        return "--image";
    if (p->original[0] > 0)
        return "--original";
    if (p->outputWidth > 0)
        return "--output-width";
    if (o->scannerDpi > 0)
        return "--scanner";
    if (o->scanner.count > 0)
        return "--scanner-steps";
    if (HasTarget(&p->target))
        return "--target";
    if (o->batch)
        return "--batch";
    return o->fieldCount ? "field texts" : nullptr;
}

// A target takes the print's place, and its pixels the output width's.
const char* NotWithTarget(const CliOptions* o)
{
    if (o->plan.print[0] > 0)
        return "--print";
    if (o->plan.outputWidth > 0)
        return "--output-width";
    if (o->batch)
        return "--batch";
    return o->fieldCount ? "field texts" : nullptr;
}

// What the options say together; notWithBatch is the first option given that a batch
// does not take.
int CheckTogether(const CliOptions* o, const char* notWithBatch, char* message)
{
    const Plan* p = &o->plan;
    int aimed = HasTarget(&p->target);
    int named = p->original[0] > 0 || p->print[0] > 0 || p->outputWidth > 0 || p->distance > 0 ||
                p->resolution > 0 || aimed;
    int image = o->pixels[0] > 0 || o->imageCount > 0;
    const char* notWithImage = image ? NotWithImage(o) : nullptr;
    const char* notWithTarget = aimed ? NotWithTarget(o) : nullptr;
    if (notWithImage)
        return Fail(message, "%s: not with %s; an image goes with --print, --fit, --printer, "
                             "--resolution, --distance and the units",
                    o->pixels[0] > 0 ? "--pixels" : "--image", notWithImage);
    if (notWithTarget)
        return Fail(message, "--target: not with %s; a target goes with --original, --fit, "
                             "the scanner and the units", notWithTarget);
    const char* problem = nullptr;
    if (o->scannerDpi > 0 && o->scanner.count > 0)
        problem = "--scanner-steps: not with --scanner; give the scanner's resolution or its steps";
    else if (o->batch && (notWithBatch || o->fieldCount))
        problem = "--batch reads its values from its lines; only --format, --scanner and "
                  "--scanner-steps go with it";
    else if (named && o->fieldCount > 0)
        problem = "give either the five field texts or named values, not both";
    else if (p->print[0] > 0 && p->outputWidth > 0)
        problem = "--print sets the output width; leave out --output-width";
    else if (p->fit != FIT_NOT_GIVEN && !(p->print[0] > 0) && !aimed)
        problem = "--fit needs --print or --target";
    else if (aimed && p->fit == FIT_FILL && IsLongSide(&p->target))
        problem = "--fit fill: a long side (Npx or archive) always fits inside";
    if (problem)
        return Fail(message, "%s", problem);
    if (o->batch || o->fieldCount == 5 || (named && o->fieldCount == 0) || image)
        return 0;
    char count[16];
    FormatInt(o->fieldCount, count);
    return Fail(message, "too few field texts: %s given, 5 needed (%s)", count,
                "IN-WIDTH IN-HEIGHT OUT-WIDTH DISTANCE RESOLUTION");
}

}  // namespace

int ParseOptions(int argc, char** argv, CliOptions* o, char* message)
{
    Option table[OPTION_COUNT];
    int ended = 0;
    OptionTable(o, &ended, table);
    const char* notWithBatch = nullptr;
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        const Option* option = ended ? nullptr : FindOption(table, arg);
        if (option && !option->withBatch && !notWithBatch)
            notWithBatch = option->name;
        if (option && option->value == VALUE_NONE) {
            *option->index = 1;
        } else if (option) {
            if (i + 1 >= argc)
                return Fail(message, "%s needs a value", arg);
            if (ReadValue(option, argv[++i], o, message))
                return 1;
        } else if (!ended && arg[0] == '-' && arg[1] == '-') {
            return Fail(message, "unknown option '%s'", arg);
        } else if (o->imageCount) {
            o->images[o->imageCount++] = arg;
        } else if (o->fieldCount == 5) {
            return Fail(message, "too many field texts: '%s' after the five", arg);
        } else {
            o->fields[o->fieldCount++] = arg;
        }
    }
    if (o->help || o->version)
        return 0;
    if (o->lab >= 0) {
        if (o->plan.resolution > 0)
            return Fail(message, "--printer %s sets the resolution; leave out --resolution",
                        NAMED_PRINTERS[o->lab].name);
        // As --resolution reads the lab's dpi.
        o->plan.resolution = NAMED_PRINTERS[o->lab].dpi * PER_INCH_TO_PER_MM;
    }
    if (CheckTogether(o, notWithBatch, message))
        return 1;
    if (o->scannerDpi > 0)
        ScannerOfDpi(o->scannerDpi, &o->scanner);
    return 0;
}
