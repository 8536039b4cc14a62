#pragma once
// Names and time format from the user's regional settings.
#include "schedule/locale.h"

namespace pnb {

class WinLocale : public Locale {
public:
  std::string DayName(int weekday) const override;
  std::string MonthName(int month) const override;
  std::string FormatTime(DateValue moment) const override;
};

}  // namespace pnb
