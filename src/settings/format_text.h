#pragma once
// Language texts with "%s" places, filled in order.
#include <string>
#include <vector>

namespace pnb {

// Each "%s" of pattern takes the next argument ("" once they run out);
// "%%" is one '%'; any other '%' is copied as it is. A translated text with
// the wrong number of places thus shows oddly but never fails.
std::string FormatText(const std::string& pattern, const std::vector<std::string>& args);

}  // namespace pnb
