#pragma once
// The hand-over of a due note to the mail system, as the show-due run sees
// it: ok with a result code and text to show when the note asks for a
// confirmation.
#include <string>

#include "notes/note.h"

namespace pnb {

struct MailNoteResult {
  bool ok = true;
  std::string resultCode = "0";            // the mail system's code in decimal
  std::string resultText = "Envoi réussi";
  // The note was too long to go as a mailto: link and was not handed over.
  bool tooLongForLink = false;
};

class NoteMailer {
public:
  virtual ~NoteMailer() = default;
  virtual MailNoteResult MailNote(const tPnbNote& note) = 0;
};

}  // namespace pnb
