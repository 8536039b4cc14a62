#include "app/instance_win.h"

#include <cstdlib>

namespace pnb {

const char* const kMutexName = "Pinnacleboard_Wrenfield";
const char* const kInstanceMessage = "RWM_Pinnacleboard_Wrenfield";

namespace {
// The resident's main window class; other programs may use the name too,
// and answer the message with 0.
const char* const kResidentClass = "TForm1";
}  // namespace

bool ClaimSingleInstance() {
  SetLastError(0);
  HANDLE mutex = CreateMutexA(nullptr, FALSE, kMutexName);  // held for the whole process
  const DWORD error = GetLastError();
  if (error != ERROR_ALREADY_EXISTS && error != ERROR_ACCESS_DENIED) return true;
  // A handle kept here would keep the mutex alive after the resident ends.
  if (mutex) CloseHandle(mutex);
  return false;
}

bool ForwardToResidentInstance(const std::vector<std::string>& args) {
  // An argument the atom table refuses (longer than 255 characters) goes
  // over as absent.
  const ATOM first = args.size() >= 1 ? GlobalAddAtomA(args[0].c_str()) : 0;
  const ATOM second = args.size() >= 2 ? GlobalAddAtomA(args[1].c_str()) : 0;
  const UINT message = RegisterWindowMessageA(kInstanceMessage);
  // Window by window rather than broadcast, so that the answer is known: 1
  // from a resident that took the command, 0 from one on its way out. A
  // window too busy to answer in time keeps the command for later.
  bool taken = false;
  for (HWND w = FindWindowExA(nullptr, nullptr, kResidentClass, nullptr); w && !taken;
       w = FindWindowExA(nullptr, w, kResidentClass, nullptr)) {
    DWORD_PTR answer = 0;
    SetLastError(0);
    if (SendMessageTimeoutA(w, message, first, second, SMTO_ABORTIFHUNG | SMTO_NORMAL, 5000,
                            &answer))
      taken = answer != 0;
    else  // a window destroyed meanwhile took nothing; a slow one may yet
      taken = GetLastError() == ERROR_TIMEOUT;
  }
  if (!taken) {
    if (first) GlobalDeleteAtom(first);
    if (second) GlobalDeleteAtom(second);
  }
  return taken;
}

HandOver HandOverToResidentInstance(const std::vector<std::string>& args, DWORD waitMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (ForwardToResidentInstance(args)) return HandOver::Taken;
    // The resident has ended, or ends now: the next start to claim the
    // mutex becomes the resident; the others hand over to it.
    if (ClaimSingleInstance()) return HandOver::BecameResident;
    if (GetTickCount() - start > waitMs) return HandOver::GaveUp;
    Sleep(50);
  }
}

std::string TakeAtomName(ATOM atom) {
  // Names hold up to 255 characters. Some systems answer 0 when the name
  // fills the buffer exactly, while still filling it: read up to the NUL.
  char name[257] = {};
  GlobalGetAtomNameA(atom, name, 256);
  GlobalDeleteAtom(atom);
  return std::string(name);
}

std::vector<std::string> CommandLineArguments() {
  std::vector<std::string> args;
  for (int i = 1; i < __argc; ++i) args.emplace_back(__argv[i]);
  return args;
}

}  // namespace pnb
