#pragma once
// What the options dialog tells the host while it is open (transparency preview) and right
// after it closes, and the two things it asks of the host. The host implements it; the library
// only calls it, and skips every call when it is given no listener.
#include <pelorn/platform/Export.h>

class PELORN_API CGlobalOptionListener {
 public:
  CGlobalOptionListener() = default;
  CGlobalOptionListener(const CGlobalOptionListener&) = default;
  CGlobalOptionListener& operator=(const CGlobalOptionListener&) = default;

  // The transparency check box was toggled (or the dialog was cancelled: the saved pair).
  virtual void OnTransparencyChanged(int percent, int enabled) = 0;
  // The transparency slider moved to `percent`.
  virtual void OnTransparencyPercentChanged(int percent) = 0;
  // The session folder was moved after OK.
  virtual void OnSessionFolderChanged() = 0;
  // The tab colour after OK (0x00BBGGRR; 0 means the host's default).
  virtual void OnTabDefaultColorChanged(int colour) = 0;
  // Kept for the host; the library never calls it.
  virtual void OnReserved() = 0;
  // The host's default tab colour (0x00BBGGRR).
  virtual unsigned int GetDefaultTabColor() = 0;
  // The maximum tab width after OK.
  virtual void OnTabMaxWidthChanged(int width) = 0;
  // The host's main window, owner of the session-folder move.
  virtual void* GetOwnerWindow() = 0;

 protected:
  // Not virtual, so the eight operations keep the first eight slots; protected, so nobody
  // deletes a host's listener through this interface.
  ~CGlobalOptionListener() = default;
};
