#include "platform/typed_ahead.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace portalix {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Linux lets only a privileged program put bytes into a terminal's input
// once dev.tty.legacy_tiocsti is off; older kernels have no such switch.
bool InjectionAllowed() {
    std::FILE* f = std::fopen("/proc/sys/dev/tty/legacy_tiocsti", "r");
    if (!f) return true;
    int c = std::fgetc(f);
    std::fclose(f);
    return c != '0' || geteuid() == 0;
}

}  // namespace

std::string EncodeTypedAhead(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes.substr(0, kTypedAheadLimit)) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

std::string DecodeTypedAhead(std::string_view hex) {
    if (hex.size() % 2 != 0 || hex.size() > 2 * kTypedAheadLimit) return "";
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return "";
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

std::string TakeTypedAhead() {
    const char* value = std::getenv(kTypedAheadVariable);
    if (!value) return "";
    std::string bytes = DecodeTypedAhead(value);
    unsetenv(kTypedAheadVariable);
    return bytes;
}

bool ReturnToTerminal(int fd, std::string_view bytes) {
    if (bytes.empty()) return true;
    if (!InjectionAllowed()) return false;
    // What waits in the terminal came after these bytes: it goes in again
    // behind them.
    std::string all(bytes);
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) all.append(buffer, got);
    for (char c : all) {
        if (ioctl(fd, TIOCSTI, &c) != 0) return false;
    }
    return true;
}

}  // namespace portalix
