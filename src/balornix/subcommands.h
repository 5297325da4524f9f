// balornix's subcommands, one entry each: its name, usage, options and how
// its words are read, and the function that answers it.  A new subcommand
// is one entry in the table (subcommands.cpp) and one command file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"
#include "command_line/option_walker.h"

namespace portalix {

// An option of one subcommand, beside --json and --ascii which all take.
struct SubcommandOption {
    const char* name;  // "--gas"
    Option::Takes takes = Option::Takes::Value;
};

// How a subcommand reads the words that are not options.
struct SubcommandTexts {
    enum class From {
        WordsOrLines,  // the words, or with "-" alone one a line from standard input
        Words,         // the words, at least one
    };
    From from = From::WordsOrLines;
    // WordsOrLines: what one is, "formula" ("no formula given").
    // Words: what must come first, "an equation" ("react needs an equation").
    const char* what;
    // Words: what to give instead of "-" ("the equation and amounts").
    const char* instead = "";
    // The words of an unquoted equation (H2 + O2 = H2O) are one equation.
    bool equationWords = false;
};

using RunSubcommand = int (*)(const BalornixCommand& command, std::FILE* in, OutputBuffer& out,
                              std::FILE* err);

// Whether a subcommand's answer follows --table.
enum class TableUse : uint8_t {
    Weighs,        // its molar masses are summed from the table chosen
    StandardOnly,  // its molar masses come from the standard table: school is refused
    NoMasses,      // no molar mass enters, so the table changes nothing
};

struct BalornixSubcommand {
    const char* name;   // "mass"
    const char* usage;  // its --help
    std::vector<SubcommandOption> options;
    SubcommandTexts texts;
    RunSubcommand run;
    TableUse table = TableUse::StandardOnly;
};

const std::vector<BalornixSubcommand>& BalornixSubcommands();

}  // namespace portalix
