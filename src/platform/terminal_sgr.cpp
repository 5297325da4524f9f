#include "platform/terminal_sgr.h"

#include <vector>

namespace portalix {
namespace {

// PC colour numbers 0-7 (black, blue, green, cyan, red, magenta, brown,
// light grey) as ANSI colour numbers, which put red before blue.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr uint32_t kPcPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The PC colours as the nearest fixed entries of the 256-colour palette:
// the 6x6x6 cube (16-231) and the grey ramp (232-255).  The first sixteen
// entries are left out: themes change them.
constexpr int kPaletteOfPc[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                                  240, 63, 83, 87, 203, 207, 227, 231};

std::string Rgb(int selector, uint32_t colour) {
    return std::to_string(selector) + ";2;" + std::to_string(colour >> 16) + ";" +
           std::to_string((colour >> 8) & 0xFF) + ";" + std::to_string(colour & 0xFF);
}

// How an attribute is shown, part by part; each part is the parameter that
// sets it, and the one that clears it where a reset would.
struct Look {
    std::string foreground, background;  // colour depths only
    bool bold = false, underline = false, reverse = false, blink = false;
};

Look LookOf(uint8_t attribute, ColourDepth depth) {
    const int fg = attribute & 0x0F;
    const int bg = (attribute >> 4) & 0x07;
    Look look;
    look.blink = attribute & 0x80;
    switch (depth) {
        case ColourDepth::TrueColour:
            look.foreground = Rgb(38, kPcPalette[fg]);
            look.background = Rgb(48, kPcPalette[bg]);
            break;
        case ColourDepth::Palette256:
            look.foreground = "38;5;" + std::to_string(kPaletteOfPc[fg]);
            look.background = "48;5;" + std::to_string(kPaletteOfPc[bg]);
            break;
        case ColourDepth::Ansi16:
            look.foreground = std::to_string((fg & 8 ? 90 : 30) + kAnsiOfPc[fg & 7]);
            look.background = std::to_string(40 + kAnsiOfPc[bg]);
            break;
        case ColourDepth::None:
            look.reverse = MonoReverse(attribute);
            look.bold = fg & 8;
            look.underline = !look.reverse && (fg & 7) == 1;
            break;
    }
    return look;
}

std::string Sequence(const std::vector<std::string>& parameters) {
    std::string s = "\x1b[";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) s += ';';
        s += parameters[i];
    }
    return s + "m";
}

std::vector<std::string> WholeParameters(const Look& look) {
    std::vector<std::string> p{"0"};
    if (look.bold) p.push_back("1");
    if (look.underline) p.push_back("4");
    if (look.reverse) p.push_back("7");
    if (!look.foreground.empty()) p.push_back(look.foreground);
    if (!look.background.empty()) p.push_back(look.background);
    if (look.blink) p.push_back("5");
    return p;
}

// Perceived brightness of a PC colour, in thousandths of the full range.
int Brightness(int colour) {
    const uint32_t c = kPcPalette[colour];
    return static_cast<int>((299 * (c >> 16) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF)) / 255);
}

}  // namespace

bool MonoReverse(uint8_t attribute) {
    return Brightness((attribute >> 4) & 0x07) > Brightness(attribute & 0x0F);
}

std::string AttributeSgr(uint8_t attribute, ColourDepth depth) {
    return Sequence(WholeParameters(LookOf(attribute, depth)));
}

std::string AttributeChange(int from, uint8_t to, ColourDepth depth) {
    if (from == to) return "";
    std::string whole = AttributeSgr(to, depth);
    if (from < 0) return whole;
    const Look a = LookOf(static_cast<uint8_t>(from), depth), b = LookOf(to, depth);
    std::vector<std::string> p;
    auto flag = [&](bool was, bool is, const char* on, const char* off) {
        if (was != is) p.push_back(is ? on : off);
    };
    flag(a.bold, b.bold, "1", "22");
    flag(a.underline, b.underline, "4", "24");
    flag(a.reverse, b.reverse, "7", "27");
    if (a.foreground != b.foreground) p.push_back(b.foreground);
    if (a.background != b.background) p.push_back(b.background);
    flag(a.blink, b.blink, "5", "25");
    if (p.empty()) return "";  // attributes that look the same
    std::string change = Sequence(p);
    return change.size() < whole.size() ? change : whole;
}

}  // namespace portalix
