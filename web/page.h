// The page's side of the wasm: its controls beyond the window's, and what the calculator
// and the planning share. The page gives and takes texts and list positions only.
#pragma once

#include "core/calc.h"

// The page's own controls, numbered after the window's.
enum PageId {
    ID_ORIGINAL = 120,
    ID_PRINT = 121,
    ID_FIT = 122,
    ID_SCANNER = 123,
    ID_PLAN_REPORT = 124,
    ID_PLAN_WARNING = 125,
    ID_RESOLUTION_LABEL = 126,
    ID_PIXELS = 127,
    ID_IMAGE_PROBLEM = 128,
    ID_STEPS = 129,
    ID_TARGET = 130,
    ID_LAB = 131,
};

// The page's one record, kept as the window keeps its global one, and the FieldIo on the
// page's own controls.
extern CalcRecord PageRecord;
FieldIo* PageFields();
// The text of any control of the page, read as the window reads its edit fields: at most
// 254 characters, in Windows-1252.
const char* PageText(int id, char* buffer, int size);
void SetPageText(int id, const char* text);
// The rejection of a field, marked on the page.
void RejectPageText(int id);
// An item of one of the window's lists chosen for the person and stored, as a link's is.
void SelectPageChoice(int id, int index);

// Compute on the page's fields, as the window computes; after planning for a target, the
// target's scan in place of the print's. 0, or 1 after a rejected field.
int ComputePage();
// The megapixels, file sizes, print or target and scanner lines under the results, for the
// record as last computed; planning leaves the print it laid out, or its target. With an
// image's pixels given, the lines of that image on the print, or on each named print,
// instead.
void ShowPlanReport();
// The image's pixels given on the page: 0 none, 1 a size (then in pixels), -1 a text that
// is none.
int ReadPagePixels(double pixels[2]);
