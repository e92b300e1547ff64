#pragma once
// Window message records and registered window messages. Registered messages live in one
// process-wide table: the same name (compared without regard to case) always gets the same
// number, in the documented range 0xC000..0xFFFF.
#include <cstdint>
#include <string>

#include <pelorn/platform/Export.h>

using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct POINT {
  long x = 0;
  long y = 0;
};

// One window message as the host's message loop sees it.
struct MSG {
  void* hwnd = nullptr;  // the window the message is for (the host's own handle)
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  unsigned long time = 0;
  POINT pt;
};

// The number of the message registered under `name`, registering it on first use.
// 0 for a null or empty name, or when the table is full. Safe to call from any thread.
PELORN_API UINT RegisterWindowMessageW(const char16_t* name);

namespace pelorn {
// The name registered for `message` (empty when it is not a registered message).
PELORN_API std::u16string RegisteredMessageName(UINT message);
}  // namespace pelorn
