/*
 * Turns the words of a balornix command line into a BalornixCommand without running anything.
 * ParseBalornixArgs first moves a leading --table behind the subcommand, then settles help,
 * version and an unknown subcommand, and after that walks the options and checks the remaining
 * words. OptionsOf builds the option table with pointers and references into the command being
 * filled, so that command has to stay in place until the walk is over. Problems found during the
 * walk or the checks travel as a thrown Failure and come back as an Action::Error command, so
 * callers look at `action` and catch nothing for them.
 */
#include "balornix/balornix_args.h"

#include <algorithm>
#include <array>
#include <span>

#include "balornix/subcommands.h"
#include "command_line/option_walker.h"
#include "command_line/release_note.h"
#include "command_line/shown_input.h"

namespace portalix {

// Shown when no subcommand is named: BalornixUsage falls back to it for a null subcommand.
const char* const kBalornixUsage =
    "Usage: balornix mass [--json] [--ascii] [--steps] [--part PART] FORMULA...\n"
    "       balornix balance [--json] [--ascii] [--steps] EQUATION...\n"
    "       balornix react [--json] [--ascii] [--steps] EQUATION AMOUNT... [--actual AMOUNT]\n"
    "                      [--economy PRODUCT] [--gas RTP|STP|T,P]\n"
    "       balornix titrate [OPTIONS] EQUATION AMOUNT... [--sample SPECIES=MASS]\n"
    "       balornix titrate --back [OPTIONS] EQUATION ... --sample SPECIES=MASS\n"
    "       balornix empirical [OPTIONS] [--molar-mass M] ELEMENT=AMOUNT...\n"
    "       balornix empirical [OPTIONS] [--molar-mass M] --burnt MASS CO2=MASS H2O=MASS\n"
    "       balornix solution [OPTIONS] SOLUTE=AMOUNT VOLUME\n"
    "       balornix dilute [OPTIONS] VOLUME@CONC CONC\n"
    "       balornix gas [OPTIONS] [--at RTP|STP|T,P] [GAS=]QUANTITY\n"
    "       balornix oxidation [OPTIONS] FORMULA|EQUATION\n"
    "       balornix heat [OPTIONS] [--c C] [--moles N | --of SUBSTANCE=MASS] MASS CHANGE\n"
    "       balornix ph [OPTIONS] [--ka KA | --pka PKA] SOLUTE=CONC...\n"
    "       balornix cell [OPTIONS] [--e0 COUPLE=VOLTS] HALF-CELL HALF-CELL\n"
    "       balornix electrolysis [OPTIONS] ION QUANTITY QUANTITY\n"
    "       balornix enthalpy [OPTIONS] [--dfh SPECIES=VALUE,...] EQUATION\n"
    "       balornix equilibrium [OPTIONS] [--at-equilibrium SPECIES=AMOUNT [--volume V]]\n"
    "                                   EQUATION AMOUNT...\n"
    "       balornix SUBCOMMAND --help\n"
    "       balornix --help | --version\n"
    "\n"
    "Molar masses and composition, balanced equations, reacting quantities,\n"
    "empirical formulas, solutions, gas volumes, oxidation states, titrations,\n"
    "heat, pH, cells and electrolysis.\n"
    "\n"
    "  --json    one JSON object a line instead of text for people\n"
    "  --ascii   plain formulas (H2O) even where the locale shows subscripts\n"
    "  --steps   the working, step by step, as a teacher writes it\n"
    "  --table standard|school\n"
    "            the atomic weights: standard (CIAAW 2021, the default) or the\n"
    "            school table to one decimal (H 1.0, O 16.0, Cl 35.5, Cu 63.5);\n"
    "            before or after the subcommand\n"
    "\n"
    "Exit status: 0 answered, 1 no answer exists, 2 bad input or arguments,\n"
    "3 the answer could not be written (a full disk, a closed output).\n";

// The pieces are joined by the compiler, so PORTALIX_VERSION and PORTALIX_RELEASE_NOTE must both
// be string literals.
const char* const kBalornixVersion =
    "balornix (PORTALIX) " PORTALIX_VERSION "\n" PORTALIX_RELEASE_NOTE;

namespace {

using Action = BalornixCommand::Action;

// Thrown by the helpers below and caught in ParseBalornixArgs, where the message becomes the
// command's `error`.
struct Failure {
    std::string message;
};

// True when the whole word is a plus, an equals sign or an arrow. `H2+O2=H2O` as one word does not
// match, so an equation that was quoted or written without blanks is left as it is.
bool IsWordOfEquation(const std::string& text) {
    static const std::array<const char*, 7> kJoins = {"+",      "=",      "->", "<=>",
                                                      "\u2192", "\u21cc", "<->"};
    return std::any_of(kJoins.begin(), kJoins.end(), [&](const char* j) { return text == j; });
}

const BalornixSubcommand* SubcommandOf(const std::string& word) {
    // Iterates by reference because the address of the entry is handed out and kept in
    // BalornixCommand::subcommand. The name must match exactly; an abbreviation gives null.
    for (const BalornixSubcommand& s : BalornixSubcommands())
        if (word == s.name) return &s;
    return nullptr;
}

// The options every subcommand takes, then its own.
// --table's word, or a failure naming the words it takes.
chem::WeightTable TableNamed(const std::string& word) {
    if (const auto table = chem::TableOfWord(word)) return *table;
    throw Failure{"--table takes standard or school, not '" + ShownInput(word) + "'"};
}

// The result points into `c`: walking it writes the flags, the weight table and the values there.
// `c` must therefore outlive the table and must not be moved or copied from until the walk has
// finished.
OptionTable OptionsOf(const BalornixSubcommand& s, BalornixCommand& c) {
    OptionTable table = {{"--json", &c.json},
                         {"--ascii", &c.ascii},
                         {"--table", Option::Takes::Value,
                          [&c](auto&, const std::string& word) { c.table = TableNamed(word); }}};
    for (const SubcommandOption& o : s.options) {
        // operator[] creates the entry as nullopt, which is how an option that was not given is
        // stored. A std::map never moves its elements on insertion, so this reference stays good
        // while later options are added; a container that relocates its elements would break it.
        std::optional<std::string>& value = c.values[o.name];
        if (o.takes == Option::Takes::Value)
            table.emplace_back(o.name, &value);
        else
            table.emplace_back(o.name, Option::Takes::Nothing,
                               [&value](auto&, auto&) { value = ""; });
    }
    return table;
}

// Checks the words left over once the options are taken out, and may rewrite them. On return
// either `texts` is not empty or `fromStdin` is set; otherwise a Failure has been thrown.
void CheckTexts(const BalornixSubcommand& s, BalornixCommand& c) {
    const bool dash = std::find(c.texts.begin(), c.texts.end(), "-") != c.texts.end();
    const std::string name = s.name;
    // These subcommands take their words from the command line alone, so a lone - is refused and
    // the words are not joined below.
    if (s.texts.from == SubcommandTexts::From::Words) {
        if (c.texts.empty()) throw Failure{name + " needs " + s.texts.what};
        if (dash) throw Failure{name + " reads no standard input: give " + s.texts.instead};
        return;
    }
    const std::string what = s.texts.what;
    if (c.texts.empty()) throw Failure{"no " + what + " given (or - to read them)"};
    if (dash) {
        // Mixing - with other texts would leave the order of the answers unclear, so - must stand
        // alone. It is then cleared, leaving `fromStdin` as the sole sign of it.
        if (c.texts.size() > 1)
            throw Failure{"- reads every " + what + " from standard input: give nothing else"};
        c.fromStdin = true;
        c.texts.clear();
        return;
    }
    // `balance H2 + O2 = H2O` unquoted: a lone + or arrow is no equation,
    // so the words are one equation.
    if (s.texts.equationWords && std::any_of(c.texts.begin(), c.texts.end(), IsWordOfEquation)) {
        std::string joined;
        // The words H2, +, O2, =, H2O become the single text "H2 + O2 = H2O". One lone join is
        // enough to merge the whole list, so several equations must each be quoted to stay apart.
        for (const std::string& word : c.texts) joined += (joined.empty() ? "" : " ") + word;
        c.texts = {joined};
    }
}

BalornixCommand Asked(Action action, const BalornixSubcommand* subcommand) {
    BalornixCommand c;
    c.action = action;
    c.subcommand = subcommand;
    return c;
}

}  // namespace

// Gives nullopt both for a name the subcommand does not have and for an option that was not given.
// A flag that was given yields an engaged "", so test has_value() and not whether the text is
// empty.
std::optional<std::string> BalornixCommand::value(std::string_view name) const {
    const auto found = values.find(std::string(name));
    return found == values.end() ? std::nullopt : found->second;
}

BalornixCommand ParseBalornixArgs(const std::vector<std::string>& given) {
    // --table before the subcommand counts as after it.
    std::vector<std::string> args = given;
    std::vector<std::string> leading;
    // Takes off leading --table options in either spelling. The two-word form removes its value as
    // well; min keeps a final --table with no value from running past the end.
    while (!args.empty() && (args[0] == "--table" || args[0].rfind("--table=", 0) == 0)) {
        const size_t take = args[0] == "--table" ? std::min<size_t>(2, args.size()) : 1;
        leading.insert(leading.end(), args.begin(), args.begin() + static_cast<long>(take));
        args.erase(args.begin(), args.begin() + static_cast<long>(take));
    }
    // `--table school mass H2O` becomes `mass --table school H2O`, so the ordinary option walk
    // reads it and reports a bad value.
    if (!leading.empty() && !args.empty())
        args.insert(args.begin() + 1, leading.begin(), leading.end());
    if (!leading.empty() && args.empty()) {
        BalornixCommand bad = Asked(Action::Error, nullptr);
        bad.error = "--table goes with a subcommand: balornix --table school mass H2O";
        return bad;
    }
    if (args.empty()) return Asked(Action::Calculator, nullptr);
    // `help balance` gives the usage of balance; a word that names no subcommand gives null and so
    // the general usage.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help")
        return Asked(Action::Help, args.size() > 1 ? SubcommandOf(args[1]) : nullptr);
    if (args[0] == "--version") return Asked(Action::Version, nullptr);
    const BalornixSubcommand* subcommand = SubcommandOf(args[0]);
    if (!subcommand) {
        BalornixCommand bad = Asked(Action::Error, nullptr);
        bad.error = args[0][0] == '-' ? "unknown option " + ShownInput(args[0])
                                      : "unknown subcommand '" + ShownInput(args[0]) + "'";
        return bad;
    }
    // A view into `args`, which must not change from here on.
    const std::span<const std::string> words(args.begin() + 1, args.end());
    // Looked for before the options are walked, so a request for help is answered even when other
    // words on the line are wrong.
    if (const auto asked = FirstAsked(words))
        return Asked(*asked == "--version" ? Action::Version : Action::Help, subcommand);
    BalornixCommand c = Asked(Action::Run, subcommand);
    try {
        // TableNamed may throw from inside this call, which is why the walk stands within the try.
        WalkedWords walked = WalkOptions(words, OptionsOf(*subcommand, c), DashWords::AreOptions);
        if (walked.error) throw Failure{OptionErrorMessage(*walked.error)};
        c.texts = std::move(walked.texts);
        CheckTexts(*subcommand, c);
        // Checked after the walk, when the final choice of table is known whichever side of the
        // subcommand it was given on.
        if (c.table == chem::WeightTable::School && subcommand->table == TableUse::StandardOnly)
            throw Failure{std::string("--table school is not yet used by ") + subcommand->name +
                          ": its masses come from the standard table"};
    } catch (const Failure& f) {
        // A fresh command, so nothing half read from `c` reaches the caller; the subcommand is
        // kept so that its own usage can be shown.
        BalornixCommand bad = Asked(Action::Error, subcommand);
        bad.error = f.message;
        return bad;
    }
    return c;
}

// Built from the same table the parser walks, so the names cannot drift from what is accepted:
// --json, --ascii and --table first, then the subcommand's own. `scratch` exists to give the table
// something to point at.
std::vector<std::string> BalornixOptionNames(const BalornixSubcommand& subcommand) {
    BalornixCommand scratch;
    std::vector<std::string> names;
    for (const Option& option : OptionsOf(subcommand, scratch)) names.push_back(option.name);
    return names;
}

std::string BalornixSubcommandName(const BalornixSubcommand* subcommand) {
    return subcommand ? std::string(subcommand->name) + " " : "";
}

const char* BalornixUsage(const BalornixSubcommand* subcommand) {
    return subcommand ? subcommand->usage : kBalornixUsage;
}

}  // namespace portalix
