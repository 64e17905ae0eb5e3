// Writing answers in velortin-calc's formats: text, tsv, csv and json.
#pragma once

#include "cli/out_buffer.h"
#include "cli/report.h"

enum OutputFormat { FORMAT_NOT_GIVEN = -1, FORMAT_TEXT, FORMAT_TSV, FORMAT_CSV, FORMAT_JSON };

// Which optional groups of keys a run's answers hold: CSV has a column for each key of
// them, TSV a column for each text. A target's run has no output rows.
struct ReportColumns {
    int lab;
    int print;
    int target;
    int scanner;
};

// CSV's header row; nothing in the other formats.
void WriteHeader(OutBuffer* out, int format, const ReportColumns* columns);
// One answer. A rejection in text is the field's label and the message, without a prefix.
void WriteReport(OutBuffer* out, int format, const ReportColumns* columns, const Report* report);
// With a warning in the report, the line that tells it on standard error; where is "" or
// names the batch line.
void WriteWarning(OutBuffer* err, const Report* report, const char* where);

// The pieces of the JSON and CSV lines, for answers of other shapes: a text as a JSON
// string, quotes included, or as a CSV cell, quoted where needed; a number as its shortest
// text, or nonFinite.
void PutJsonText(OutBuffer* out, const char* text);
void PutCsvText(OutBuffer* out, const char* text);
void PutNumber(OutBuffer* out, double value, const char* nonFinite);
