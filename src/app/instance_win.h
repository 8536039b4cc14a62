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
// instance already holds it; this start then keeps no handle to it, so the
// mutex goes with the instance that holds it.
bool ClaimSingleInstance();

// Hands the first two arguments to the resident instance as global atoms
// with the registered message. True when a resident took them (or is too
// busy to answer yet); false when none did, as when the resident is on its
// way out: the atoms are then deleted. Waits a bounded time for an answer:
// a hung window on the desktop must not hang this start.
bool ForwardToResidentInstance(const std::vector<std::string>& args);

enum class HandOver { Taken, BecameResident, GaveUp };

// A later start's whole hand-over: forwards the arguments; when no resident
// takes them, waits up to waitMs for the resident to end and then claims
// the mutex itself, to carry the command out as a first start.
HandOver HandOverToResidentInstance(const std::vector<std::string>& args, DWORD waitMs = 10000);

// The name of a global atom the sender made, deleting the atom.
std::string TakeAtomName(ATOM atom);

// The program's arguments in the ANSI code page, without the program name.
std::vector<std::string> CommandLineArguments();

}  // namespace pnb
