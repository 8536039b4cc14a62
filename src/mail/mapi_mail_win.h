#pragma once
// The simple-MAPI mail component over MAPI32.DLL, the shell's mailto:
// hand-over, and the NoteMailer the show-due run gets.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "mail/mail_note.h"
#include "mail/mapi_mail.h"
#include "schedule/locale_win.h"

namespace pnb {

// MAPI32.DLL, reached lazily. The first call of any function decides once
// whether a mail system is present (HKLM "SOFTWARE\Microsoft\Windows
// Messaging Subsystem" "MAPI" = "1") and loads the library; each function
// is looked up by name on its first call. Without the library or the
// function a call does nothing and answers 1 (user abort). The program
// uses one binding per run (Process()); tests make their own.
class MapiLibrary {
public:
  MapiLibrary() = default;
  MapiLibrary(const MapiLibrary&) = delete;
  MapiLibrary& operator=(const MapiLibrary&) = delete;
  ~MapiLibrary();

  static MapiLibrary& Process();

  ULONG ResolveName(const char* name, ULONG flags, void** recipient);
  ULONG FreeBuffer(void* buffer);
  ULONG SendMail(HWND parent, void* message, ULONG flags);

  // True when the registry says a mail system is present and MAPI32.DLL
  // loaded (deciding it on the first call).
  bool Loaded();

private:
  FARPROC Function(const char* name, FARPROC& slot, bool& looked);

  bool decided_ = false;
  HMODULE module_ = nullptr;
  FARPROC resolve_ = nullptr, free_ = nullptr, send_ = nullptr;
  bool resolveLooked_ = false, freeLooked_ = false, sendLooked_ = false;
};

// One message through simple MAPI: fill the properties, Send once.
class TMAPIMail {
public:
  // parent: the application's top-level window the mail client's dialogs
  // belong to (may be null).
  explicit TMAPIMail(HWND parent = nullptr, MapiLibrary& library = MapiLibrary::Process())
      : parent_(parent), library_(library) {}

  std::string Subject;
  std::string Body;
  std::vector<std::string> Recipients;   // "CC:" / "BCC:" prefixes choose the class
  std::vector<std::string> Attachments;  // full paths
  bool EditDialog = true;
  int32_t LastError = 0;

  // Resolves every recipient, hands the message to MAPISendMail and keeps
  // its result in LastError; true when it is 0.
  bool Send();
  static std::string ErrorText(int32_t code) { return pnb::ErrorText(code); }

private:
  // MAPIResolveName with flags 0, again with MAPI_DIALOG when the name
  // matches no entry or several. The result code; *out is the
  // library's descriptor on 0.
  ULONG ResolveRecipient(const std::string& name, void** out);

  HWND parent_;
  MapiLibrary& library_;
};

class WinMapiSender : public MapiSender {
public:
  explicit WinMapiSender(HWND parent = nullptr, MapiLibrary& library = MapiLibrary::Process())
      : parent_(parent), library_(library) {}
  void SetParent(HWND parent) { parent_ = parent; }
  int32_t Send(const MailMessage& message) override;

private:
  HWND parent_;
  MapiLibrary& library_;
};

// ShellExecuteA with the default verb and the normal show command.
class WinShellOpener : public ShellOpener {
public:
  explicit WinShellOpener(HWND parent = nullptr) : parent_(parent) {}
  void SetParent(HWND parent) { parent_ = parent; }
  int64_t OpenUrl(const std::string& url) override;

private:
  HWND parent_;
};

// What the main window hands the show-due run: MAPI or mailto: as the
// settings record says at the moment of each mail, subjects dated in the
// user's regional names. Its MAPI sender serves the MAPI test too.
class WinNoteMailer : public NoteMailer {
public:
  WinNoteMailer(const tRegOption& options, const Clock& clock, HWND parent = nullptr,
                MapiLibrary& library = MapiLibrary::Process())
      : WinNoteMailer(options, clock, nullptr, parent, library) {}
  // With a locale of the caller's (tests).
  WinNoteMailer(const tRegOption& options, const Clock& clock, const Locale* locale,
                HWND parent = nullptr, MapiLibrary& library = MapiLibrary::Process())
      : mapi_(parent, library),
        shell_(parent),
        core_(options, clock, locale ? *locale : userLocale_, mapi_, shell_) {}
  // The application's top-level window, once it exists.
  void SetParent(HWND parent) {
    mapi_.SetParent(parent);
    shell_.SetParent(parent);
  }
  MailNoteResult MailNote(const tPnbNote& note) override { return core_.MailNote(note); }
  MapiSender& Mapi() { return mapi_; }

private:
  WinLocale userLocale_;
  WinMapiSender mapi_;
  WinShellOpener shell_;
  CoreNoteMailer core_;
};

}  // namespace pnb
