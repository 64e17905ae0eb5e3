// A scanner's steps and the setting a scan takes. Every step and the need compare as the
// doubles they are.
#include "plan/scanner.h"

#include <cmath>

namespace {

// The smallest divisor of optical (a whole number up to SCANNER_STEP_MAX) at or above
// dpi, which is at most optical. A divisor up to the root of optical is found as itself,
// one above it as optical over a smaller one, so at most twice the root is tried.
double Division(double optical, double dpi)
{
    unsigned whole = (unsigned)optical;
    unsigned root = (unsigned)std::sqrt(optical);
    for (unsigned step = dpi > 1 ? (unsigned)std::ceil(dpi) : 1; step <= root; step++)
        if (whole % step == 0)
            return step;
    for (unsigned n = root; n > 1; n--)
        if (whole % n == 0 && whole / n >= dpi)
            return whole / n;
    return optical;
}

}  // namespace

void ScannerOfDpi(double dpi, Scanner* scanner)
{
    scanner->optical = dpi;
    scanner->count = 0;
    if (dpi == std::floor(dpi) && dpi <= SCANNER_STEP_MAX)
        return;
    scanner->count = 1;
    scanner->steps[0] = dpi;
}

int ReadStepsText(const char* text, Scanner* scanner)
{
    const char* p = text;
    scanner->optical = 0;
    scanner->count = 0;
    for (;;) {
        // Past SCANNER_STEP_MAX a step stops growing, so no run of digits can overflow it.
        double step = 0;
        const char* start = p;
        for (; *p >= '0' && *p <= '9'; p++)
            step = step > SCANNER_STEP_MAX ? step : step * 10 + (*p - '0');
        if (p == start || step < 1 || step > SCANNER_STEP_MAX ||
            scanner->count == SCANNER_STEPS_MAX)
            return 1;
        scanner->steps[scanner->count++] = step;
        scanner->optical = step > scanner->optical ? step : scanner->optical;
        if (*p != ',')
            return *p != 0;
        p++;
    }
}

double ScanSetting(const Scanner* scanner, double dpi)
{
    if (!(dpi <= scanner->optical))
        return 0;
    if (scanner->count == 0)
        return Division(scanner->optical, dpi);
    double setting = scanner->optical;
    for (int i = 0; i < scanner->count; i++)
        if (scanner->steps[i] >= dpi && scanner->steps[i] < setting)
            setting = scanner->steps[i];
    return setting;
}
