// The command line of pxbox, the toolkit's boxes for shell scripts:
//   pxbox choice [options] LINE...   a two-choice prompt box
//   pxbox list [options] ITEM...     a pop-up list
// Reading it is a pure function, so a bad command line is reported before
// the terminal is touched.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace portalix {

// Texts are held as the screen shows them (code page 437).
struct ChoiceRequest {
    std::string title;
    std::string leftCaption = "Yes", leftKeys = "Yy";
    std::string rightCaption = "No", rightKeys = "Nn";
    int16_t scheme = 0;
    int16_t choice = 0;
    std::string placement = "0";
    std::vector<std::string> lines;
};

struct ListRequest {
    std::string title;
    int16_t pageSize = 0;  // 0: every item on one page
    int16_t selection = 1;
    int16_t foreground = 0, background = 3, titleForeground = 15, titleBackground = 3;
    bool shadow = false;
    std::string placement = "0";
    std::vector<std::string> items;
};

struct PxboxCommand {
    enum class Action { Help, Choice, List, Error };
    Action action = Action::Error;
    std::string error;  // what is wrong, for Action::Error
    ChoiceRequest choice;
    ListRequest list;
};

// `args` without the program name.
PxboxCommand ParsePxboxArgs(const std::vector<std::string>& args);

extern const char* const kPxboxUsage;

}  // namespace portalix
