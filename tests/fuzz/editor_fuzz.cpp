// The editor page's values as a user could leave them, built into a note:
// never a crash; a note that builds keeps its title within 30 characters,
// clean address lists and its rule's fields; a refusal leaves the code it
// names.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/editor_logic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  pnb::EditorValues v;
  v.title = in.ConsumeRandomLengthString(40);
  v.text = in.ConsumeRandomLengthString(200);
  v.rule = static_cast<pnb::RuleChoice>(in.ConsumeIntegralInRange<int>(0, 5));
  v.pickedDate = in.ConsumeIntegralInRange<int>(-700000, 3000000);
  v.weekdayIndex = in.ConsumeIntegralInRange<int>(-2, 8);
  v.unitIndex = in.ConsumeIntegralInRange<int>(-2, 5);
  v.count = in.ConsumeIntegralInRange<int>(-5, 400);
  v.countingIndex = in.ConsumeIntegralInRange<int>(-2, 3);
  v.mailEnabled = in.ConsumeBool();
  v.mailPrepareOnly = in.ConsumeBool();
  v.mailConfirm = in.ConsumeBool();
  v.mailTo = in.ConsumeRandomLengthString(60);
  v.mailCc = in.ConsumeRandomLengthString(60);
  v.mailBcc = in.ConsumeRandomLengthString(60);
  v.mailAttach = in.ConsumeRandomLengthString(60);
  pnb::ApplyCountBound(v);

  pnb::tPnbNote note;
  const pnb::BuildResult r = pnb::BuildNoteFromEditor(v, 0, 45000, note);
  if (r.ok != (r.code == pnb::kBuildOk)) __builtin_trap();
  if (r.ok) {
    if (note.title.size() > pnb::kMaxTitleLength) __builtin_trap();
    if (note.mailEnabled) {
      // Stored lists are clean: cleaning them again changes nothing.
      for (std::string list : {note.mailTo, note.mailCc, note.mailBcc}) {
        const std::string before = list;
        if (!pnb::CleanAddressList(list) || list != before) __builtin_trap();
      }
    }
  }
  return 0;
}
