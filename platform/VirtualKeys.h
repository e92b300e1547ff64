#pragma once
// Virtual-key codes with the values the host's key bindings are stored in. Letters and
// digits are their upper-case ASCII codes ('A' 0x41, '0' 0x30) and have no names here.

inline constexpr unsigned short VK_CANCEL = 0x03;
inline constexpr unsigned short VK_BACK = 0x08;
inline constexpr unsigned short VK_TAB = 0x09;
inline constexpr unsigned short VK_CLEAR = 0x0C;  // the number pad's 5 with Num Lock off
inline constexpr unsigned short VK_RETURN = 0x0D;
inline constexpr unsigned short VK_SHIFT = 0x10;
inline constexpr unsigned short VK_CONTROL = 0x11;
inline constexpr unsigned short VK_MENU = 0x12;
inline constexpr unsigned short VK_PAUSE = 0x13;
inline constexpr unsigned short VK_CAPITAL = 0x14;  // Caps Lock
inline constexpr unsigned short VK_ESCAPE = 0x1B;
inline constexpr unsigned short VK_SPACE = 0x20;
inline constexpr unsigned short VK_PRIOR = 0x21;
inline constexpr unsigned short VK_NEXT = 0x22;
inline constexpr unsigned short VK_END = 0x23;
inline constexpr unsigned short VK_HOME = 0x24;
inline constexpr unsigned short VK_LEFT = 0x25;
inline constexpr unsigned short VK_UP = 0x26;
inline constexpr unsigned short VK_RIGHT = 0x27;
inline constexpr unsigned short VK_DOWN = 0x28;
inline constexpr unsigned short VK_SNAPSHOT = 0x2C;  // Print Screen
inline constexpr unsigned short VK_INSERT = 0x2D;
inline constexpr unsigned short VK_DELETE = 0x2E;
inline constexpr unsigned short VK_APPS = 0x5D;  // the menu key
inline constexpr unsigned short VK_NUMPAD0 = 0x60;  // VK_NUMPAD1..9 follow: 0x61..0x69
inline constexpr unsigned short VK_MULTIPLY = 0x6A;
inline constexpr unsigned short VK_ADD = 0x6B;
inline constexpr unsigned short VK_SEPARATOR = 0x6C;
inline constexpr unsigned short VK_SUBTRACT = 0x6D;
inline constexpr unsigned short VK_DECIMAL = 0x6E;
inline constexpr unsigned short VK_DIVIDE = 0x6F;
inline constexpr unsigned short VK_F1 = 0x70;  // VK_F2..VK_F24 follow: 0x71..0x87
inline constexpr unsigned short VK_F12 = 0x7B;
inline constexpr unsigned short VK_NUMLOCK = 0x90;
inline constexpr unsigned short VK_SCROLL = 0x91;
// Punctuation keys: which character each carries depends on the keyboard layout; the
// comments give the US layout.
inline constexpr unsigned short VK_OEM_1 = 0xBA;       // ; :
inline constexpr unsigned short VK_OEM_PLUS = 0xBB;    // = +
inline constexpr unsigned short VK_OEM_COMMA = 0xBC;   // , <
inline constexpr unsigned short VK_OEM_MINUS = 0xBD;   // - _
inline constexpr unsigned short VK_OEM_PERIOD = 0xBE;  // . >
inline constexpr unsigned short VK_OEM_2 = 0xBF;       // / ?
inline constexpr unsigned short VK_OEM_3 = 0xC0;       // ` ~
inline constexpr unsigned short VK_OEM_4 = 0xDB;       // [ {
inline constexpr unsigned short VK_OEM_5 = 0xDC;       // \ |
inline constexpr unsigned short VK_OEM_6 = 0xDD;       // ] }
inline constexpr unsigned short VK_OEM_7 = 0xDE;       // ' "
inline constexpr unsigned short VK_OEM_102 = 0xE2;     // the extra key beside left Shift
