// Reading sizes and lengths written as text.
#include "plan/size_text.h"

#include <cstring>

#include "plan/pixels.h"

namespace {

// The unit that ends text, and the length before it; -1 when there is none. "m" comes
// last in the list, so "mm" and "cm" are found before it.
int UnitSuffix(const char* text, size_t* numberLength)
{
    size_t length = std::strlen(text);
    for (int unit = 0; unit < UNIT_COUNT; unit++) {
        size_t n = std::strlen(UNIT_NAMES[unit]);
        *numberLength = length - n;
        if (n <= length && std::strncmp(text + length - n, UNIT_NAMES[unit], n) == 0)
            return unit;
    }
    *numberLength = length;
    return -1;
}

}  // namespace

int ReadNumberText(const char* text, size_t n, double factor, double* value)
{
    char field[255];
    if (n >= sizeof field)
        return READ_TOO_LONG;
    std::memcpy(field, text, n);
    field[n] = 0;
    return ReadFieldText(field, factor, value) ? READ_NOT_POSITIVE : READ_OK;
}

int ReadLengthText(const char* text, double* mm)
{
    size_t n;
    int unit = UnitSuffix(text, &n);
    return unit < 0 ? READ_NO_UNIT : ReadNumberText(text, n, UNIT_TO_MM[unit], mm);
}

int ReadSizeText(const char* text, const NamedSize* table, int count, double mm[2])
{
    int named = FindNamed(table, count, text);
    if (named >= 0) {
        NamedSizeMm(&table[named], mm);
        return READ_OK;
    }
    size_t n;
    int unit = UnitSuffix(text, &n);
    const char* x = (const char*)std::memchr(text, 'x', n);
    if (!x)
        return unit < 0 ? READ_UNKNOWN : READ_NOT_WXH;
    if (unit < 0)
        return READ_NO_UNIT;
    size_t w = (size_t)(x - text);
    double factor = UNIT_TO_MM[unit];
    int width = ReadNumberText(text, w, factor, &mm[0]);
    int height = width == READ_TOO_LONG ? READ_TOO_LONG
                                        : ReadNumberText(x + 1, n - w - 1, factor, &mm[1]);
    return height ? height : width;
}

namespace {

// Whole digits at *text, moved past them, and any blanks after; -1 when there is none.
// Past PIXELS_MAX the count stops growing, so no run of digits can overflow it.
double WholePixels(const char** text)
{
    const char* p = *text;
    double n = 0;
    for (; *p >= '0' && *p <= '9'; p++)
        n = n > PIXELS_MAX ? n : n * 10 + (*p - '0');
    if (p == *text)
        return -1;
    while (*p == ' ')
        p++;
    *text = p;
    return n;
}

}  // namespace

int ReadPixelsText(const char* text, double pixels[2])
{
    const char* p = text;
    pixels[0] = WholePixels(&p);
    if (*p != 'x' && *p != 'X')
        return READ_NOT_PIXELS;
    p++;
    while (*p == ' ')
        p++;
    pixels[1] = WholePixels(&p);
    if (p[0] == 'p' && p[1] == 'x')
        p += 2;
    for (int i = 0; i < 2; i++)
        if (!(pixels[i] >= 1 && pixels[i] <= PIXELS_MAX))
            return READ_NOT_PIXELS;
    return *p ? READ_NOT_PIXELS : READ_OK;
}

int ReadTargetText(const char* text, Target* target)
{
    target->name = FindNamed(NAMED_TARGETS, NAMED_TARGET_COUNT, text);
    target->pixels[0] = target->pixels[1] = 0;
    if (target->name >= 0)
        return READ_OK;
    size_t n = std::strlen(text);
    if (n < 2 || std::strcmp(text + n - 2, "px") != 0)
        return READ_NOT_TARGET;
    if (ReadPixelsText(text, target->pixels) == READ_OK)
        return READ_OK;
    const char* p = text;
    target->pixels[0] = WholePixels(&p);
    target->pixels[1] = 0;
    int side = target->pixels[0] >= 1 && target->pixels[0] <= PIXELS_MAX;
    return side && std::strcmp(p, "px") == 0 ? READ_OK : READ_NOT_TARGET;
}
