// A scanner's settings: the resolutions it scans at without interpolating, and the one a
// scan should be made at before it is resized.
#pragma once

constexpr int SCANNER_STEPS_MAX = 64;
constexpr double SCANNER_STEP_MAX = 1000000;

// A scanner by its optical resolution, whose steps are that divided by whole numbers where
// the division leaves whole dpi; or by its own list of steps.
struct Scanner {
    double optical = 0;  // the largest step, which the warning and the largest print take
    int count = 0;       // of steps listed; 0 for the divisions of optical
    double steps[SCANNER_STEPS_MAX];
};

// A scanner of optical dpi. One that is not a whole number of dpi, or is over
// SCANNER_STEP_MAX, has one step: itself.
void ScannerOfDpi(double dpi, Scanner* scanner);
// A scanner's own steps, as 900,1800,3600,7200: whole dpi from 1 to SCANNER_STEP_MAX, in any
// order, apart by commas, 1 to SCANNER_STEPS_MAX of them. 0, or 1 when the text is none.
int ReadStepsText(const char* text, Scanner* scanner);
// The smallest step at or above dpi, or 0 when dpi is above them all.
double ScanSetting(const Scanner* scanner, double dpi);
