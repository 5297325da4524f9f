// The exit statuses of pxbox, one for each kind of answer, so that a
// script can branch on the status alone (`if pxbox choice ...; then`).
#pragma once

namespace portalix::pxbox_exit {

inline constexpr int kLeft = 0;  // the left button, a list's item, the message read
inline constexpr int kRight = 1;
inline constexpr int kBadArguments = 2;
inline constexpr int kNoTerminal = 3;  // or the answer could not be written
// No key within --timeout, as timeout(1) reports a command it stopped.
inline constexpr int kTimedOut = 124;
inline constexpr int kCancelled = 255;  // Esc or a click outside, as dialog(1)

}  // namespace portalix::pxbox_exit
