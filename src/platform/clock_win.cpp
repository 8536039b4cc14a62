/*
 * Gives local time as a day number, adding the time of day as seconds over 86400.
 */
#include <windows.h>

#include "platform/platform_win.h"

namespace pnb {

DateValue WinClock::Now() const {
  SYSTEMTIME t;
  GetLocalTime(&t);
  const double seconds = t.wHour * 3600.0 + t.wMinute * 60.0 + t.wSecond + t.wMilliseconds / 1000.0;
  return EncodeDate(t.wYear, t.wMonth, t.wDay) + seconds / 86400.0;
}

}  // namespace pnb
