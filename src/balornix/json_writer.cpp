#include "balornix/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "chem/number_format.h"
#include "unicode/utf8.h"

namespace portalix {

namespace {

// The JSON string of `text` after its opening quote, escaped as it needs,
// with its closing quote; its first `at` bytes are known to be plain.
void AppendEscapedRest(std::string& out, std::string_view text, size_t at) {
    static const char kHex[] = "0123456789abcdef";
    size_t plain = 0;  // start of the run of bytes copied as they are
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (IsPlainJsonByte(text[at])) {
            ++at;
            continue;
        }
        if (c >= 0x80) {
            const Utf8Char read = DecodeUtf8Sequence(text, at);
            // C1 controls are commands to some terminals: escaped as C0 are.
            if (read.wellFormed && !IsControlCharacter(read.code)) {
                at += read.length;
                continue;
            }
        }
        out.append(text.data() + plain, at - plain);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (c < 0x80) {  // C0 and DEL
                    out.append("\\u00").push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0xF]);
                } else if (const Utf8Char read = DecodeUtf8Sequence(text, at); read.wellFormed) {
                    out.append("\\u00").push_back(kHex[read.code >> 4]);  // C1
                    out.push_back(kHex[read.code & 0xF]);
                    at += read.length - 1;
                } else {
                    out.append("\xEF\xBF\xBD");  // not UTF-8: U+FFFD
                }
        }
        plain = ++at;
    }
    out.append(text.data() + plain, text.size() - plain);
    out.push_back('"');
}

// Writing numbers into a character array.
struct Text {
    char* at;
    void put(char c) { *at++ = c; }
    void put(const char* from, size_t size) {
        std::memcpy(at, from, size);
        at += size;
    }
    void zeros(int count) {
        for (int i = 0; i < count; ++i) put('0');
    }
};

// The shortest digits laid out as the JSON libraries write them: with the
// decimal point where it falls from 1e-4 to 1e15 ("18.0" for a whole
// number), with an exponent beyond.
size_t LaidOut(char* into, double number) {
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific).ptr;
    Text out{into};
    const char* at = buffer;
    if (*at == '-') out.put(*at++);
    const char* e = static_cast<const char*>(std::memchr(at, 'e', end - at));
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), end, exponent);
    char digits[24] = {};
    int k = 0;
    for (const char* d = at; d < e; ++d)
        if (*d != '.') digits[k++] = *d;
    const int n = exponent + 1;  // digits before the decimal point
    constexpr int kMostWhole = 15, kLeastFraction = -4;
    if (k <= n && n <= kMostWhole) {
        out.put(digits, k);
        out.zeros(n - k);
        out.put(".0", 2);
    } else if (0 < n && n <= kMostWhole) {
        out.put(digits, n);
        out.put('.');
        out.put(digits + n, k - n);
    } else if (kLeastFraction < n && n <= 0) {
        out.put("0.", 2);
        out.zeros(-n);
        out.put(digits, k);
    } else {
        out.put(digits[0]);
        if (k > 1) {
            out.put('.');
            out.put(digits + 1, k - 1);
        }
        const int shown = n - 1;
        out.put(shown < 0 ? "e-" : "e+", 2);
        const int magnitude = shown < 0 ? -shown : shown;
        if (magnitude < 10) out.put('0');
        out.at = std::to_chars(out.at, out.at + 8, magnitude).ptr;
    }
    return out.at - into;
}

}  // namespace

size_t JsonNumberText(char* text, double number) {
    if (!std::isfinite(number)) {
        std::memcpy(text, "null", 4);
        return 4;
    }
    if (number == 0) {
        const std::string_view zero = std::signbit(number) ? "-0.0" : "0.0";
        std::memcpy(text, zero.data(), zero.size());
        return zero.size();
    }
    // Where the layout has no exponent the shortest digits in fixed notation
    // are the text, found in one pass: std::to_chars finds them sooner than
    // when it must also weigh the exponent form.  A whole number gains its
    // ".0".
    const double magnitude = std::fabs(number);
    if (magnitude >= 1e-4 && magnitude < 1e15) {
        size_t size = std::to_chars(text, text + 32, number, std::chars_format::fixed).ptr - text;
        if (std::trunc(number) == number) {
            std::memcpy(text + size, ".0", 2);
            size += 2;
        }
        return size;
    }
    return LaidOut(text, number);
}

JsonWriter& JsonWriter::escaped(std::string_view text, size_t at) {
    std::string escaped(1, '"');
    AppendEscapedRest(escaped, text, at);
    put(escaped);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    beforeValue();
    used_ += JsonNumberText(room(32), number);
    return *this;
}

void JsonWriter::putDecimals(char* text, size_t size, int places) {
    if (places > 0) {
        // The point stands `places` digits from the end: at least one is kept.
        const size_t last = size - static_cast<size_t>(places);
        while (size > last + 1 && text[size - 1] == '0') --size;
    } else {
        std::memcpy(text + size, ".0", 2);
        size += 2;
    }
    used_ += size;
}

JsonWriter& JsonWriter::decimals(double number, int places) {
    if (!std::isfinite(number)) return null();
    beforeValue();
    char* text = room(chem::kFixedTextSize);
    putDecimals(text, chem::WriteFixed(text, number, places), places);
    return *this;
}

JsonWriter& JsonWriter::scaled(unsigned long long units, int places) {
    beforeValue();
    char* text = room(chem::kScaledTextSize);
    putDecimals(text, chem::WriteScaled(text, units, places), places);
    return *this;
}

JsonWriter& JsonWriter::value(long long number) {
    beforeValue();
    char* text = room(24);
    used_ += std::to_chars(text, text + 24, number).ptr - text;
    return *this;
}

JsonWriter& JsonWriter::value(unsigned long long number) {
    beforeValue();
    char* text = room(24);
    used_ += std::to_chars(text, text + 24, number).ptr - text;
    return *this;
}

JsonWriter& JsonWriter::integer(std::string_view digits) {
    const size_t first = !digits.empty() && digits[0] == '-' ? 1 : 0;
    const bool whole = digits.size() > first &&
                       digits.find_first_not_of("0123456789", first) == std::string_view::npos &&
                       (digits[first] != '0' || digits.size() == first + 1);
    if (!whole) return value(digits);
    return raw(digits);
}

}  // namespace portalix
