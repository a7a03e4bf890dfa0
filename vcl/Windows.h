// The window-system services: text drawing, the warning beep and the key codes.
#pragma once

#include <functional>
#include <string>

#include "calpanel/vcl/Graphics.h"
#include "calpanel/vcl/Types.h"

namespace vcl {

inline constexpr Word VK_RETURN = 13;
inline constexpr Word VK_PRIOR = 33;
inline constexpr Word VK_NEXT = 34;
inline constexpr Word VK_END = 35;
inline constexpr Word VK_HOME = 36;
inline constexpr Word VK_LEFT = 37;
inline constexpr Word VK_UP = 38;
inline constexpr Word VK_RIGHT = 39;
inline constexpr Word VK_DOWN = 40;

inline constexpr unsigned DT_TOP = 0x0;
inline constexpr unsigned DT_LEFT = 0x0;
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_RIGHT = 0x2;
inline constexpr unsigned DT_VCENTER = 0x4;
inline constexpr unsigned DT_BOTTOM = 0x8;
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_NOCLIP = 0x100;

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_ICONWARNING = 0x30;

// Draws count characters of text as one line in rect (see the flags above); with a solid brush
// the text's own extent is filled with the brush colour first. Returns the text height.
int DrawText(HDC dc, const std::string& text, int count, const TRect& rect, unsigned flags);

// Plays the desktop's sound for the kind of message and tells the beep observer.
void MessageBeep(unsigned type);
using TBeepObserver = std::function<void(unsigned type)>;
// Replaces the observer; returns the previous one.
TBeepObserver SetBeepObserver(TBeepObserver observer);

}  // namespace vcl
