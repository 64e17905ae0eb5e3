// The window at the screen's resolution (the prefix's LogPixels): its font and arrow, a
// move to a screen of another resolution, and what a screen reader reads from it.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>

#include "arrow_map.h"
#include "core/ids.h"
#include "harness.h"
#include "layout_sums.h"
#include "program.h"
#include "ui/choice/choice.h"
#include "ui/main/app.h"
#include "ui/main/messages.h"

namespace {

int screen_dpi() {
    HDC dc = GetDC(nullptr);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi;
}

// The resolutions the tests run at, the font's height asked for there, and the whole
// factor the arrow's pixel map is drawn at.
struct Scale {
    int dpi, font, arrow;
};
const Scale kScales[] = {{96, 20, 1}, {120, 25, 1}, {144, 30, 2}, {192, 40, 2}};

const Scale* scale_for(int dpi) {
    for (const Scale& s : kScales)
        if (s.dpi == dpi) return &s;
    return nullptr;
}

// Every control where the sums put it at a resolution.
void expect_layout(int dpi) {
    Layout m(GetModuleHandleA(nullptr), dpi);
    for (const auto& c : m.controls()) {
        RECT got = client_rect(MainWindow, GetDlgItem(MainWindow, c.id));
        EXPECT_TRUE(EqualRect(&got, &c.rect)) << "control " << c.id << " at " << dpi << " dpi: got "
                                              << rect_text(got) << ", expected " << rect_text(c.rect);
    }
}

int font_height() {
    LOGFONTA font = {};
    GetObjectA(MainFont, sizeof font, &font);
    return font.lfHeight;
}

TEST(Dpi, FontAndArrowFollowTheScreen) {
    start_program();
    const Scale* scale = scale_for(screen_dpi());
    ASSERT_NE(nullptr, scale) << "no test prefix at " << screen_dpi() << " dpi";
    EXPECT_EQ(scale->dpi, WindowDpi);
    EXPECT_EQ(scale->font, font_height());
    Layout m(GetModuleHandleA(nullptr), scale->dpi);
    EXPECT_EQ(m.cell, FontHeight);
    expect_layout(scale->dpi);

    // The arrow: each pixel of its map a square of the scale, centred in the button.
    HWND field = GetDlgItem(MainWindow, ID_INPUT_UNITS);
    bring_to_front(MainWindow);
    flush_events();
    Snapshot s = snapshot_client(field);
    const int k = scale->arrow, side = kArrowSize * k, inset = (m.R - side) / 2;
    const int left = s.width - m.R + inset;
    int wrong = 0;
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++) {
            COLORREF expected = arrow_black(x / k, y / k) ? RGB(0, 0, 0) : RGB(192, 192, 192);
            COLORREF got = s.at(left + x, inset + y);
            if (got != expected && ++wrong <= 5)
                ADD_FAILURE() << "arrow pixel (" << x << "," << y << ") at " << scale->dpi
                              << " dpi: got " << rgb_text(got) << ", expected " << rgb_text(expected);
        }
    EXPECT_EQ(0, wrong) << "arrow pixels differing";
}

TEST(Dpi, ChangeLaysTheWindowOutAgainInTheSuggestedRectangle) {
    start_program();
    const int here = WindowDpi, there = here == 192 ? 120 : 192;
    RECT before;
    GetWindowRect(MainWindow, &before);
    // A rectangle a little off the window's own sums: the system's suggestion wins.
    SIZE size = Layout(GetModuleHandleA(nullptr), there).outer();
    RECT suggested = {before.left + 30, before.top + 20, before.left + 30 + size.cx + 3,
                      before.top + 20 + size.cy + 2};
    SendMessageA(MainWindow, WM_DPICHANGED, MAKEWPARAM(there, there),
                 reinterpret_cast<LPARAM>(&suggested));
    flush_events();
    RECT got;
    GetWindowRect(MainWindow, &got);
    EXPECT_TRUE(EqualRect(&got, &suggested)) << "window " << rect_text(got) << ", suggested "
                                             << rect_text(suggested);
    EXPECT_EQ(scale_for(there)->font, font_height());
    expect_layout(there);

    SendMessageA(MainWindow, WM_DPICHANGED, MAKEWPARAM(here, here), reinterpret_cast<LPARAM>(&before));
    flush_events();
    GetWindowRect(MainWindow, &got);
    EXPECT_TRUE(EqualRect(&got, &before)) << "window " << rect_text(got) << " back from "
                                          << rect_text(before);
    expect_layout(here);
}

// What oleacc reads for a window: its name, value and role.
struct Read {
    std::string name, value;
    long role = 0;
};

std::string narrow(BSTR text) {
    std::string out;
    for (int i = 0; text && text[i]; i++) out += static_cast<char>(text[i]);
    SysFreeString(text);
    return out;
}

Read read(HWND window) {
    Read r;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return r;
    VARIANT self = {};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (object->get_accName(self, &text) == S_OK) r.name = narrow(text);
    text = nullptr;
    if (object->get_accValue(self, &text) == S_OK) r.value = narrow(text);
    VARIANT role = {};
    if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) r.role = role.lVal;
    object->Release();
    return r;
}

TEST(Dpi, ScreenReadersHearEveryControlsLabel) {
    start_program();
    CoInitialize(nullptr);
    struct Named {
        int id;
        const char* name;
        long role;
    };
    // Edits: the system's object, named after the hidden static before each; results and
    // pickers: the program's names.
    const Named kNamed[] = {
        {ID_INPUT_WIDTH, "Input width:", ROLE_SYSTEM_TEXT},
        {ID_INPUT_HEIGHT, "Input height:", ROLE_SYSTEM_TEXT},
        {ID_OUTPUT_WIDTH, "Output width:", ROLE_SYSTEM_TEXT},
        {ID_VIEW_DISTANCE, "Viewing distance:", ROLE_SYSTEM_TEXT},
        {ID_PRINTER_RES, "Printer Resolution (dpi):", ROLE_SYSTEM_TEXT},
        {ID_OUTPUT_HEIGHT, "Output height:", ROLE_SYSTEM_STATICTEXT},
        {ID_SCAN_RES, "Scan Resolution (dpi):", ROLE_SYSTEM_STATICTEXT},
        {ID_SCAN_PIXELS, "Scan Pixels:", ROLE_SYSTEM_STATICTEXT},
        {ID_INPUT_UNITS, "Input units: mm", 0},
        {ID_OUTPUT_UNITS, "Output units: in", 0},
        {ID_DISTANCE_UNITS, "Distance units: in", 0},
        {ID_PRINTER_TYPE, "Printer type: Dithered", 0},
    };
    for (const Named& n : kNamed) {
        HWND control = GetDlgItem(MainWindow, n.id);
        Read r = read(control);
        EXPECT_EQ(n.name, r.name) << "control " << n.id;
        if (n.role) {
            EXPECT_EQ(n.role, r.role) << "control " << n.id;
            EXPECT_EQ(window_text(control), r.value) << "control " << n.id;
        }
        // Wine names an edit after any static before it; Windows only after the window
        // just before it, which must be a hidden static with the label.
        if (n.role == ROLE_SYSTEM_TEXT) {
            HWND label = GetWindow(control, GW_HWNDPREV);
            char kind[16] = "";
            GetClassNameA(label, kind, sizeof kind);
            EXPECT_STRCASEEQ("static", kind) << "before control " << n.id;
            EXPECT_EQ(n.name, window_text(label)) << "before control " << n.id;
            EXPECT_FALSE(IsWindowVisible(label)) << "before control " << n.id;
        }
    }
    EXPECT_EQ("12.00", read(GetDlgItem(MainWindow, ID_OUTPUT_HEIGHT)).value);

    // A pick renames its picker; Printing Press renames the resolution field as its label.
    SendMessageA(GetDlgItem(MainWindow, ID_OUTPUT_UNITS), MSG_CHOICE_PICKED, 1, 0);
    SendMessageA(GetDlgItem(MainWindow, ID_PRINTER_TYPE), MSG_CHOICE_PICKED, 2, 0);
    flush_events();
    EXPECT_EQ("Output units: cm", read(GetDlgItem(MainWindow, ID_OUTPUT_UNITS)).name);
    EXPECT_EQ("Printer type: Printing Press", read(GetDlgItem(MainWindow, ID_PRINTER_TYPE)).name);
    EXPECT_EQ("Line Screen Frequency (lpi):", read(GetDlgItem(MainWindow, ID_PRINTER_RES)).name);
    EXPECT_EQ("Line Screen Frequency (lpi):",
              window_text(GetWindow(GetDlgItem(MainWindow, ID_PRINTER_RES), GW_HWNDPREV)));
}

}  // namespace
