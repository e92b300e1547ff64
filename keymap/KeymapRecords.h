#pragma once
// The plain records that the key map file and the key map manager exchange.
#include <string>

#include <pelorn/platform/Accel.h>

// One "KeyMap" entry of the key map file: the key-combination text and the stored value.
struct tagENUMKEYCOMBI {
  std::u16string key;
  std::u16string value;
};

// A send-text binding: the command identifier made for it and the text to send (line breaks
// as the four characters "\r\n", as stored).
struct tagKEYSENDSTR {
  unsigned int command = 0;
  std::u16string text;
};

// A send-text-file binding: its command identifier and the path of the text file.
struct tagKEYSENDFILE {
  unsigned int command = 0;
  std::u16string path;
};

// A run-script binding: its command identifier and "path|parameters" as stored.
struct tagKEYRUNSCRIPT {
  unsigned int command = 0;
  std::u16string pathAndParams;
};

// A launch-application binding: its command identifier and "path|parameters" as stored.
struct tagKEYLAUNCHAPP {
  unsigned int command = 0;
  std::u16string pathAndParams;
};

// The accelerator entry under the name the key map lists use.
using tagACCEL = ACCEL;
