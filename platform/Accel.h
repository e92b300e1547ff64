#pragma once
// The accelerator entry the host exchanges: flags byte, virtual key, 16-bit command
// identifier, with the platform's documented flag values.

inline constexpr unsigned char FVIRTKEY = 0x01;
inline constexpr unsigned char FNOINVERT = 0x02;
inline constexpr unsigned char FSHIFT = 0x04;
inline constexpr unsigned char FCONTROL = 0x08;
inline constexpr unsigned char FALT = 0x10;

struct ACCEL {
  unsigned char fVirt = 0;
  unsigned short key = 0;
  unsigned short cmd = 0;
};

inline bool operator==(const ACCEL& a, const ACCEL& b) {
  return a.fVirt == b.fVirt && a.key == b.key && a.cmd == b.cmd;
}
