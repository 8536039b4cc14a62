#include "display/note_display_win.h"

#include "ui/controls_win.h"
#include "schedule/due.h"

namespace pnb {

NoteDisplay::NoteDisplay(HWND mainWindow, HWND owner, const LanguageTable& lang,
                         std::function<void(const std::string&)> setTip)
    : mainWindow_(mainWindow), owner_(owner), lang_(lang), setTip_(std::move(setTip)) {}

NoteDisplay::~NoteDisplay() { DestroyAll(); }

int32_t NoteDisplay::ShowDueNotes(int32_t ownerId, ShowDueContext& ctx) {
  return pnb::ShowDueNotes(ownerId, ctx, popups_, cascade_, *this);
}

bool NoteDisplay::PopupClosed(NotesModel& model, const Clock& clock) {
  return ProcessClosedPopups(popups_, model, [&clock](tPnbNote& note, bool showAgain) {
    MarkDismissed(note, showAgain, clock);
  });
}

void NoteDisplay::ReopenAll() {
  for (size_t i : ReopenAllPopups(popups_)) ShowPopup(popups_.popups[i].window);
}

void NoteDisplay::ShowOpened() {
  for (size_t i : OpenedPopups(popups_)) ShowPopup(popups_.popups[i].window);
}

void NoteDisplay::CloseAllAtQuit() {
  for (size_t i : PopupsToCloseAtQuit(popups_)) popups_.popups[i].window->Close();
}

bool NoteDisplay::ReShowPopups(uint8_t shellFlags, POINT& menuPoint) {
  std::vector<size_t> show;
  ScreenPoint at;
  if (!ReShowPlan(popups_, shellFlags, GetSystemMetrics(SM_CXSCREEN),
                  GetSystemMetrics(SM_CYSCREEN), show, at))
    return false;
  for (size_t i : show) ShowPopup(popups_.popups[i].window);
  menuPoint = {at.x, at.y};
  return true;
}

void NoteDisplay::DestroyAll() {
  for (PopupEntry<PopupWindow>& p : popups_.popups) {
    if (p.window && p.window->hwnd()) DestroyWindow(p.window->hwnd());
    retired_.push_back(std::move(p.window));
  }
  popups_ = OpenPopups<PopupWindow>();
}

void NoteDisplay::ScreenSize(int32_t& width, int32_t& height) {
  // In the popups' own pixels (96 to the inch), as the cascade counts.
  const int dpi = SystemDpi();
  width = MulDiv(GetSystemMetrics(SM_CXSCREEN), kBaseDpi, dpi);
  height = MulDiv(GetSystemMetrics(SM_CYSCREEN), kBaseDpi, dpi);
}

PopupWindow NoteDisplay::CreatePopup(const PopupFill& fill) {
  auto popup = std::make_unique<TNotesWin>(lang_);
  if (!popup->Create(owner_, fill.position, std::to_string(fill.noteIndex))) return nullptr;
  popup->Fill(mainWindow_, fill);
  return popup;
}

void NoteDisplay::ShowPopup(PopupWindow& popup) {
  // On top of what came before, but the user's typing keeps its window.
  if (!popup || !popup->hwnd()) return;
  SetWindowPos(popup->hwnd(), HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // Painted now: the popup does not erase its background, so until its
  // paint it would show an empty black sheet, for as long as the run that
  // shows the next popups keeps the message loop waiting.
  UpdateWindow(popup->hwnd());
}

void NoteDisplay::SetTrayTip(const std::string& tip) {
  if (setTip_) setTip_(tip);
}

}  // namespace pnb
