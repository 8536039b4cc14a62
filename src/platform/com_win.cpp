#include <objbase.h>

#include "platform/platform_win.h"

namespace pnb {

void EnsureComApartment() {
  // Once for the program's one user-interface thread; the apartment lasts
  // until the process ends.
  static const HRESULT joined = CoInitialize(nullptr);
  (void)joined;
}

}  // namespace pnb
