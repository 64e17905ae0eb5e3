// The main window's computed layout and its painted labels: ten rows, each one RowHeight
// high, positioned from the font's metrics and the measured widths of the texts.
#include "core/ids.h"
#include "core/text.h"
#include "plan/names.h"
#include "resources/strings.h"
#include "ui/choice/choice.h"
#include "ui/main/app.h"

// The labels of rows 0 to 8; row 6's depends on the printer type.
static const int ROW_LABELS[9] = {
    IDS_LABEL_INPUT_WIDTH,   IDS_LABEL_INPUT_HEIGHT, IDS_LABEL_OUTPUT_WIDTH,
    IDS_LABEL_OUTPUT_HEIGHT, IDS_LABEL_VIEW_DISTANCE, IDS_LABEL_PRINTER_TYPE,
    IDS_LABEL_PRINTER_RES,   IDS_LABEL_SCAN_RES,     IDS_LABEL_SCAN_PIXELS,
};

int RowTop(int row)
{
    return Gap + row * (RowHeight + Gap);
}

static int RowLabel(int row)
{
    return row == 6 ? ResolutionLabelId(Record.printerType) : ROW_LABELS[row];
}

static int Widest(const int* ids, int count, int widest)
{
    for (int i = 0; i < count; i++) {
        int width = TextWidth(GetAppString(ids[i]));
        if (width > widest)
            widest = width;
    }
    return widest;
}

// 1 while WM_CREATE makes the controls; afterwards the same steps move the controls that
// exist to the places the current metrics give.
static int Creating;

// An edit field, a result or a button: one row high, in the main font.
static HWND MakeControl(HWND parent, const char* kind, DWORD style, int id, const char* text,
                        int x, int row, int width)
{
    HWND control;
    if (Creating) {
        control = CreateWindowExA(0, kind, text, style, x, RowTop(row), width, RowHeight, parent,
                                  (HMENU)(INT_PTR)id, AppInstance, nullptr);
    } else {
        control = GetDlgItem(parent, id);
        SetWindowPos(control, nullptr, x, RowTop(row), width, RowHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessageA(control, WM_SETFONT, (WPARAM)MainFont, TRUE);
    return control;
}

static HWND MakeBox(HWND parent, const char* kind, int id, const char* text, int x, int row,
                    int width)
{
    return MakeControl(parent, kind, WS_CHILD | WS_VISIBLE | WS_BORDER, id, text, x, row, width);
}

// An edit field, named for screen readers by a hidden static with its row's label, made
// just before it: Windows names an edit after the window before it. The labels on screen
// stay painted.
static HWND MakeEdit(HWND parent, int id, int start, int row)
{
    if (Creating)
        CreateWindowExA(0, "static", GetAppString(RowLabel(row)), WS_CHILD, 0, 0, 0, 0, parent,
                        (HMENU)(INT_PTR)-1, AppInstance, nullptr);
    return MakeBox(parent, "edit", id, START_TEXTS[start], FieldX, row, NumberFieldWidth);
}

// A result: a static, which answers screen readers itself with its row's label.
static HWND MakeResult(HWND parent, int id, int row, int width)
{
    HWND result = MakeBox(parent, "static", id, GetAppString(-1), FieldX, row, width);
    if (Creating)
        NameResult(result);
    return result;
}

// A choice field; the window is as wide as its widest row of fields, one Gap past the end.
static void MakeChoice(HWND parent, int x, int row, int index, int list, int id)
{
    HWND field;
    if (Creating) {
        field = CreateChoiceField(x, RowTop(row), parent, index, GetAppString(list), id);
        NameChoice(parent, id, index);
    } else {
        field = GetDlgItem(parent, id);
        FitChoiceField(field);
        SetWindowPos(field, nullptr, x, RowTop(row), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT r = {0, 0, 0, 0};
    if (field)
        GetWindowRect(field, &r);
    int rowWidth = x + (r.right - r.left) + Gap;
    if (rowWidth > ContentWidth)
        ContentWidth = rowWidth;
}

// The outer size is the content plus a one-pixel border and the caption, whatever frame
// the system draws: programs that place or measure the window rely on these sums. A
// thicker frame takes its extra pixels from the right and bottom margins.
static void FitWindow(HWND window)
{
    SetWindowPos(window, nullptr, 0, 0, ContentWidth + FrameWidth,
                 CaptionHeight + 11 * Gap + 10 * RowHeight, SWP_NOMOVE | SWP_NOZORDER);
}

// Every control in its row and column from the metrics and the measured texts, and the
// window sized to fit them.
static void LayOut(HWND window)
{
    // Both labels of row 6 count, so nothing moves when the printer type changes.
    LabelWidth = Widest(ROW_LABELS, 9, TextWidth(GetAppString(IDS_LABEL_LINE_SCREEN)));
    FieldX = LabelWidth + 2 * Gap;
    NumberFieldWidth = TextWidth("99999.99") + 2 * Gap;
    PixelsFieldWidth = TextWidth("99999 x 99999") + 2 * Gap;
    ContentWidth = 0;
    int unitX = FieldX + NumberFieldWidth + Gap;

    InputWidthEdit = MakeEdit(window, ID_INPUT_WIDTH, 0, 0);
    MakeChoice(window, unitX, 0, Record.inputUnits, IDS_LIST_UNITS, ID_INPUT_UNITS);
    InputHeightEdit = MakeEdit(window, ID_INPUT_HEIGHT, 1, 1);
    OutputWidthEdit = MakeEdit(window, ID_OUTPUT_WIDTH, 2, 2);
    MakeChoice(window, unitX, 2, Record.outputUnits, IDS_LIST_UNITS, ID_OUTPUT_UNITS);
    OutputHeightResult = MakeResult(window, ID_OUTPUT_HEIGHT, 3, NumberFieldWidth);
    ViewDistanceEdit = MakeEdit(window, ID_VIEW_DISTANCE, 3, 4);
    MakeChoice(window, unitX, 4, Record.distanceUnits, IDS_LIST_UNITS, ID_DISTANCE_UNITS);
    MakeChoice(window, FieldX, 5, Record.printerType, IDS_LIST_PRINTER_TYPES, ID_PRINTER_TYPE);
    PrinterResEdit = MakeEdit(window, ID_PRINTER_RES, 4, 6);
    ScanResResult = MakeResult(window, ID_SCAN_RES, 7, NumberFieldWidth);
    ScanPixelsResult = MakeResult(window, ID_SCAN_PIXELS, 8, PixelsFieldWidth);

    FitWindow(window);

    static const int CAPTIONS[3] = {IDS_BUTTON_HELP, IDS_BUTTON_EXIT, IDS_BUTTON_COMPUTE};
    ButtonWidth = Widest(CAPTIONS, 3, 0) + 2 * Gap;
    ComputeX = ContentWidth / 2 - (3 * ButtonWidth) / 2 - Gap;
    const DWORD button = WS_CHILD | WS_VISIBLE;
    int step = ButtonWidth + Gap;
    ComputeButton = MakeControl(window, "Button", button, ID_COMPUTE,
                                GetAppString(IDS_BUTTON_COMPUTE), ComputeX, 9, ButtonWidth);
    HelpButton = MakeControl(window, "Button", button, ID_HELP, GetAppString(IDS_BUTTON_HELP),
                             ComputeX + step, 9, ButtonWidth);
    ExitButton = MakeControl(window, "Button", button, ID_EXIT, GetAppString(IDS_BUTTON_EXIT),
                             ComputeX + 2 * step, 9, ButtonWidth);
}

void OnCreateMain(HWND window)
{
    // Start-up measured at the screen's resolution; the window may have its own.
    int dpi = DpiOfWindow(window);
    if (dpi != WindowDpi) {
        DeleteObject(MainFont);
        UseDpi(dpi);
    }
    Creating = 1;
    LayOut(window);
    Creating = 0;
    // The window first shows with results filled in and Compute disabled.
    ComputeScan();
}

void OnDpiChanged(HWND window, int dpi, const RECT* suggested)
{
    HFONT old = MainFont;
    UseDpi(dpi);
    LayOut(window);
    DeleteObject(old);
    // The system's rectangle, not the sums: a window that straddles two screens would
    // otherwise be sent back and forth between their resolutions.
    SetWindowPos(window, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window, nullptr, TRUE);
}

void OnPaintMain(HWND window)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    COLORREF oldColour = SetTextColor(dc, RGB(255, 255, 255));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(dc, MainFont);
    // Right-aligned: every label ends one Gap before the field column.
    for (int row = 0; row < 9; row++) {
        const char* label = GetAppString(RowLabel(row));
        TextOutA(dc, LabelWidth + Gap - TextWidth(label), RowTop(row), label,
                 StringLength(label));
    }
    SelectObject(dc, oldFont);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColour);
    EndPaint(window, &ps);
}
