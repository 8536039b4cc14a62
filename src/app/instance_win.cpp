#include "app/instance_win.h"

#include <cstdlib>

namespace pnb {

const char* const kMutexName = "Pinnacleboard_Wrenfield";
const char* const kInstanceMessage = "RWM_Pinnacleboard_Wrenfield";

bool ClaimSingleInstance() {
  SetLastError(0);
  CreateMutexA(nullptr, FALSE, kMutexName);  // held for the whole process
  const DWORD error = GetLastError();
  return error != ERROR_ALREADY_EXISTS && error != ERROR_ACCESS_DENIED;
}

void ForwardToResidentInstance(const std::vector<std::string>& args) {
  // An argument the atom table refuses (longer than 255 characters) goes
  // over as absent.
  const ATOM first = args.size() >= 1 ? GlobalAddAtomA(args[0].c_str()) : 0;
  const ATOM second = args.size() >= 2 ? GlobalAddAtomA(args[1].c_str()) : 0;
  const UINT message = RegisterWindowMessageA(kInstanceMessage);
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(HWND_BROADCAST, message, first, second, SMTO_ABORTIFHUNG | SMTO_NORMAL,
                      5000, &answer);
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
