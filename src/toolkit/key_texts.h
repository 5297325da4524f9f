// Key texts as the keyboard read gives them: one character for an ordinary
// key, character 0 and the scan code for an extended key.
#pragma once

#include <string>

namespace portalix::keys {

inline constexpr char kEnter = 13;
inline constexpr char kEsc = 27;

inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPageUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPageDown = 81;

inline std::string Extended(int scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}
inline bool IsExtended(const std::string& key) {
    return key.size() == 2;
}
inline int ScanCode(const std::string& key) {
    return static_cast<unsigned char>(key[1]);
}

}  // namespace portalix::keys
