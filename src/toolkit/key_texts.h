// Key texts as the keyboard read gives them: one character for an ordinary
// key, character 0 and the scan code for an extended key.  These are texts
// and scan codes only; the waits' results are the KeyResult codes.
#pragma once

#include <string>

namespace portalix {

// Scan codes of the extended keys the toolkit handles.
namespace scan {
inline constexpr int kF1 = 59;
inline constexpr int kF2 = 60;
inline constexpr int kF3 = 61;
inline constexpr int kF4 = 62;
inline constexpr int kF5 = 63;
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPageUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPageDown = 81;
inline constexpr int kInsert = 82;
inline constexpr int kDelete = 83;
}  // namespace scan

namespace keys {

inline std::string Extended(int scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}
inline bool IsExtended(const std::string& key) {
    return key.size() == 2;
}
inline int ScanCode(const std::string& key) {
    return static_cast<unsigned char>(key[1]);
}

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kCtrlL = "\x0c";
inline const std::string kBackspace = "\x08";
inline const std::string kCtrlU = "\x15";
inline const std::string kCtrlA = "\x01";
inline const std::string kCtrlE = "\x05";
inline const std::string kCtrlK = "\x0b";
inline const std::string kCtrlW = "\x17";
inline const std::string kCtrlG = "\x07";
inline const std::string kCtrlS = "\x13";
inline const std::string kCtrlT = "\x14";
inline const std::string kCtrlY = "\x19";
inline const std::string kTab = "\t";
inline const std::string kShiftTab = Extended(15);
inline const std::string kHome = Extended(scan::kHome);
inline const std::string kUp = Extended(scan::kUp);
inline const std::string kPageUp = Extended(scan::kPageUp);
inline const std::string kLeft = Extended(scan::kLeft);
inline const std::string kRight = Extended(scan::kRight);
inline const std::string kEnd = Extended(scan::kEnd);
inline const std::string kDown = Extended(scan::kDown);
inline const std::string kPageDown = Extended(scan::kPageDown);
inline const std::string kInsert = Extended(scan::kInsert);
inline const std::string kDelete = Extended(scan::kDelete);

}  // namespace keys
}  // namespace portalix
