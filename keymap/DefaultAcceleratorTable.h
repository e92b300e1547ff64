#pragma once
// The default accelerator table of the host's menu commands, which the default English
// resource module holds under kDefaultAcceleratorTableId. A fresh key map file is seeded
// from the table the host names (normally this one).
#include <vector>

#include <pelorn/platform/Accel.h>
#include <pelorn/platform/Export.h>

namespace pelorn {

// The resource number of the default accelerator table (the host's main frame resource).
inline constexpr unsigned kDefaultAcceleratorTableId = 128;

// The entries registered under kDefaultAcceleratorTableId, in table order.
PELORN_API std::vector<ACCEL> DefaultAcceleratorEntries();

}  // namespace pelorn
