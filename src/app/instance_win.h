#pragma once
// One resident instance per desktop: the named mutex, and the hand-over of
// a later start's arguments to the resident instance.
#include <windows.h>

#include <string>
#include <vector>

namespace pnb {

extern const char* const kMutexName;         // "Pinnacleboard_Wrenfield"
extern const char* const kInstanceMessage;   // "RWM_Pinnacleboard_Wrenfield"

// Creates the mutex (held until the process ends). False when another
// instance already holds it.
bool ClaimSingleInstance();

// Hands the first two arguments to the resident instance as global atoms
// with the registered message. Waits a bounded time: a hung window on the
// desktop must not hang this start.
void ForwardToResidentInstance(const std::vector<std::string>& args);

// The name of a global atom the sender made, deleting the atom.
std::string TakeAtomName(ATOM atom);

// The program's arguments in the ANSI code page, without the program name.
std::vector<std::string> CommandLineArguments();

}  // namespace pnb
