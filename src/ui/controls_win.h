#pragma once
// Layouts as data: a window declares its controls as a table, one row per
// control, and one function creates them; the same rows give the language
// key of each caption, so applying a language walks the table too.
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ui/caption_fit.h"
#include "settings/language.h"

// Older headers hide it behind the Windows version.
#ifndef WM_DPICHANGED_AFTERPARENT
#define WM_DPICHANGED_AFTERPARENT 0x02E3
#endif

namespace pnb {

// One control of a window of class Owner. Rectangles are client pixels of
// the parent; every control gets WS_CHILD | WS_VISIBLE besides its style.
template <class Owner>
struct ControlDef {
  const char* name;        // component name ("Edit2", "Button1")
  const char* className;   // window class ("EDIT", WC_LISTVIEWA)
  DWORD style;
  DWORD exStyle;
  int x, y, width, height;
  int id;                  // unique among the window's controls
  const char* captionKey;  // language key of its caption, or nullptr
  HWND Owner::*slot;       // where the handle is kept
  HWND Owner::*parent;     // the parent control, or nullptr for the window
};

// The display scale of a window (96 at 100 %): its own where the system
// knows per-window scales, else the system's.
int DpiOf(HWND hwnd);
int SystemDpi();
// Makes every window of the process take dpi as its scale (0: the
// system's again), to check a layout at another scale on one screen.
void OverrideDpi(int dpi);

// The font of dialogs and controls (the system's message font) for a DPI,
// made once per DPI and kept for the run.
HFONT UiFont(int dpi);
HFONT UiFont();  // at the system's DPI

// Creates one control as a row describes it (pixels at 96 DPI, placed at
// the parent's DPI), in the UI font for that DPI. The control remembers the
// box it was made with, from which FitChildCaptions and RelayOutForDpi
// start again each time.
HWND CreateControl(HWND parent, const char* className, DWORD style, DWORD exStyle, int x, int y,
                   int width, int height, int id, const char* caption);

// The box a control was made with, in client pixels of its parent at the
// parent's DPI; false for a window not made by CreateControl.
bool TableBoxOf(HWND control, Box& box);

// A box of 96-DPI pixels inside parent, at parent's DPI.
Box ScaledIn(HWND parent, int x, int y, int width, int height);

// Puts every child of parent back at its box for the parent's DPI, then
// gives each caption that does not fit its box room to show whole (see
// FitCaptions); a caption still cut ends in an ellipsis and shows whole in
// a tooltip. Goes down into children that hold controls of their own.
// A parent that does not show (it or a window above it is hidden) is
// fitted when it next shows, by FitCaptionsOnShow. Once fitted, the parent
// is sent CaptionsFittedMessage() with itself as wParam, for what it places
// by code after its table.
void FitChildCaptions(HWND parent);

// The window shown is about to show (WM_SHOWWINDOW): fits what waits
// inside it.
void FitCaptionsOnShow(HWND shown);
UINT CaptionsFittedMessage();

// After the window's display scale became dpi: moves top to the
// rectangle the system suggests (when given), puts every control back at its
// table box for dpi (other children scale with the window), gives each the
// UI font for dpi and fits the captions again. The fonts stay with the
// shared per-DPI set that other windows may still use. False when nothing
// was laid out (the same scale, or no controls yet).
bool RelayOutForDpi(HWND top, int dpi, const RECT* suggested);

// Width and height of a control's caption on one line, in its own font,
// with the parts the control draws besides its text (check mark, borders).
SIZE CaptionNeed(HWND control);

// Text of a window (an edit, a label) as a string, however long.
std::string WindowTextOf(HWND hwnd);

// Gives a control made from a table a new caption after its parent was
// fitted (a count, a state line), and fits the parent again so that the
// new text shows whole or ends in an ellipsis with its tooltip.
void SetFittedCaption(HWND control, const std::string& text);

// Every window below top, children of children included.
std::vector<HWND> Descendants(HWND top);

// Creates every control of the table in order (a parent before its
// children). False when one could not be created.
template <class Owner, size_t N>
bool CreateControls(Owner& owner, HWND window, const ControlDef<Owner> (&table)[N],
                    const LanguageTable& lang) {
  bool ok = true;
  for (const ControlDef<Owner>& row : table) {
    const HWND parent = row.parent ? owner.*row.parent : window;
    const char* caption = row.captionKey ? lang.Text(row.captionKey).c_str() : "";
    owner.*row.slot = CreateControl(parent, row.className, row.style, row.exStyle, row.x, row.y,
                                    row.width, row.height, row.id, caption);
    ok = ok && owner.*row.slot != nullptr;
  }
  return ok;
}

// Sets the caption of every control that has a language key.
template <class Owner, size_t N>
void ApplyTexts(Owner& owner, const ControlDef<Owner> (&table)[N], const LanguageTable& lang) {
  for (const ControlDef<Owner>& row : table) {
    if (row.captionKey && owner.*row.slot)
      SetWindowTextA(owner.*row.slot, lang.Text(row.captionKey).c_str());
  }
}

}  // namespace pnb
