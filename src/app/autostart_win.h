#pragma once
// The autostart entry: the Run value "PnbNotes" under HKEY_LOCAL_MACHINE.
#include <string>

#include "settings/settings.h"

namespace pnb {

// Writes "PnbNotes" = the executable's path + " SHOWPUBLIC" (unquoted).
RegistryWriteResult WriteAutoStartValue();
// True when the Run value exists and is not empty; never fails.
bool IsAutoStartRegistered();

}  // namespace pnb
