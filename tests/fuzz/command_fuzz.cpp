// Command words and arguments at the first start and from second starts,
// over a host that answers from the input: never a crash, each owner once
// with its own id, no owner marked shown twice, and no second start opens
// the main window.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/commands.h"

namespace {

const char* const kWords[] = {"SELFREGISTER", "SELFREG_AUTO", "SHOWPUBLIC", "SHOWPRIVATE",
                              "ADDPUBLIC",    "ADDPRIVATE",   "",           "Pinnacleboard"};

// Answers every question from the input and counts what it was asked to do.
class FuzzHost : public pnb::CommandHost {
public:
  explicit FuzzHost(FuzzedDataProvider& in) : in_(in) {}

  void ReadInstallRecord() override {}
  bool IsInstalled() override { return in_.ConsumeBool(); }
  bool IsAutoStartRegistered() override { return in_.ConsumeBool(); }
  std::string InstalledVersion() override { return in_.ConsumeRandomLengthString(16); }
  bool KeepRun() override { return in_.ConsumeBool(); }
  void WriteInstallRecord() override {}
  void EnableAutoStart() override {}
  int32_t ShowDueNotes(int32_t) override { return in_.ConsumeIntegralInRange<int32_t>(-1, 3); }
  void ReShowPopups() override {}
  void StampLastAccess() override {}
  void EndApplication() override { ++ends; }
  void RequestMainWindow() override { ++mainWindows; }
  void SetToolWindowStyle() override {}
  void SelectOwnerInCombo(const std::string&) override {}
  bool PagesPending() override { return in_.ConsumeBool(); }
  pnb::DateValue Today() override { return 45427; }

  int ends = 0;
  int mainWindows = 0;

private:
  FuzzedDataProvider& in_;
};

std::string Word(FuzzedDataProvider& in) {
  std::string word = in.ConsumeBool() ? std::string(in.PickValueInArray(kWords))
                                      : in.ConsumeRandomLengthString(24);
  // Words compare without case: flip some letters.
  for (char& c : word)
    if (in.ConsumeBool() && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return word;
}

void CheckModel(const pnb::NotesModel& model) {
  std::set<std::string> names;
  std::set<int32_t> ids;
  for (const pnb::tNotesOwner& o : model.KnownApps)
    if (!names.insert(o.name).second || !ids.insert(o.id).second) __builtin_trap();
  std::set<int32_t> shown(model.ShownOwners.begin(), model.ShownOwners.end());
  if (shown.size() != model.ShownOwners.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  pnb::NotesModel model;
  int32_t id = 0;
  pnb::RegisterOwner(model, pnb::kOwnName, 45000, id);
  for (int i = in.ConsumeIntegralInRange(0, 3); i > 0; --i)
    pnb::RegisterOwner(model, Word(in), 45000, id);
  model.NoteList.resize(in.ConsumeIntegralInRange<size_t>(0, 2));

  FuzzHost host(in);
  pnb::SavedCommandState saved;
  uint8_t flags = 0;
  pnb::CommandContext ctx{host, model, saved, flags, {1, 0, 0}};

  std::vector<std::string> args;
  for (int i = in.ConsumeIntegralInRange(0, 3); i > 0; --i) args.push_back(Word(in));
  const std::string first = args.empty() ? "" : pnb::UpperCase(args[0]);
  pnb::ExecuteCommand(ctx, true, args);
  if ((first == "SELFREGISTER" || first == "SELFREG_AUTO") && host.ends == 0) __builtin_trap();
  CheckModel(model);

  // Second starts: none of them opens the main window.
  const int mainWindows = host.mainWindows;
  while (in.remaining_bytes() > 0) {
    const bool hasFirst = in.ConsumeBool(), hasSecond = hasFirst && in.ConsumeBool();
    const std::string a = hasFirst ? Word(in) : "", b = hasSecond ? Word(in) : "";
    pnb::HandleForwardedCommand(ctx, hasFirst ? &a : nullptr, hasSecond ? &b : nullptr);
    CheckModel(model);
  }
  if (host.mainWindows != mainWindows) __builtin_trap();
  return 0;
}
