#pragma once
// "TPanel": a plain container inside a page (the sub-pages of the editor's
// tab control, the stored-notes panel). It holds no state of its own and
// passes its children's notifications and colour requests on to the page
// (the nearest "TTabSheet" above it), so one page handles all its controls.
#include <windows.h>

#include <string>

namespace pnb {

extern const char* const kPanelClass;

// Registers the class once per process.
bool RegisterPanelClass();

// A multi-line edit keeps the dialog keys Enter and the arrows but lets Tab
// and Shift+Tab move the focus on, as in every other control of a page.
void PassTabOn(HWND edit);


}  // namespace pnb
