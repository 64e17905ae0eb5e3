// The main window's layout worked out afresh, at a screen resolution, from the font and
// the system's metrics at that resolution and from the program's strings.
#pragma once
#include <windows.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/ids.h"

struct Layout {
    HMODULE strings;  // the module whose string table is the program's
    int dpi;
    // The screen's device context, which holds the test font for as long as the object lives, so
    // that width() measures in that font; the destructor restores the old font before deleting it
    // and releasing the DC.
    HDC dc = GetDC(nullptr);
    HFONT font;
    HGDIOBJ old;
    int R, G, cell, label = 0;

    Layout(HMODULE module, int resolution) : strings(module), dpi(resolution) {
        // The same 20-pixel-at-96 height scaled to the resolution, at normal weight: at 144 dpi
        // MulDiv(20, 144, 96) gives 30.
        font = CreateFontA(MulDiv(20, dpi, 96), 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0,
                           "Times New Roman");
        old = SelectObject(dc, font);
        TEXTMETRICA tm;
        GetTextMetricsA(dc, &tm);
        cell = tm.tmHeight;
        // A row is the font's cell plus a frame thickness top and bottom, at this resolution; the
        // gap is a quarter of it, rounded down, so R = 37 gives G = 9.
        R = cell + 2 * metric(SM_CYFRAME);
        G = R / 4;
        // The label column is as wide as the widest of these ten strings, starting from 0.
        for (int id : {9, 8, 12, 11, 20, 15, 14, 10, 18, 17}) label = std::max(label, width(id));
    }
    ~Layout() {
        SelectObject(dc, old);
        DeleteObject(font);
        ReleaseDC(nullptr, dc);
    }
    int metric(int index) const { return GetSystemMetricsForDpi(index, dpi); }
    std::string string(int id) const {
        char text[256] = "";
        // The buffer starts empty, so an id that does not load gives an empty string; longer texts
        // are cut to 255 characters.
        LoadStringA(strings, id, text, sizeof text);
        return text;
    }
    int width(const std::string& text) const {
        SIZE size = {};
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    int width(int id) const { return width(string(id)); }
    // Rows stack as gap, row, gap: with G = 9 and R = 37, row 2 starts at 9 + 2 * 46 = 101.
    int top(int row) const { return G + row * (R + G); }
    int choice(int id) const {  // widest item, a Gap either side, and the square button
        int widest = 0;
        // The first character is dropped, then each '|'-separated piece is measured; for a widest
        // piece of 60 with G = 9 and R = 37 the result is 60 + 18 + 37 = 115.
        std::istringstream items(string(id).substr(1));
        for (std::string item; std::getline(items, item, '|');) widest = std::max(widest, width(item));
        return widest + 2 * G + R;
    }

    // Every control's place in the client area, in creation order.
    struct Place {
        int id;
        RECT rect;
    };
    std::vector<Place> controls() const {
        const int fx = label + 2 * G, number = width("99999.99") + 2 * G;
        // The units column starts one gap past the number field, which equals content()'s fx +
        // text width + 3 * G.
        const int unit_x = fx + number + G, units = choice(19), printers = choice(13);
        const int button = std::max({width(7), width(6), width(2)}) + 2 * G;
        // The three buttons are centred on the content: content 400, button 100 and G 9 give 200 -
        // 150 - 9 = 41.
        const int compute_x = content() / 2 - 3 * button / 2 - G;
        const struct { int id, x, row, width; } cells[] = {
            {ID_INPUT_WIDTH, fx, 0, number},     {ID_INPUT_UNITS, unit_x, 0, units},
            {ID_INPUT_HEIGHT, fx, 1, number},    {ID_OUTPUT_WIDTH, fx, 2, number},
            {ID_OUTPUT_UNITS, unit_x, 2, units}, {ID_OUTPUT_HEIGHT, fx, 3, number},
            {ID_VIEW_DISTANCE, fx, 4, number},   {ID_DISTANCE_UNITS, unit_x, 4, units},
            {ID_PRINTER_TYPE, fx, 5, printers},  {ID_PRINTER_RES, fx, 6, number},
            {ID_SCAN_RES, fx, 7, number},        {ID_SCAN_PIXELS, fx, 8, width("99999 x 99999") + 2 * G},
            {ID_COMPUTE, compute_x, 9, button},  {ID_HELP, compute_x + button + G, 9, button},
            {ID_EXIT, compute_x + 2 * (button + G), 9, button},
        };
        std::vector<Place> all;
        for (const auto& c : cells) all.push_back({c.id, {c.x, top(c.row), c.x + c.width, top(c.row) + R}});
        return all;
    }
    int content() const {
        const int fx = label + 2 * G, unit_x = fx + width("99999.99") + 3 * G;
        // The content is the wider of the units row and the printer-type row, each one gap past
        // its field's end.
        return std::max(unit_x + choice(19) + G, fx + choice(13) + G);
    }
    SIZE outer() const {
        // Ten rows and eleven gaps, plus the caption and a border top and bottom; the width is the
        // content plus a border each side.
        return {content() + 2 * metric(SM_CXBORDER),
                metric(SM_CYCAPTION) + 2 * metric(SM_CYBORDER) + 11 * G + 10 * R};
    }
};

// A control's rectangle in its parent's client area, and as text for failure messages.
inline RECT client_rect(HWND parent, HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    // Both corners of the rectangle are converted from screen to parent client coordinates in one
    // call.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

inline std::string rect_text(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}
