// The drop-down field (class "popuplist"): a label, the current item in a box and an
// arrow button; a press opens the pop-up list, a pick is reported to the parent.
#include "core/ids.h"
#include "ui/main/messages.h"
#include "core/text.h"
#include "ui/choice/choice.h"
#include "ui/main/app.h"
#include "ui/heap.h"


static ChoiceFieldState* StateOf(HWND window)
{
    // The state pointer lives in the window's extra bytes at offset 0. It is null until OnCreate
    // stores it and again once OnDestroy clears it.
    return (ChoiceFieldState*)GetWindowLongPtrA(window, 0);
}

void RegisterChoiceClasses(void)
{
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    // Room for one pointer, so the state's address survives a 64-bit build too.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = AppInstance;
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    // One structure serves both registrations; only the procedure and the name change, so both
    // classes share the style, extra bytes, cursor and background.
    wc.lpfnWndProc = ChoiceMenuProc;
    wc.lpszClassName = CHOICE_MENU_CLASS;
    RegisterClassA(&wc);
    wc.lpfnWndProc = ChoiceFieldProc;
    wc.lpszClassName = CHOICE_FIELD_CLASS;
    RegisterClassA(&wc);
}

// The label's width (0 without one) and the box's: the widest item and a Gap either side.
static int LabelWidthOf(char* list)
{
    // The list's first item is the label, and an empty first item means no label column at all.
    return ChoiceItemLength(list) == 0 ? 0 : ChoiceItemWidth(list) + Gap;
}

static int BoxWidthOf(char* list, int count)
{
    int box = 0;
    // The items are numbered from 1, after the label. With no items the box width is 0.
    for (int i = 1; i <= count; i++) {
        int width = ChoiceItemWidth(ChoiceItem(list, i)) + 2 * Gap;
        if (width > box)
            box = width;
    }
    return box;
}

HWND CreateChoiceField(int x, int y, HWND parent, int index, char* list, int id)
{
    ChoiceFieldInit init;
    // The field copies the list again at creation; if this copy fails, the caller's list
    // serves, since it outlives this call.
    char* copy = CopyToHeap(list);
    init.list = copy ? copy : list;
    init.initialIndex = index;
    // The count includes the label, hence the minus one. The result is held between 0 and
    // CHOICE_MAX_ITEMS.
    int count = ChoiceCount(list) - 1;
    init.itemCount = count < 0 ? 0 : count > CHOICE_MAX_ITEMS ? CHOICE_MAX_ITEMS : count;
    init.labelWidth = LabelWidthOf(list);
    init.boxWidth = BoxWidthOf(list, init.itemCount);
    // The field is the label, the box and a square arrow button RowHeight wide.
    HWND field = CreateWindowExA(0, CHOICE_FIELD_CLASS, nullptr, WS_CHILD | WS_VISIBLE, x, y,
                                 init.labelWidth + init.boxWidth + RowHeight, RowHeight, parent,
                                 (HMENU)(INT_PTR)id, AppInstance, &init);
    // WM_CREATE has already run inside CreateWindowExA and taken its own copy, so this copy is no
    // longer needed.
    FreeBlock(copy);
    return field;
}

static int ListHeight(const ChoiceFieldState* s)
{
    // A long list shows MENU_LINES lines and scrolls; a shorter one shows one line per item.
    return FontHeight * (s->longList ? MENU_LINES : s->itemCount);
}

void FitChoiceField(HWND field)
{
    ChoiceFieldState* s = StateOf(field);
    if (!s)
        return;
    s->labelWidth = LabelWidthOf(s->list);
    s->boxWidth = BoxWidthOf(s->list, s->itemCount);
    // All three sizes follow the current FontHeight and Gap; SWP_NOMOVE keeps the field where it
    // is.
    s->listHeight = ListHeight(s);
    SetWindowPos(field, nullptr, 0, 0, s->labelWidth + s->boxWidth + RowHeight, RowHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(field, nullptr, TRUE);
}

static LRESULT OnCreate(HWND window, const CREATESTRUCTA* create)
{
    const ChoiceFieldInit* init = (const ChoiceFieldInit*)create->lpCreateParams;
    ChoiceFieldState* s = (ChoiceFieldState*)AllocBlock(sizeof(ChoiceFieldState));
    char* list = s ? CopyToHeap(init->list) : nullptr;
    // If either allocation fails, returning -1 makes CreateWindowExA fail, so CreateChoiceField
    // returns null.
    if (!list) {
        // Without its state the field could neither paint nor be freed: refuse creation.
        FreeBlock(s);
        return -1;
    }
    FillBytes(s, sizeof *s, 0);
    SetWindowLongPtrA(window, 0, (LONG_PTR)s);
    s->parent = create->hwndParent;
    s->controlId = (int)(INT_PTR)create->hMenu;
    s->currentIndex = init->initialIndex;
    s->list = list;
    s->itemCount = init->itemCount;
    // Long only when there are more items than the pop-up's lines.
    s->longList = s->itemCount > MENU_LINES;
    s->listHeight = ListHeight(s);
    s->labelWidth = init->labelWidth;
    s->boxWidth = init->boxWidth;
    // Bit k marks item k + 1 as one whose text starts with '-'.
    for (int k = 0; k < s->itemCount; k++) {
        if (*ChoiceItem(s->list, k + 1) == '-')
            SetBit(s->itemFlags, k);
        else
            ClearBit(s->itemFlags, k);
    }
    s->openMenu = nullptr;
    s->self = window;
    return 0;
}

static void DrawItemText(HDC dc, const char* text, int length, int left, int top, int right,
                         int bottom)
{
    RECT r = {left, top, right, bottom};
    DrawTextA(dc, text, length, &r, DT_SINGLELINE | DT_LEFT | DT_TOP);
}

static void OnPaint(HWND window, ChoiceFieldState* s)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    int L = s->labelWidth, W = s->boxWidth, R = RowHeight;
    COLORREF oldBack = SetBkColor(dc, RGB(192, 192, 192));
    COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    HGDIOBJ oldFont = SelectObject(dc, MainFont);

    if (L != 0) {
        // The grey label fill reaches column L, where the box outline is then drawn over it.
        RECT label = {0, 0, L + 1, R};
        FillRect(dc, &label, (HBRUSH)GetStockObject(GRAY_BRUSH));
        SetBkColor(dc, RGB(128, 128, 128));
        DrawItemText(dc, s->list, ChoiceItemLength(s->list), 0, 1, L, R - 1);
    }

    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, L, 0, L + W + 1, R);
    // The button square begins on the box's right edge, so the two share one outline column.
    Rectangle(dc, L + W, 0, L + W + R, R);
    SelectObject(dc, oldPen);

    SetBkColor(dc, RGB(192, 192, 192));
    // currentIndex counts from 0 while the items count from 1, after the label.
    const char* item = ChoiceItem(s->list, s->currentIndex + 1);
    DrawItemText(dc, item, ChoiceItemLength(item), L + Gap, 1, L + W - Gap, R - 1);

    // This centres the scaled arrow: with R = 37 and a scale of 2, (37 - 30) / 2 gives an inset of
    // 3. Operation 2 selects SRCAND in DrawBitmap's table.
    int inset = (R - 15 * ArrowScale) / 2;
    DrawBitmap(dc, ArrowBitmap, L + W + inset, inset, 2, ArrowScale);
    // The bevel shows sunken while a pop-up is recorded as open.
    DrawBevel(dc, L + W + 3, 3, R - 7, R - 7, 2, s->openMenu != nullptr);

    SelectObject(dc, oldBrush);
    SelectObject(dc, oldFont);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
    EndPaint(window, &ps);
}

static void OnPress(HWND window, ChoiceFieldState* s)
{
    // The pop-up goes under the box, starting one pixel above the field's bottom so the outlines
    // overlap, and is two pixels taller than the list for its border. The call returns only once
    // the pop-up has closed.
    OpenChoiceMenu(s->labelWidth, RowHeight - 1, s->boxWidth + 1, s->listHeight + 2, window, s);
}

void SetFieldMenu(ChoiceFieldState* s, HWND menu)
{
    s->openMenu = menu;
    // The pop-up's loop dispatches no other window's messages: paint now, not when queued.
    InvalidateRect(s->self, nullptr, FALSE);
    UpdateWindow(s->self);
}

static void OnPicked(HWND window, ChoiceFieldState* s, int index)
{
    InvalidateRect(window, nullptr, TRUE);
    s->currentIndex = index;
    // The parent handles the pick before this returns.
    SendMessageA(s->parent, MSG_CHOICE_CHANGED, (WPARAM)s->controlId, (LPARAM)index);
}

static void OnDestroy(HWND window, ChoiceFieldState* s)
{
    // An open pop-up is destroyed first, since it still points at this field.
    if (s->openMenu)
        DestroyWindow(s->openMenu);
    // The pointer is cleared before freeing, so any later message finds no state and goes to
    // DefWindowProcA.
    SetWindowLongPtrA(window, 0, 0);
    FreeBlock(s->list);
    FreeBlock(s);
}

LRESULT CALLBACK ChoiceFieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_CREATE comes before any state exists. Other messages that arrive without state, such as
    // those before creation, go to the default procedure.
    if (message == WM_CREATE)
        return OnCreate(window, (const CREATESTRUCTA*)lParam);
    ChoiceFieldState* s = StateOf(window);
    if (s) {
        switch (message) {
        case WM_PAINT:
            OnPaint(window, s);
            return 0;
        case WM_LBUTTONDOWN:
            OnPress(window, s);
            return 0;
        case MSG_CHOICE_PICKED:
            OnPicked(window, s, (int)wParam);
            return 0;
        case MSG_MENU_CLOSED:
            SetFieldMenu(s, nullptr);
            return 0;
        case WM_DESTROY:
            OnDestroy(window, s);
            return 0;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
