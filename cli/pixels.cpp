// velortin-calc for an image: its pixels to the print. Each answer is a list of named cells,
// the image's and then the print's (or one list per named print), which every format
// writes in its own way: JSON one object with the named prints in an array, CSV and TSV one
// row per print, text the lines every front end shows.
#include "cli/pixels.h"

#include <cstring>

#include "cli/batch.h"
#include "cli/image_file.h"
#include "cli/out_buffer.h"
#include "cli/report_write.h"
#include "core/format.h"
#include "plan/pixels.h"

namespace {

enum CellKind { CELL_TEXT, CELL_NUMBER, CELL_TRUTH, CELL_NONE };

struct Cell {
    const char* key;
    int kind;
    const char* text;
    double number;
};

enum { IMAGE_CELLS = 7, PRINT_CELLS = 12, TEXTS = 16 };

// One answer's cells and the texts they point into.
struct Answer {
    Cell image[IMAGE_CELLS];
    int imageCount;
    Cell prints[NAMED_PRINT_COUNT][PRINT_CELLS];
    int printCount, printCells;
    char texts[TEXTS][FIXED_TEXT_MAX];
    int textCount;
};

struct Run {
    const CliOptions* options;
    OutBuffer out, messages;
    int format;
    int answers;
    PixelsPlan plan;
    Answer answer;
};

void Add(Cell* cells, int* count, const char* key, int kind, const char* text, double number)
{
    cells[(*count)++] = {key, kind, text, number};
}

const char* Length(Answer* a, double mm, int unit)
{
    char* text = a->texts[a->textCount++];
    FormatLength(mm, unit, text, FIXED_TEXT_MAX);
    return text;
}

void AddLengths(Answer* a, Cell* cells, int* count, const char* const keys[2], const double mm[2],
                int unit)
{
    for (int i = 0; i < 2; i++)
        Add(cells, count, keys[i], CELL_TEXT, Length(a, mm[i], unit), 0);
}

// The detail of one print: its pixels per inch, whether they are full detail, and from how
// far away they are when not.
void AddDetail(Answer* a, Cell* cells, int* count, const ImagePrint* p, int distanceUnit)
{
    Add(cells, count, "image_ppi", CELL_NUMBER, nullptr, p->ppi);
    Add(cells, count, "full_detail", CELL_TRUTH, nullptr, p->fullDetail);
    if (p->fullDetail)
        Add(cells, count, "full_detail_from", CELL_NONE, nullptr, 0);
    else
        Add(cells, count, "full_detail_from", CELL_TEXT,
            Length(a, p->fullDetailFrom, distanceUnit), 0);
}

// The cells of the plan's answer; file, and the name of a lab's printer, may be null.
void Describe(Answer* a, const PixelsPlan* p, const char* file, const char* printer)
{
    static const char* const LARGEST[2] = {"largest_print_width", "largest_print_height"};
    static const char* const PRINT[2] = {"print_width", "print_height"};
    static const char* const IMAGE[2] = {"image_width", "image_height"};
    static const char* const BORDER[2] = {"border_x", "border_y"};
    int unit = p->record->outputUnits, distance = p->record->distanceUnits;
    a->imageCount = a->textCount = 0;
    if (file)
        Add(a->image, &a->imageCount, "file", CELL_TEXT, file, 0);
    Add(a->image, &a->imageCount, "image_pixels_x", CELL_NUMBER, nullptr, p->pixels[0]);
    Add(a->image, &a->imageCount, "image_pixels_y", CELL_NUMBER, nullptr, p->pixels[1]);
    if (printer)
        Add(a->image, &a->imageCount, "printer", CELL_TEXT, printer, 0);
    Add(a->image, &a->imageCount, "print_dpi", CELL_NUMBER, nullptr, p->need * PER_MM_TO_PER_INCH);
    AddLengths(a, a->image, &a->imageCount, LARGEST, p->largest, unit);
    if (!p->hasPrint) {
        a->printCount = NAMED_PRINT_COUNT;
        for (int i = 0; i < NAMED_PRINT_COUNT; i++) {
            a->printCells = 0;
            Add(a->prints[i], &a->printCells, "print", CELL_TEXT, NAMED_PRINTS[i].name, 0);
            AddDetail(a, a->prints[i], &a->printCells, &p->prints[i], distance);
        }
        return;
    }
    const PrintLayout* layout = &p->print.layout;
    Cell* cells = a->prints[0];
    a->printCount = 1;
    a->printCells = 0;
    Add(cells, &a->printCells, "fit", CELL_TEXT, FIT_NAMES[layout->fit], 0);
    AddLengths(a, cells, &a->printCells, PRINT, layout->print, unit);
    AddLengths(a, cells, &a->printCells, IMAGE, layout->image, unit);
    AddLengths(a, cells, &a->printCells, BORDER, layout->border, unit);
    Add(cells, &a->printCells, "crop_x", CELL_NUMBER, nullptr, layout->crop[0]);
    Add(cells, &a->printCells, "crop_y", CELL_NUMBER, nullptr, layout->crop[1]);
    AddDetail(a, cells, &a->printCells, &p->print, distance);
}

void Put(OutBuffer* out, const char* text)
{
    OutWrite(out, text, std::strlen(text));
}

// TSV has no quoting: a tab, a line end or a backslash in a text is written as its escape.
void PutTsvText(OutBuffer* out, const char* text)
{
    for (const char* p = text; *p; p++) {
        const char* escape = *p == '\t' ? "\\t" : *p == '\n' ? "\\n" : *p == '\r' ? "\\r"
                           : *p == '\\' ? "\\\\" : nullptr;
        if (escape)
            Put(out, escape);
        else
            OutWrite(out, p, 1);
    }
}

void PutValue(OutBuffer* out, int format, const Cell* c)
{
    switch (c->kind) {
    case CELL_TEXT:
        if (format == FORMAT_JSON)
            PutJsonText(out, c->text);
        else if (format == FORMAT_CSV)
            PutCsvText(out, c->text);
        else
            PutTsvText(out, c->text);
        break;
    case CELL_NUMBER: PutNumber(out, c->number, format == FORMAT_JSON ? "null" : ""); break;
    case CELL_TRUTH: Put(out, c->number ? "true" : "false"); break;
    default:
        if (format == FORMAT_JSON)
            Put(out, "null");
    }
}

void PutObject(OutBuffer* out, const Cell* cells, int count, const char* open)
{
    for (int i = 0; i < count; i++) {
        Put(out, i ? "," : open);
        PutJsonText(out, cells[i].key);
        Put(out, ":");
        PutValue(out, FORMAT_JSON, &cells[i]);
    }
}

void WriteJson(OutBuffer* out, const Answer* a, int table)
{
    PutObject(out, a->image, a->imageCount, "{");
    if (!table) {
        PutObject(out, a->prints[0], a->printCells, ",");
    } else {
        Put(out, ",\"prints\":");
        for (int i = 0; i < a->printCount; i++) {
            Put(out, i ? "," : "[");
            PutObject(out, a->prints[i], a->printCells, "{");
            Put(out, "}");
        }
        Put(out, "]");
    }
    Put(out, "}\n");
}

// CSV and TSV: one row for each print, the image's cells first.
void WriteRows(OutBuffer* out, int format, const Answer* a)
{
    const char* separator = format == FORMAT_CSV ? "," : "\t";
    for (int row = 0; row < a->printCount; row++) {
        for (int i = 0; i < a->imageCount + a->printCells; i++) {
            const Cell* c = i < a->imageCount ? &a->image[i] : &a->prints[row][i - a->imageCount];
            if (i)
                Put(out, separator);
            PutValue(out, format, c);
        }
        Put(out, format == FORMAT_CSV ? "\r\n" : "\n");
    }
}

void WriteAnswer(Run* run, const char* file)
{
    Answer* a = &run->answer;
    int lab = run->options->lab;
    Describe(a, &run->plan, file, lab >= 0 ? NAMED_PRINTERS[lab].name : nullptr);
    OutBuffer* out = &run->out;
    if (run->format == FORMAT_CSV && run->answers == 0) {
        for (int i = 0; i < a->imageCount + a->printCells; i++) {
            Put(out, i ? "," : "");
            Put(out, i < a->imageCount ? a->image[i].key : a->prints[0][i - a->imageCount].key);
        }
        Put(out, "\r\n");
    }
    run->answers++;
    if (run->format == FORMAT_JSON) {
        WriteJson(out, a, !run->plan.hasPrint);
    } else if (run->format == FORMAT_TEXT) {
        static char lines[PLAN_LINES_MAX];
        if (run->answers > 1)
            Put(out, "\n");
        if (file) {
            Put(out, "File: ");
            Put(out, file);
            Put(out, "\n");
        }
        OutWrite(out, lines, (size_t)WritePixelLines(&run->plan, lines, sizeof lines));
    } else {
        WriteRows(out, run->format, a);
    }
}

// The pixels of one file, or 1 or 3 after telling why not.
int ImagePixels(Run* run, const char* file, double pixels[2])
{
    ImageHeader header;
    char why[256];
    int status = ReadImageFile(file, &header, why, sizeof why, nullptr);
    if (status == 0 && !HeaderPixels(&header, pixels, why, sizeof why))
        return 0;
    status = status ? status : 1;
    Put(&run->messages, "velortin-calc: ");
    Put(&run->messages, file);
    Put(&run->messages, ": ");
    Put(&run->messages, why);
    Put(&run->messages, "\n");
    return status;
}

}  // namespace

int RunPixels(const CliOptions* o, FILE* out, FILE* err)
{
    static Run run;
    run.options = o;
    run.format = o->format == FORMAT_NOT_GIVEN ? FORMAT_TEXT : o->format;
    run.answers = 0;
    if (OpenOutputs(&run.out, &run.messages, out, err))
        return 3;
    int status = 0;
    int count = o->imageCount ? o->imageCount : 1;
    for (int i = 0; i < count; i++) {
        CalcRecord record = o->record;
        double pixels[2] = {o->pixels[0], o->pixels[1]};
        const char* file = o->imageCount ? o->images[i] : nullptr;
        if (file) {
            int problem = ImagePixels(&run, file, pixels);
            if (problem) {
                status = problem > status ? problem : status;
                continue;
            }
        }
        PlanPixels(&o->plan, pixels, &record, &run.plan);
        WriteAnswer(&run, file);
    }
    if (CloseOutputs(&run.out, &run.messages)) {
        std::fputs("velortin-calc: cannot write the results\n", err);
        return 3;
    }
    return status;
}
