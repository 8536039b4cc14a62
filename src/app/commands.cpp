/*
 * Runs the command words from the command line or from a forwarded second start against the
 * CommandHost and the notes model. ExecuteCommand keeps the words in SavedCommandState and
 * dispatches on the upper-cased word. The show commands return kNothingShown, kAlreadyShown or
 * kNotesShown, and that result picks the follow-up. The registration and add commands work on the
 * registry, the owners and the main-window flag instead. HandleForwardedCommand refills the saved
 * state and runs ExecuteCommand with fromStartup false.
 */
#include "app/commands.h"

#include "notes/program_version.h"

namespace pnb {

std::string UpperCase(std::string s) {
  for (char& c : s) {
    // Only ASCII a to z change; every other byte, including multibyte text, is kept as it is.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

int32_t ShowPublicNotes(CommandContext& ctx) {
  if (ctx.model.NoteList.empty()) return kNothingShown;
  // Owner id 0 stands for the public notes here.
  if (IsOwnerShown(ctx.model, 0)) return kAlreadyShown;
  // The owner is marked shown only when at least one popup opened, so an owner with nothing due
  // can be shown by a later command.
  if (ctx.host.ShowDueNotes(0) <= 0) return kNothingShown;
  AddShownOwner(ctx.model, 0);
  ctx.host.SetToolWindowStyle();
  return kNotesShown;
}

int32_t ShowPrivateNotes(CommandContext& ctx) {
  if (ctx.model.NoteList.empty() || ctx.saved.SavedArgCount == 0) return kNothingShown;
  const OwnerLookup owner = FindOwnerByName(ctx.model, ctx.saved.SavedArgument);
  if (!owner.found) return kNothingShown;
  if (IsOwnerShown(ctx.model, owner.id)) return kAlreadyShown;
  // Here the tool-window style is set before the notes are shown, and only while pages are
  // pending.
  if (ctx.host.PagesPending()) ctx.host.SetToolWindowStyle();
  if (ctx.host.ShowDueNotes(owner.id) <= 0) return kNothingShown;
  AddShownOwner(ctx.model, owner.id);
  return kNotesShown;
}

namespace {

void OpenMainWindow(CommandContext& ctx, bool fromStartup) {
  // A second start leaves the resident instance's window as it is.
  if (fromStartup) ctx.host.RequestMainWindow();
}

void AddPublic(CommandContext& ctx, bool fromStartup) {
  ctx.shellFlags |= MainWindowShown;
  // Auto-start is enabled when no install record exists or the Run value is missing.
  if (!ctx.host.IsInstalled() || !ctx.host.IsAutoStartRegistered()) ctx.host.EnableAutoStart();
  OpenMainWindow(ctx, fromStartup);
}

void AddPrivate(CommandContext& ctx, bool fromStartup) {
  const std::string& name = ctx.saved.SavedArgument;
  ctx.shellFlags |= MainWindowShown;
  if (!ctx.host.IsInstalled()) ctx.host.WriteInstallRecord();
  if (!FindOwnerByName(ctx.model, name).found) {
    int32_t id = 0;
    RegisterOwner(ctx.model, name, ctx.host.Today(), id);
  }
  ctx.host.SelectOwnerInCombo(name);
  OpenMainWindow(ctx, fromStartup);
}

}  // namespace

int32_t ExecuteCommand(CommandContext& ctx, bool fromStartup,
                       const std::vector<std::string>& args) {
  SavedCommandState& saved = ctx.saved;
  if (fromStartup) {
    // A fresh state at start-up; args[1] is taken only when there are at least two arguments.
    saved = SavedCommandState();
    saved.SavedArgCount = static_cast<int32_t>(args.size());
    if (!args.empty()) saved.SavedCommand = UpperCase(args[0]);
    if (args.size() >= 2) saved.SavedArgument = args[1];
  }
  ctx.host.ReadInstallRecord();
  // A forwarded call without arguments never gets here, because HandleForwardedCommand shows the
  // popups again instead.
  if (saved.SavedArgCount == 0) {
    if (fromStartup) {
      ctx.shellFlags |= MainWindowShown;
      ctx.host.RequestMainWindow();
    }
    return kNoFollowUp;
  }

  // The word is upper-cased again because forwarded words are stored as they arrived.
  const std::string word = UpperCase(saved.SavedCommand);
  // The version comparison runs only when a branch needs it, after ReadInstallRecord has refreshed
  // the installed version.
  const auto newer = [&] { return IsProgramNewerThan(ctx.version, ctx.host.InstalledVersion()); };
  int32_t result = kNoFollowUp;
  if (word == "SELFREGISTER") {
    if (!ctx.host.IsInstalled() || newer()) ctx.host.WriteInstallRecord();
    // Both self-registration words end the program and return before the follow-up switch.
    ctx.host.EndApplication();
    return kNoFollowUp;
  } else if (word == "SELFREG_AUTO") {
    if (!ctx.host.IsInstalled() || !ctx.host.IsAutoStartRegistered() || newer())
      ctx.host.EnableAutoStart();
    ctx.host.EndApplication();
    return kNoFollowUp;
  } else if (word == "SHOWPUBLIC") {
    result = ShowPublicNotes(ctx);
  } else if (word == "SHOWPRIVATE") {
    result = ShowPrivateNotes(ctx);
  } else if (word == "ADDPUBLIC" || (word == "ADDPRIVATE" && saved.SavedArgCount < 2)) {
    AddPublic(ctx, fromStartup);
  } else if (word == "ADDPRIVATE") {
    AddPrivate(ctx, fromStartup);
  } else {
    ctx.shellFlags |= MainWindowShown;
    OpenMainWindow(ctx, fromStartup);
  }

  // Only the show commands set result; the other branches leave kNoFollowUp and reach the default
  // case.
  switch (result) {
    case kNothingShown:
      ctx.host.StampLastAccess();
      if (!ctx.host.KeepRun()) ctx.host.EndApplication();
      break;
    case kAlreadyShown:
      ctx.host.ReShowPopups();
      break;
    default:
      break;
  }
  return result;
}

void HandleForwardedCommand(CommandContext& ctx, const std::string* first,
                            const std::string* second) {
  SavedCommandState& saved = ctx.saved;
  // Only a second argument gives SavedArgCount 1 with an empty word, which takes the last branch
  // of ExecuteCommand.
  saved = SavedCommandState();
  if (first) {
    saved.SavedCommand = *first;
    saved.SavedArgCount = 1;
  }
  if (second) {
    saved.SavedArgument = *second;
    ++saved.SavedArgCount;
  }
  if (saved.SavedArgCount == 0)
    ctx.host.ReShowPopups();
  else
    ExecuteCommand(ctx, false);
}

}  // namespace pnb
