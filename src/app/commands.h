#pragma once
// The command words of the command line and of second starts, and what
// each one does, over the services of the running program.
#include <string>
#include <vector>

#include "notes/shell_state.h"
#include "notes/note.h"
#include "platform/program_info.h"

namespace pnb {

// What the commands ask of the running program.
class CommandHost {
public:
  virtual ~CommandHost() = default;
  // Refreshes rPath, rNver and rKeepRun from the registry.
  virtual void ReadInstallRecord() = 0;
  virtual bool IsInstalled() = 0;
  virtual bool IsAutoStartRegistered() = 0;
  virtual std::string InstalledVersion() = 0;  // rNver
  virtual bool KeepRun() = 0;                  // rKeepRun
  // Registry writes; a failure is reported to the user by the host and the
  // command goes on.
  virtual void WriteInstallRecord() = 0;
  virtual void EnableAutoStart() = 0;  // the install record and the Run value

  // Shows the due notes of one owner; the number of popups open.
  virtual int32_t ShowDueNotes(int32_t ownerId) = 0;
  virtual void ReShowPopups() = 0;
  virtual void StampLastAccess() = 0;

  // Ends the program without the closing sequence (no data-file write).
  virtual void EndApplication() = 0;
  // The main window is shown when the message loop starts.
  virtual void RequestMainWindow() = 0;
  // The application window gets exactly WS_EX_TOOLWINDOW (no taskbar button).
  virtual void SetToolWindowStyle() = 0;
  // Selects the owner in the editor's owner list, adding it when missing.
  virtual void SelectOwnerInCombo(const std::string& name) = 0;
  virtual bool PagesPending() = 0;
  virtual DateValue Today() = 0;
};

struct CommandContext {
  CommandHost& host;
  NotesModel& model;
  SavedCommandState& saved;
  uint8_t& shellFlags;
  ProgramVersion version;
};

// Runs the saved command. fromStartup: first captures args (the program's
// command-line arguments) into the saved state. Returns the command result
// that decided the follow-up.
int32_t ExecuteCommand(CommandContext& ctx, bool fromStartup,
                       const std::vector<std::string>& args = {});

// A second start handed over its first two arguments (absent ones are
// nullptr). Without arguments the open popups are shown again.
void HandleForwardedCommand(CommandContext& ctx, const std::string* first,
                            const std::string* second);

int32_t ShowPublicNotes(CommandContext& ctx);
int32_t ShowPrivateNotes(CommandContext& ctx);

// ASCII upper case, as command words are compared.
std::string UpperCase(std::string s);

}  // namespace pnb
