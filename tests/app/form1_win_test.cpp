// The main window in this process, with the registry replaced by a fake
// and the message boxes answered by the test.
#include "app/form1_win.h"

#include <gtest/gtest.h>

#include "app/dialogs_win.h"
#include "support/recording_dialogs.h"

namespace pnb {
namespace {

TEST(Form1, AFailedRegistryWriteIsShownOnceAndTheCommandStillEnds) {
  for (const char* failing : {"rPath", "rNVer"}) {
    SCOPED_TRACE(failing);
    RecordingDialogs dialogs;
    FakeSettingsStore registry;
    registry.failWrites[failing] = ERROR_ACCESS_DENIED;
    TForm1 form(dialogs, registry, {"SELFREGISTER"});
    ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
    EXPECT_EQ(form.Run(), 0) << "the program ends as after a good registration";
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string& text = dialogs.messages[0];
    EXPECT_NE(text.find(std::string("'") + failing + "'"), std::string::npos) << text;
    EXPECT_NE(text.find(SystemErrorText(ERROR_ACCESS_DENIED)), std::string::npos) << text;
  }
}

TEST(Form1, ReadsTheSettingsAndWritesThemBackAtTheEnd) {
  RecordingDialogs dialogs;
  FakeSettingsStore registry;
  registry.Set("rUsrDtFmt", "7");
  registry.Set("rKeepRun", "oui");
  {
    TForm1 form(dialogs, registry, {"SELFREGISTER"});
    ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
    form.Run();
  }
  std::string value;
  ASSERT_TRUE(registry.Get("rKeepRun", value));
  EXPECT_EQ(value, "0") << "a text that is no number reads as off";
  ASSERT_TRUE(registry.Get("rLang", value));
  EXPECT_EQ(value, "Français");
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace pnb
