#pragma once
// State of the running program that the command words and the main
// window's close logic decide on.
#include <cstdint>
#include <string>

namespace pnb {

enum ShellFlag : uint8_t {
  MainWindowShown = 1,  // the program showed the main window and it is in use
  PopupsShown = 2,      // due-note popups were opened
  TrayIconAdded = 4,
};

// The command of the start or of a second start, as the dispatcher sees it.
struct SavedCommandState {
  int32_t SavedArgCount = 0;
  std::string SavedCommand;   // upper case
  std::string SavedArgument;  // case kept: an application name
};

// What a show command did: nothing shown, shown earlier in this run, shown
// now; commands without a result give kNoFollowUp.
enum CommandResult : int32_t {
  kNoFollowUp = -1,
  kNothingShown = 0,
  kAlreadyShown = 1,
  kNotesShown = 2,
};

// Command ids of the tray menu (WM_COMMAND to the main window).
enum TrayCommand : uint32_t {
  kCmdAllNotes = 101,  // Voirtouteslesnotes1
  kCmdOpened,          // Opened1
  kCmdMainWindow,      // Fentreprincipale1
  kCmdQuit,            // Quitter1
};

}  // namespace pnb
