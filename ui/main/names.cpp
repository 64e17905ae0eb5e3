// What screen readers hear: the pickers' names with their current items, and the results
// named by their rows' labels. The edit fields are named by hidden statics (layout.cpp).
#include <new>

#include <oleacc.h>

#include "core/ids.h"
#include "core/text.h"
#include "resources/strings.h"
#include "ui/choice/choice_list.h"
#include "ui/main/app.h"
#include "ui/heap.h"

void NameChoice(HWND window, int id, int index)
{
    const char* name = id == ID_INPUT_UNITS    ? NAME_INPUT_UNITS
                       : id == ID_OUTPUT_UNITS ? NAME_OUTPUT_UNITS
                       : id == ID_DISTANCE_UNITS ? NAME_DISTANCE_UNITS
                                               : GetAppString(IDS_LABEL_PRINTER_TYPE);
    const char* item =
        ChoiceItem(GetAppString(id == ID_PRINTER_TYPE ? IDS_LIST_PRINTER_TYPES : IDS_LIST_UNITS),
                   index + 1);
    // "Input units: mm": the label, a space and the item, cut to the buffer.
    char text[64];
    int used = StringLength(name), length = ChoiceItemLength(item);
    if (used > 40)
        used = 40;
    if (length > (int)sizeof text - 2 - used)
        length = (int)sizeof text - 2 - used;
    MoveBytes(name, text, used);
    text[used] = ' ';
    MoveBytes(item, text + used + 1, length);
    text[used + 1 + length] = 0;
    SetWindowTextA(GetDlgItem(window, id), text);
}

// oleacc and its companions are loaded when the first screen reader asks, so that start-up
// does not pay for them; never unloaded, since objects handed out may outlive any window.
typedef HRESULT(WINAPI* StandardObjectCall)(HWND, LONG, REFIID, void**);
typedef LRESULT(WINAPI* ResultCall)(REFIID, WPARAM, LPUNKNOWN);
typedef BSTR(WINAPI* NewTextCall)(const OLECHAR*);
typedef HRESULT(WINAPI* ComCall)(void*, DWORD);

static StandardObjectCall StandardObject;
static ResultCall ObjectResult;
static NewTextCall NewText;

static int LoadAccessibility(void)
{
    static int tried;
    if (!tried) {
        tried = 1;
        // The object crosses to the screen reader's process through COM, which this thread
        // has not otherwise needed.
        ComCall start = (ComCall)(void*)GetProcAddress(LoadLibraryA("ole32.dll"), "CoInitializeEx");
        if (start)
            start(nullptr, COINIT_APARTMENTTHREADED);
        HMODULE oleacc = LoadLibraryA("oleacc.dll");
        StandardObject =
            (StandardObjectCall)(void*)GetProcAddress(oleacc, "CreateStdAccessibleObject");
        ObjectResult = (ResultCall)(void*)GetProcAddress(oleacc, "LresultFromObject");
        HMODULE oleaut32 = LoadLibraryA("oleaut32.dll");
        NewText = (NewTextCall)(void*)GetProcAddress(oleaut32, "SysAllocString");
    }
    return StandardObject && ObjectResult && NewText;
}

static BSTR TextOf(const char* text)
{
    WCHAR wide[256];
    if (MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 256) <= 0)
        wide[0] = 0;
    return NewText(wide);
}

static int ResultLabelId(int id)
{
    return id == ID_OUTPUT_HEIGHT ? IDS_LABEL_OUTPUT_HEIGHT
           : id == ID_SCAN_RES    ? IDS_LABEL_SCAN_RES
                                  : IDS_LABEL_SCAN_PIXELS;
}

static int IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

namespace {

// The system's object for a result, with the row's label as its name, the shown text as
// its value and the role of static text; everything else is the system's answer.
struct NamedResult final : IAccessible {
    LONG refs;
    HWND window;
    IAccessible* inner;

    NamedResult(HWND w, IAccessible* standard) : refs(1), window(w), inner(standard) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *out = this;
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return (ULONG)++refs; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        LONG left = --refs;
        if (left == 0) {
            inner->Release();
            FreeBlock(this);
        }
        return (ULONG)left;
    }

    // Late binding would answer with the system's name: none is offered.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!IsSelf(child))
            return inner->get_accName(child, name);
        *name = TextOf(GetAppString(ResultLabelId(GetDlgCtrlID(window))));
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        if (!IsSelf(child))
            return inner->get_accValue(child, value);
        char text[256];
        text[0] = 0;
        GetWindowTextA(window, text, sizeof text);
        *value = TextOf(text);
        return *value ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!IsSelf(child))
            return inner->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_STATICTEXT;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return inner->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        return inner->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** found) override
    {
        return inner->get_accChild(child, found);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        return inner->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return inner->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override
    {
        return inner->get_accHelp(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return inner->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override
    {
        return inner->get_accKeyboardShortcut(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override
    {
        return inner->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return inner->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* text) override
    {
        return inner->get_accDefaultAction(child, text);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override
    {
        return inner->accSelect(how, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* width, LONG* height,
                                          VARIANT child) override
    {
        return inner->accLocation(x, y, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT from, VARIANT* to) override
    {
        return inner->accNavigate(direction, from, to);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override
    {
        return inner->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return inner->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }
};

}  // namespace

static WNDPROC StaticProc;  // the system's window procedure of every static

static LRESULT CALLBACK ResultProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT && (DWORD)lParam == (DWORD)OBJID_CLIENT && LoadAccessibility()) {
        IAccessible* standard = nullptr;
        void* block = AllocBlock(sizeof(NamedResult));
        if (block && StandardObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                    (void**)&standard) == S_OK) {
            NamedResult* named = new (block) NamedResult(window, standard);
            LRESULT result = ObjectResult(__uuidof(IAccessible), wParam, named);
            named->Release();  // the result holds its own reference
            return result;
        }
        FreeBlock(block);
    }
    return CallWindowProcA(StaticProc, window, message, wParam, lParam);
}

void NameResult(HWND result)
{
    StaticProc = (WNDPROC)SetWindowLongPtrA(result, GWLP_WNDPROC, (LONG_PTR)ResultProc);
}
