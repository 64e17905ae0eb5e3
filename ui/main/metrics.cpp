// The metrics at the window's resolution: the system's frames and caption, the one font
// and the row metrics derived from it, and text measuring.
#include "core/text.h"
#include "ui/main/app.h"

// Functions that Windows 7 and 8.1 lack are looked up, never imported: one import of them
// would keep the program from starting there.
typedef BOOL(WINAPI* AwarenessCall)(HANDLE context);
typedef UINT(WINAPI* WindowDpiCall)(HWND window);
typedef int(WINAPI* MetricCall)(int index, UINT dpi);

static FARPROC User32Function(const char* name)
{
    return GetProcAddress(GetModuleHandleA("user32.dll"), name);
}

void DeclareDpiAwareness(void)
{
    // The manifest asks for the same before the program runs; this covers a process that
    // started without it. Wine 8 refuses per-monitor v2 (-4), so per-monitor (-3) follows;
    // a process that is already aware refuses both, which changes nothing.
    AwarenessCall declare = (AwarenessCall)(void*)User32Function("SetProcessDpiAwarenessContext");
    if (declare && !declare((HANDLE)-4))
        declare((HANDLE)-3);
}

int DpiOfWindow(HWND window)
{
    WindowDpiCall ask = (WindowDpiCall)(void*)User32Function("GetDpiForWindow");
    if (window && ask)
        return (int)ask(window);
    HDC dc = GetDC(nullptr);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi;
}

int ScaleByDpi(int pixels)
{
    return MulDiv(pixels, WindowDpi, 96);
}

// A system metric at the window's resolution; without the call, at the system's, which is
// the window's wherever the system cannot give windows resolutions of their own.
static int Metric(int index)
{
    MetricCall ask = (MetricCall)(void*)User32Function("GetSystemMetricsForDpi");
    return ask ? ask(index, (UINT)WindowDpi) : GetSystemMetrics(index);
}

void ReadScreenMetrics(void)
{
    FrameWidth = 2 * Metric(SM_CXBORDER);
    CaptionHeight = Metric(SM_CYCAPTION) + 2 * Metric(SM_CYBORDER);
    ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
}

void CreateMainFont(void)
{
    // 20 pixels at 96 dpi, and in proportion at any other resolution.
    LOGFONTA font;
    FillBytes(&font, sizeof font, 0);
    font.lfHeight = ScaleByDpi(20);
    font.lfWeight = 400;
    CopyText("Times New Roman", font.lfFaceName, 31);
    MainFont = CreateFontIndirectA(&font);
}

void ReadFontMetrics(void)
{
    TEXTMETRICA metrics;
    FillBytes(&metrics, sizeof metrics, 0);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, MainFont);
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    FontHeight = metrics.tmHeight;
    // The frames are the system's at this resolution, not 96 dpi's scaled: Wine's grow
    // from 4 to 5 pixels only.
    RowHeight = FontHeight + 2 * Metric(SM_CYFRAME);
    Gap = RowHeight / 4;
    // The arrow's pixel map in whole pixels, to the nearest scale: sharp at any resolution.
    ArrowScale = (WindowDpi + 48) / 96;
    if (ArrowScale < 1)
        ArrowScale = 1;
}

void UseDpi(int dpi)
{
    // The old font is the caller's to delete, once no control draws with it.
    WindowDpi = dpi;
    ReadScreenMetrics();
    CreateMainFont();
    ReadFontMetrics();
}

int TextWidth(const char* text)
{
    // While the main window is being created MainWindow is still null; the screen's
    // device context then measures the same widths.
    HDC dc = GetDC(MainWindow);
    HGDIOBJ old = SelectObject(dc, MainFont);
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, StringLength(text), &size);
    SelectObject(dc, old);
    ReleaseDC(MainWindow, dc);
    return size.cx;
}
