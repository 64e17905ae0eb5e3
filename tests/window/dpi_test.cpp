// The window at the screen's resolution (the prefix's LogPixels): its font and arrow, a
// move to a screen of another resolution.
#include <gtest/gtest.h>

#include <string>

#include "arrow_map.h"
#include "core/ids.h"
#include "harness.h"
#include "layout_sums.h"
#include "program.h"
#include "ui/choice/choice.h"
#include "ui/main/app.h"

namespace {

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
    const Scale* scale = scale_for(static_cast<int>(GetDpiForSystem()));
    ASSERT_NE(nullptr, scale) << "no test prefix at " << GetDpiForSystem() << " dpi";
    EXPECT_EQ(scale->dpi, WindowDpi);
    EXPECT_EQ(scale->font, font_height());
    Layout m(GetModuleHandleA(nullptr), scale->dpi);
    EXPECT_EQ(m.cell, FontHeight);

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

}  // namespace
