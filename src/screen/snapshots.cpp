#include "screen/snapshots.h"

#include <algorithm>
#include <cctype>

#include "screen/file_channel.h"
#include "text/page_segment.h"
#include "text/text_screen.h"

namespace portalix {

namespace {

constexpr int kHeaderBytes = 7;
constexpr int kImageBytes = kHeaderBytes + pc::kPageBytes;
constexpr uint8_t kMemoryImageKind = 0xFD;
// A cursor line is ten bytes or so; nothing past this is looked at, so a
// huge file cannot hold the closing up.
constexpr std::size_t kCursorTextLimit = 4096;

// True when the file opens: present, whatever it holds.  A failure of the
// test itself counts as a missing file.
bool FilePresent(Machine& m, const std::string& name) {
    int channel = 0;
    try {
        channel = m.files().open(name, OpenMode::Input);
    } catch (const PlatformError&) {
        return false;
    }
    try {
        m.files().close(channel);
    } catch (const PlatformError&) {
        // It opened, so it is there.
    }
    return true;
}

void AppendWord(std::string& bytes, uint16_t word) {
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
}

// A number as the file writer prints it: sign place, digits, one blank.
std::string PrintedNumber(int n) {
    return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -static_cast<long>(n) : n) + " ";
}

int16_t Clamp(long value, long high) {
    return static_cast<int16_t>(std::clamp(value, 1L, high));
}

}  // namespace

uint16_t VideoSegment(Machine& m) {
    return SegmentByCrtPort(m);
}

void GetCursor(Machine& m, int16_t& row, int16_t& column) {
    row = static_cast<int16_t>(CursorRow(m));
    column = static_cast<int16_t>(CursorColumn(m));
}

void SetCursor(Machine& m, int16_t row, int16_t column) {
    MoveCursor(m, row, column);
}

void SaveScreen(Machine& m, const std::string& fileName) {
    uint16_t segment = VideoSegment(m);
    std::string bytes;
    bytes.reserve(kImageBytes);
    bytes += static_cast<char>(kMemoryImageKind);
    AppendWord(bytes, segment);
    AppendWord(bytes, 0x0000);
    AppendWord(bytes, pc::kPageBytes);
    for (int offset = 0; offset < pc::kPageBytes; ++offset)
        bytes += static_cast<char>(m.peek(segment, static_cast<uint16_t>(offset)));
    m.files().writeWhole(fileName, bytes);
}

namespace {

// True when it wrote the file, false when one was there.
bool SaveScreenIfMissing(Machine& m) {
    if (FilePresent(m, kScreenFile)) return false;
    SaveScreen(m, kScreenFile);
    return true;
}

}  // namespace

void SaveScreenOnce(Machine& m) {
    SaveScreenIfMissing(m);
}

void SaveSnapshotsOnce(Machine& m) {
    const bool wroteScreen = SaveScreenIfMissing(m);
    try {
        SaveCursorOnce(m);
    } catch (const PlatformError&) {
        // Half a pair would be kept by the next run as if it were a whole
        // one: the screen file this run wrote goes with the failure.
        if (wroteScreen) m.files().discard(kScreenFile);
        throw;
    }
}

std::string CursorLine(int row, int column) {
    return PrintedNumber(row) + "," + PrintedNumber(column) + "\r\n";
}

void SaveCursorOnce(Machine& m) {
    if (FilePresent(m, kCursorFile)) return;
    int16_t row = 1, column = 1;
    GetCursor(m, row, column);
    m.files().writeWhole(kCursorFile, CursorLine(row, column));
}

void LoadScreen(Machine& m, const std::string& fileName) {
    uint16_t segment = VideoSegment(m);
    MoveCursor(m, 1, 1, 0);
    FileChannel file(m.files(), fileName, OpenMode::Input);
    uint8_t header[kHeaderBytes] = {};
    std::size_t got = file.read(header, sizeof header);
    std::size_t length = got == sizeof header ? (header[5] | header[6] << 8) : 0;
    std::string data(std::min<std::size_t>(length, pc::kPageBytes), '\0');
    data.resize(file.read(data.data(), data.size()));
    file.close();
    for (std::size_t i = 0; i < data.size(); ++i)
        m.poke(segment, static_cast<uint16_t>(i), static_cast<uint8_t>(data[i]));
}

void LoadSavedScreen(Machine& m, SavedScreen& saved) {
    saved = SavedScreen{};
    // Opened for reading and writing, which creates an empty file when there
    // is none; the closing deletes it either way.
    FileChannel file(m.files(), kScreenFile, OpenMode::Binary);
    std::string image(kImageBytes, '\0');  // bytes past the end read as 0
    file.read(image.data(), image.size());
    file.close();
    for (int r = 1; r <= pc::kRows; ++r) {
        for (int c = 1; c <= pc::kColumns; ++c) {
            std::size_t at = kHeaderBytes + 2 * ((r - 1) * pc::kColumns + (c - 1));
            saved.ScreenChars[r] += image[at];
            saved.ScreenAttrs[r] += image[at + 1];
        }
    }
}

void ParseCursorText(std::string_view text, int16_t& row, int16_t& column) {
    // Large enough to clamp anything, small enough never to overflow.
    constexpr long kSaturated = 1'000'000;
    long numbers[2] = {1, 1};
    int found = 0;
    std::size_t i = 0;
    auto digit = [&](std::size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    while (found < 2 && i < text.size()) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        bool negative = i > 0 && text[i - 1] == '-';
        long value = 0;
        for (; digit(i); ++i) value = std::min(kSaturated, value * 10 + (text[i] - '0'));
        if (i + 1 < text.size() && text[i] == '.' && digit(i + 1)) {
            // A fraction rounds to the nearest whole number, a half to even.
            int first = text[++i] - '0';
            bool beyondHalf = false;
            for (++i; digit(i); ++i) beyondHalf = beyondHalf || text[i] != '0';
            if (first > 5 || (first == 5 && (beyondHalf || value % 2 == 1)))
                value = std::min(kSaturated, value + 1);
        }
        numbers[found++] = negative ? -value : value;
    }
    row = Clamp(numbers[0], pc::kRows);
    column = Clamp(numbers[1], pc::kColumns);
}

void ReadCursorFile(Machine& m, const std::string& fileName, int16_t& row, int16_t& column) {
    FileChannel file(m.files(), fileName, OpenMode::Input);
    std::string text(kCursorTextLimit, '\0');
    text.resize(file.read(text.data(), text.size()));
    file.close();
    ParseCursorText(text, row, column);
}

}  // namespace portalix
