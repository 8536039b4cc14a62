#include "ui/controls_win.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace pnb {

namespace {

// The box a control was made with (pixels at 96 DPI), kept as two window
// properties; its place at any scale is worked out from it.
const char* const kBoxOrigin = "PnbBoxOrigin";
const char* const kBoxSize = "PnbBoxSize";
// The scale a top-level window's controls were last laid out at.
const char* const kLayoutDpi = "PnbLayoutDpi";

void KeepBox(HWND hwnd, const Box& b) {
  SetPropA(hwnd, kBoxOrigin, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(MAKELONG(b.x, b.y))));
  SetPropA(hwnd, kBoxSize,
           reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(MAKELONG(b.width, b.height))));
}

}  // namespace

bool TableBoxOf(HWND hwnd, Box& b) {
  const ULONG_PTR origin = reinterpret_cast<ULONG_PTR>(GetPropA(hwnd, kBoxOrigin));
  const ULONG_PTR size = reinterpret_cast<ULONG_PTR>(GetPropA(hwnd, kBoxSize));
  if (!size) return false;
  Box base;
  base.x = static_cast<short>(LOWORD(origin));
  base.y = static_cast<short>(HIWORD(origin));
  base.width = static_cast<short>(LOWORD(size));
  base.height = static_cast<short>(HIWORD(size));
  b = ScaleBox(base, DpiOf(GetParent(hwnd)));
  return true;
}

namespace {

Box BoxInParent(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
  return Box{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::string ClassOf(HWND hwnd) {
  char cls[64] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  return cls;
}

// What part a child takes in fitting: a caption to fit, or room only.
enum class Kind { Room, Label, Button, Check, Picker, List };

Kind KindOf(HWND hwnd) {
  const std::string cls = ClassOf(hwnd);
  const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  if (lstrcmpiA(cls.c_str(), "Static") == 0) {
    const LONG type = style & SS_TYPEMASK;
    return type <= SS_RIGHT ? Kind::Label : Kind::Room;
  }
  if (lstrcmpiA(cls.c_str(), "Button") == 0) {
    const LONG type = style & BS_TYPEMASK;
    if (type == BS_GROUPBOX || type == BS_OWNERDRAW) return Kind::Room;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) return Kind::Button;
    return Kind::Check;
  }
  if (lstrcmpiA(cls.c_str(), DATETIMEPICK_CLASSA) == 0) return Kind::Picker;
  if (lstrcmpiA(cls.c_str(), WC_COMBOBOXA) == 0 && (style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST)
    return Kind::List;
  return Kind::Room;
}

SIZE TextSize(HWND control, const std::string& text, int wrapWidth) {
  // One memory DC measures every caption: a window's own DC costs far more
  // to get, and the font alone decides the size.
  static const HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
  RECT r = {0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
  const UINT flags = DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextA(dc, text.empty() ? " " : text.c_str(), -1, &r, flags);
  SelectObject(dc, old);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// The picker's text in its long date format, for pickers that cannot tell
// their ideal size.
std::string PickerText(HWND picker) {
  SYSTEMTIME st = {};
  SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
  char text[128] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, st.wYear ? &st : nullptr, nullptr, text,
                 sizeof text);
  return text;
}

// Pixels a control draws besides its caption, at its DPI.
int Chrome(HWND control, Kind kind) {
  const int dpi = DpiOf(control);
  switch (kind) {
    case Kind::Check: return ScaleForDpi(13 + 6, dpi);  // the mark and its gap
    case Kind::Button: return ScaleForDpi(12, dpi);
    case Kind::Picker: return GetSystemMetrics(SM_CXVSCROLL) + ScaleForDpi(12, dpi);
    case Kind::List: return GetSystemMetrics(SM_CXVSCROLL) + ScaleForDpi(8, dpi);
    default: return 0;
  }
}

// The tooltip that shows a cut caption whole; one per top-level window.
void SetCutTip(HWND control, const std::string& text, bool cut) {
  // The controls that have a tool, so that a caption that fits costs no
  // message to the tooltip.
  static std::set<HWND> tipped;
  if (!cut && !tipped.count(control)) return;
  HWND top = GetAncestor(control, GA_ROOT);
  HWND tip = reinterpret_cast<HWND>(GetPropA(top, "PnbCaptionTips"));
  if (!tip && !cut) return;
  if (!tip) {
    tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, top, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
    if (!tip) return;
    SetPropA(top, "PnbCaptionTips", tip);
  }
  TOOLINFOA info = {};
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = GetParent(control);
  info.uId = reinterpret_cast<UINT_PTR>(control);
  SendMessageA(tip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  tipped.erase(control);
  if (!cut) return;
  tipped.insert(control);
  info.lpszText = const_cast<char*>(text.c_str());
  SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();
using SystemParametersForDpiFn = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);

// A function of user32 that older systems lack, or null.
template <class Fn>
Fn User32Function(const char* name) {
  return reinterpret_cast<Fn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

}  // namespace

namespace {

int dpiOverride = 0;

// The scale the system's metrics come at.
int MetricsDpi() {
  static const int dpi = [] {
    if (auto fn = User32Function<GetDpiForSystemFn>("GetDpiForSystem"))
      return static_cast<int>(fn());
    HDC dc = GetDC(nullptr);
    const int caps = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    return caps > 0 ? caps : kBaseDpi;
  }();
  return dpi;
}

}  // namespace

void OverrideDpi(int dpi) { dpiOverride = dpi; }

int SystemDpi() { return dpiOverride ? dpiOverride : MetricsDpi(); }

int DpiOf(HWND hwnd) {
  if (dpiOverride) return dpiOverride;
  static const auto fn = User32Function<GetDpiForWindowFn>("GetDpiForWindow");
  if (fn && hwnd) {
    const UINT dpi = fn(hwnd);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

HFONT UiFont(int dpi) {
  static std::map<int, HFONT> fonts;
  auto found = fonts.find(dpi);
  if (found != fonts.end()) return found->second;
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  static const auto forDpi =
      User32Function<SystemParametersForDpiFn>("SystemParametersInfoForDpi");
  if (forDpi) {
    // The W form fills the same layout up to the font names, which are
    // then read back through the A structure's size only for the height.
    NONCLIENTMETRICSW wide = {};
    wide.cbSize = sizeof wide;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    if (forDpi(SPI_GETNONCLIENTMETRICS, sizeof wide, &wide, 0, static_cast<UINT>(dpi)))
      metrics.lfMessageFont.lfHeight = wide.lfMessageFont.lfHeight;
  } else {
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, dpi, MetricsDpi());
  }
  const HFONT font = CreateFontIndirectA(&metrics.lfMessageFont);
  fonts[dpi] = font;
  return font;
}

HFONT UiFont() { return UiFont(SystemDpi()); }

Box ScaledIn(HWND parent, int x, int y, int width, int height) {
  return ScaleBox(Box{x, y, width, height}, DpiOf(parent));
}

HWND CreateControl(HWND parent, const char* className, DWORD style, DWORD exStyle, int x, int y,
                   int width, int height, int id, const char* caption) {
  const int dpi = DpiOf(parent);
  const Box box = ScaleBox(Box{x, y, width, height}, dpi);
  SetPropA(GetAncestor(parent, GA_ROOT), kLayoutDpi,
           reinterpret_cast<HANDLE>(static_cast<INT_PTR>(dpi)));
  HWND hwnd = CreateWindowExA(exStyle, className, caption, WS_CHILD | WS_VISIBLE | style, box.x,
                              box.y, box.width, box.height, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr);
  if (hwnd) {
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont(dpi)), FALSE);
    KeepBox(hwnd, Box{x, y, width, height});
  }
  return hwnd;
}

SIZE CaptionNeed(HWND control) {
  const Kind kind = KindOf(control);
  if (kind == Kind::Picker) {
    // The picker knows the room its fields take, each as wide as its
    // widest value; older pickers do not answer.
    SIZE ideal = {};
    if (SendMessageA(control, DTM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) && ideal.cx > 0)
      return ideal;
  }
  SIZE size = {};
  if (kind == Kind::List) {
    // The widest item.
    const int count = static_cast<int>(SendMessageA(control, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      const LRESULT len = SendMessageA(control, CB_GETLBTEXTLEN, i, 0);
      if (len <= 0) continue;
      std::string item(static_cast<size_t>(len) + 1, '\0');
      SendMessageA(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&item[0]));
      item.resize(static_cast<size_t>(len));
      const SIZE one = TextSize(control, item, 0);
      size.cx = std::max(size.cx, one.cx);
      size.cy = std::max(size.cy, one.cy);
    }
  } else {
    size = TextSize(control, kind == Kind::Picker ? PickerText(control) : WindowTextOf(control), 0);
  }
  size.cx += Chrome(control, kind);
  return size;
}

namespace {

// The long date without its day of the week ("MMMM d, yyyy" for
// "dddd, MMMM d, yyyy"): the whole date where the long one has no room.
std::string LongDateWithoutWeekday() {
  char pattern[128] = {};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SLONGDATE, pattern, sizeof pattern);
  std::string p = pattern;
  const size_t at = p.find("dddd");
  if (at == std::string::npos) return p;
  p.erase(at, 4);
  const auto separator = [](char ch) { return ch == ' ' || ch == ',' || ch == '.'; };
  while (!p.empty() && separator(p.front())) p.erase(0, 1);
  while (!p.empty() && separator(p.back())) p.pop_back();
  return p;
}

}  // namespace

// again: whether a cut date picker may take its shorter date and the
// children be fitted once more. showing: the window about to show, or null.
static void FitChildCaptionsOnce(HWND parent, bool again, HWND showing);

namespace {

// Containers whose captions wait until they show: a page the user has not
// opened costs nothing at start, and a language switch refits only what is
// on screen.
std::vector<HWND>& PendingFits() {
  static std::vector<HWND> pending;
  return pending;
}

// Whether every window from hwnd up to (not including) top has WS_VISIBLE,
// so that hwnd shows whenever top does; with no top, up to and including
// its top-level window.
bool ShowsWith(HWND hwnd, HWND top) {
  for (HWND w = hwnd; w && w != top; w = GetParent(w)) {
    const LONG style = GetWindowLongA(w, GWL_STYLE);
    if (!(style & WS_VISIBLE)) return false;
    if (!(style & WS_CHILD)) break;
  }
  return true;
}

// Fits parent's children now if it shows (with showing, once that shows),
// else when it next shows.
void FitOrWait(HWND parent, HWND showing) {
  std::vector<HWND>& pending = PendingFits();
  pending.erase(std::remove(pending.begin(), pending.end(), parent), pending.end());
  if (!ShowsWith(parent, showing)) {
    pending.push_back(parent);
    return;
  }
  FitChildCaptionsOnce(parent, true, showing);
  SendMessageA(parent, CaptionsFittedMessage(), reinterpret_cast<WPARAM>(parent), 0);
}

}  // namespace

void FitChildCaptions(HWND parent) { FitOrWait(parent, nullptr); }

void FitCaptionsOnShow(HWND shown) {
  std::vector<HWND>& pending = PendingFits();
  if (pending.empty()) return;
  std::vector<HWND> due;
  for (auto it = pending.begin(); it != pending.end();) {
    if (!IsWindow(*it)) {
      it = pending.erase(it);
    } else if (*it == shown || (IsChild(shown, *it) && ShowsWith(*it, shown))) {
      due.push_back(*it);
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  for (HWND c : due) FitOrWait(c, shown);
}

UINT CaptionsFittedMessage() {
  static const UINT message = RegisterWindowMessageA("PnbCaptionsFitted");
  return message;
}

static void FitChildCaptionsOnce(HWND parent, bool again, HWND showing) {
  std::vector<HWND> children;
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
  std::vector<CaptionBox> boxes;
  std::vector<Kind> kinds;
  for (HWND c : children) {
    CaptionBox b;
    const Kind kind = KindOf(c);
    Box kept;
    const bool fitted = kind != Kind::Room && TableBoxOf(c, kept);
    b.box = fitted ? kept : BoxInParent(c);
    b.visible = (GetWindowLongA(c, GWL_STYLE) & WS_VISIBLE) != 0;
    if (fitted) {
      b.needWidth = static_cast<int>(CaptionNeed(c).cx);
      const LONG style = GetWindowLongA(c, GWL_STYLE);
      if (kind == Kind::Label) b.alignRight = (style & SS_TYPEMASK) == SS_RIGHT;
      if (kind == Kind::Label || kind == Kind::Check) {
        const int chrome = Chrome(c, kind);
        const std::string text = WindowTextOf(c);
        b.wrappedHeight = [c, chrome, text](int width) {
          return static_cast<int>(TextSize(c, text, width - chrome).cy);
        };
      }
    }
    boxes.push_back(b);
    kinds.push_back(fitted ? kind : Kind::Room);
  }
  RECT client;
  GetClientRect(parent, &client);
  const int gap = ScaleForDpi(2, DpiOf(parent));
  const std::vector<FittedBox> fitted = FitCaptions(boxes, client.right, client.bottom, gap);
  bool shortened = false;
  for (size_t i = 0; i < children.size(); ++i) {
    const HWND c = children[i];
    if (kinds[i] == Kind::Picker && fitted[i].fit == CaptionFit::Cut && again) {
      // No room for the long date: the whole date without its weekday.
      SendMessageA(c, DTM_SETFORMATA, 0,
                   reinterpret_cast<LPARAM>(LongDateWithoutWeekday().c_str()));
      shortened = true;
    }
    if (kinds[i] == Kind::List) {
      // A closed list keeps its dropped height; its open list is as wide as
      // its widest item.
      const Box& b = fitted[i].box;
      RECT dropped = {};
      SendMessageA(c, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
      SetWindowPos(c, nullptr, b.x, b.y, b.width, dropped.bottom - dropped.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      SendMessageA(c, CB_SETDROPPEDWIDTH, std::max(b.width, boxes[i].needWidth), 0);
    } else if (kinds[i] != Kind::Room) {
      const Box& b = fitted[i].box;
      const bool cut = fitted[i].fit == CaptionFit::Cut;
      // Only what changes is moved and repainted: a page fits its captions
      // at every language switch.
      const Box now = BoxInParent(c);
      bool changed = now.x != b.x || now.y != b.y || now.width != b.width || now.height != b.height;
      if (changed) SetWindowPos(c, nullptr, b.x, b.y, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
      LONG style = GetWindowLongA(c, GWL_STYLE);
      if (kinds[i] == Kind::Label) {
        // A label that wraps shows its lines; one that is cut ends in an
        // ellipsis on its one line.
        const LONG wanted = cut ? (style | SS_ENDELLIPSIS) : (style & ~SS_ENDELLIPSIS);
        if (wanted != style) SetWindowLongA(c, GWL_STYLE, wanted);
        changed = changed || wanted != style;
      } else if (kinds[i] == Kind::Check) {
        const bool wraps = fitted[i].fit == CaptionFit::Wrapped;
        const LONG wanted = wraps ? (style | BS_MULTILINE) : (style & ~BS_MULTILINE);
        if (wanted != style) SetWindowLongA(c, GWL_STYLE, wanted);
        changed = changed || wanted != style;
      }
      SetCutTip(c, cut ? WindowTextOf(c) : std::string(), cut);
      if (changed) InvalidateRect(c, nullptr, TRUE);
    }
    // Containers of our own (sub-pages, group boxes) fit their children too.
    if (GetWindow(c, GW_CHILD) && (GetWindowLongA(c, GWL_EXSTYLE) & WS_EX_CONTROLPARENT))
      FitOrWait(c, showing);
  }
  if (shortened) FitChildCaptionsOnce(parent, false, showing);
}

bool RelayOutForDpi(HWND top, int dpi, const RECT* suggested) {
  if (suggested)
    SetWindowPos(top, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  const int was = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(top, kLayoutDpi)));
  if (!was || was == dpi || !GetWindow(top, GW_CHILD)) return false;
  SetPropA(top, kLayoutDpi, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(dpi)));
  const std::vector<HWND> all = Descendants(top);
  const HFONT oldFont = UiFont(was), newFont = UiFont(dpi);
  const auto scale = [was, dpi](int v) { return MulDiv(v, dpi, was); };
  const auto is = [](HWND w, const char* cls) { return lstrcmpiA(ClassOf(w).c_str(), cls) == 0; };
  // Parents come before their children: each child is placed in a parent
  // already at the new scale and in the new font.
  for (HWND c : all) {
    const HWND parent = GetParent(c);
    Box b;
    if (TableBoxOf(c, b)) {
      // A control of a table: its box at the new scale.
    } else if (is(parent, WC_TABCONTROLA)) {
      // A page fills its tab control's display area; the strip's own arrows
      // are the tab control's.
      if (is(c, UPDOWN_CLASSA)) continue;
      RECT area;
      GetClientRect(parent, &area);
      SendMessageA(parent, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
      b = Box{area.left, area.top, area.right - area.left, area.bottom - area.top};
    } else if (parent == top || (GetWindowLongA(parent, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) {
      // Placed by code in a window of ours: it scales with the window.
      const Box now = BoxInParent(c);
      b.x = scale(now.x);
      b.y = scale(now.y);
      b.width = scale(now.Right()) - b.x;
      b.height = scale(now.Bottom()) - b.y;
    } else {
      continue;  // inside a control (a list view's header): the control places it
    }
    int height = b.height;
    if (is(c, WC_COMBOBOXA)) {
      // A combo box is sized with its open list; its closed height follows
      // its font.
      RECT dropped = {};
      SendMessageA(c, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
      height = scale(dropped.bottom - dropped.top);
    }
    SetWindowPos(c, nullptr, b.x, b.y, b.width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (reinterpret_cast<HFONT>(SendMessageA(c, WM_GETFONT, 0, 0)) == oldFont)
      SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(newFont), FALSE);
    // A status bar sets its own height for its font.
    if (is(c, STATUSCLASSNAMEA)) SendMessageA(c, WM_SIZE, 0, 0);
  }
  // Arrows beside their edit take their room from it again.
  for (HWND c : all) {
    if (!is(c, UPDOWN_CLASSA)) continue;
    if (const HWND buddy = reinterpret_cast<HWND>(SendMessageA(c, UDM_GETBUDDY, 0, 0)))
      SendMessageA(c, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
  }
  FitChildCaptions(top);
  // Windows that lay out more than their table (or keep fonts of their
  // own) do so now.
  for (HWND c : all) SendMessageA(c, WM_DPICHANGED_AFTERPARENT, 0, 0);
  InvalidateRect(top, nullptr, TRUE);
  return true;
}

std::vector<HWND> Descendants(HWND top) {
  std::vector<HWND> all;
  EnumChildWindows(
      top,
      [](HWND hwnd, LPARAM param) {
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&all));
  return all;
}

std::string WindowTextOf(HWND hwnd) {
  const int len = GetWindowTextLengthA(hwnd);
  if (len <= 0) return std::string();
  std::string text(static_cast<size_t>(len) + 1, '\0');
  const int got = GetWindowTextA(hwnd, &text[0], len + 1);
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

void SetFittedCaption(HWND control, const std::string& text) {
  if (WindowTextOf(control) == text) return;
  SetWindowTextA(control, text.c_str());
  Box kept;
  if (TableBoxOf(control, kept)) FitChildCaptions(GetParent(control));
}

}  // namespace pnb
