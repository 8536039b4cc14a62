// A close that cannot write the data file: the user is asked, and the notes
// end up in a rescue file rather than nowhere.
#include <windows.h>

#include <gtest/gtest.h>

#include "e2e/driver.h"
#include "notes/notes_file.h"

namespace pnbtest {
namespace {

// Waits for a message box of the process, returns its text and presses
// the button with this id.
std::string PressInBox(HANDLE process, int button) {
  HWND box = Scenario::WaitWindow(process, "#32770", 20000, true);
  if (!box) return "(no message box)";
  const std::string text = Scenario::WindowText(GetDlgItem(box, 0xFFFF));
  PostMessageA(box, WM_COMMAND, button, 0);
  // Until the box is gone, it is the one the next wait would find.
  for (int i = 0; i < 200 && IsWindow(box); ++i) Sleep(25);
  return text;
}

TEST(CloseWrite, AFolderInPlaceOfTheDataFileEndsInARescueFile) {
  Scenario s;
  ASSERT_TRUE(CreateDirectoryA(s.NotesPath().c_str(), nullptr));
  HANDLE p = s.Start({});
  HWND main = Scenario::WaitWindow(p, "TForm1", 20000, true);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Scenario::WaitWindow(p, "#32770", 0, true), nullptr) << "no word at the start";

  PostMessageA(main, WM_CLOSE, 0, 0);
  const std::string asked = PressInBox(p, IDRETRY);
  EXPECT_NE(asked.find(s.NotesPath()), std::string::npos) << asked;
  const std::string askedAgain = PressInBox(p, IDCANCEL);
  EXPECT_EQ(askedAgain, asked);
  const std::string told = PressInBox(p, IDOK);
  EXPECT_NE(told.find(s.NotesPath() + ".unsaved"), std::string::npos) << told;
  EXPECT_EQ(Scenario::WaitExit(p, 20000), 0);

  pnb::FileHeader header;
  pnb::NotesModel model;
  EXPECT_GE(pnb::ParseNotesFile(ReadFileBytes(s.NotesPath() + ".unsaved"), {0, 0, 0}, header,
                                model),
            0);
  ASSERT_EQ(model.KnownApps.size(), 1u);
  EXPECT_EQ(model.KnownApps[0].name, "Pinnacleboard");
  RemoveDirectoryA(s.NotesPath().c_str());
}

}  // namespace
}  // namespace pnbtest
