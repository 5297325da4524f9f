#include "balornix/balornix_args.h"

#include <algorithm>
#include <array>

namespace portalix {

namespace {

using Action = BalornixCommand::Action;

const char* const kCommandUsage =
    "Usage: balornix mass [--json] [--ascii] FORMULA...\n"
    "       balornix balance [--json] [--ascii] EQUATION...\n"
    "       balornix react [--json] [--ascii] EQUATION AMOUNT... [--actual AMOUNT]\n"
    "                      [--economy PRODUCT] [--gas RTP|STP|T,P]\n"
    "       balornix SUBCOMMAND --help\n"
    "\n"
    "Molar masses and composition, balanced equations and reacting quantities.\n"
    "\n"
    "  --json    one JSON object a line instead of text for people\n"
    "  --ascii   plain formulas (H2O) even where the locale shows subscripts\n"
    "\n"
    "Exit status: 0 answered, 1 no answer exists, 2 bad input or arguments.\n";

const char* const kMassUsage =
    "Usage: balornix mass [--json] [--ascii] FORMULA...\n"
    "       balornix mass [--json] [--ascii] -      (one formula a line from standard input)\n"
    "\n"
    "Molar mass (g/mol), charge, Hill formula and composition by mass.\n"
    "One formula: its composition table; several: one line each.\n"
    "\n"
    "Formulas: element symbols with counts, case as written (Co cobalt, CO carbon\n"
    "monoxide); groups in (), [] or {} with counts; hydrates joined by . * or the\n"
    "middle dot, each part with a leading count (CuSO4.5H2O, 2CaSO4*H2O); a leading\n"
    "count multiplies the whole formula (2H2O); D and T are hydrogen's isotopes;\n"
    "e or e^- is the electron; a state (s), (l), (g) or (aq) may end a formula.\n"
    "\n"
    "Charges: SO4^2-, NH4^+, Fe^{3+} or Unicode superscripts.\n"
    "Without ^, a sign at the end is a charge only right after a symbol or a\n"
    "closing bracket (Na+, Cl-, OH-, [Fe(CN)6]-).  After a count it is an error,\n"
    "because NH4+ could be NH4 with 1+ or NH with 4+, and SO42- SO4 with 2- or\n"
    "SO42 with 1-: write NH4^+, SO4^2-, Fe^3+.  A charge read without ^ is shown\n"
    "as read (Na+ read as Na^+).\n"
    "\n"
    "Numbers: a molar mass is shown to the decimals of the least precise atomic\n"
    "weight in it (H2O 18.015, NaCl 58.44, CuSO4.5H2O 249.68), percentages to 2\n"
    "decimals; --json gives every number at full precision.  Elements with\n"
    "no standard atomic weight use the mass number of their longest-lived isotope\n"
    "and are marked * (in JSON: \"estimated\").\n"
    "\n"
    "Exit status: 0 every formula answered, 2 a formula was bad (each bad one is\n"
    "reported with its column on standard error; the others are still answered).\n";

const char* const kBalanceUsage =
    "Usage: balornix balance [--json] [--ascii] EQUATION...\n"
    "       balornix balance [--json] [--ascii] -      (one equation a line from standard input)\n"
    "\n"
    "Balances an equation with the smallest whole coefficients, atoms and charge\n"
    "both conserved; given coefficients are checked first.  Sides are separated by\n"
    "->, =, <=> or the arrows, species by +; quote each equation (an equation given\n"
    "as several words, such as  balance H2 + O2 = H2O, is read as one).\n"
    "\n"
    "  balornix balance 'Fe^2+ + MnO4^- + H^+ -> Fe^3+ + Mn^2+ + H2O'\n"
    "  balornix balance 'Zn^2+ + e^- -> Zn'\n"
    "\n"
    "Exit status: 0 balanced, 1 no balance exists or it is not unique (one basis\n"
    "of the balances is shown), 2 bad input.\n";

const char* const kReactUsage =
    "Usage: balornix react [--json] [--ascii] EQUATION AMOUNT... [--actual AMOUNT]\n"
    "                      [--economy PRODUCT] [--gas RTP|STP|T,P]\n"
    "\n"
    "Reacting quantities: the limiting reactant, the amount of every species that\n"
    "reacts or forms and what is left of reactants in excess.  An equation without\n"
    "coefficients is balanced first; given coefficients must balance.\n"
    "\n"
    "AMOUNT is SPECIES=QUANTITY, the species as written in the equation:\n"
    "  H2=4.0g  Fe=2.5kg  Mg=120mg           a mass\n"
    "  O2=2mol  HCl=15mmol                   an amount\n"
    "  NaOH=25.0cm3@0.100M  HCl=0.5L@2mol/dm3   a solution volume and concentration\n"
    "  CO2=1.2dm3@RTP  H2=500cm3@STP         a gas volume (RTP 24.0 dm3/mol,\n"
    "  N2=2.0L@25C,100kPa                    STP 22.4 dm3/mol at 0 C and 1 atm,\n"
    "                                        or pV = nRT)\n"
    "  HCl=@0.125M                           the volume of this solution that reacts\n"
    "Reactants without an amount are in excess; an amount of a product alone\n"
    "works back to the reactants needed.\n"
    "\n"
    "  --actual AMOUNT    an amount of a product obtained: the percentage yield\n"
    "  --economy PRODUCT  the atom economy for that product\n"
    "  --gas RTP|STP|T,P  volumes of the gases, (g) in the equation, at RTP, STP\n"
    "                     or a temperature and pressure (25C,100kPa  298K,1atm)\n"
    "\n"
    "Numbers are shown to the fewest significant figures among the amounts given,\n"
    "and at least 3 (4.0g: 3, 25.00cm3@0.1000M: 4); --json gives full precision.\n"
    "\n"
    "Exit status: 0 answered, 1 no answer exists (the equation has no unique\n"
    "balance, or no amount is given), 2 bad input.\n";

struct Failure {
    std::string message;
};

bool IsWordOfEquation(const std::string& text) {
    static const std::array<const char*, 7> kJoins = {"+",      "=",      "->", "<=>",
                                                      "\u2192", "\u21cc", "<->"};
    return std::any_of(kJoins.begin(), kJoins.end(), [&](const char* j) { return text == j; });
}

Action SubcommandOf(const std::string& word) {
    if (word == "mass") return Action::Mass;
    if (word == "balance") return Action::Balance;
    if (word == "react") return Action::React;
    return Action::Error;
}

// Options take their value as the next argument or after `=`.
void Walk(const std::vector<std::string>& args, BalornixCommand& c) {
    bool optionsEnd = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || arg.size() < 2 || arg[0] != '-' || arg[1] != '-') {
            if (!optionsEnd && arg.size() > 1 && arg[0] == '-' && arg != "-")
                throw Failure{"unknown option " + arg};
            c.texts.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (name == "--json" || name == "--ascii") {
            if (equals != std::string::npos) throw Failure{name + " takes no value"};
            (name == "--json" ? c.json : c.ascii) = true;
            continue;
        }
        std::optional<std::string>* target = nullptr;
        if (c.action == Action::React) {
            if (name == "--actual") target = &c.actual;
            if (name == "--economy") target = &c.economy;
            if (name == "--gas") target = &c.gas;
        }
        if (!target) throw Failure{"unknown option " + name};
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else {
            if (i + 1 >= args.size()) throw Failure{name + " needs a value"};
            value = args[++i];
        }
        if (value.empty()) throw Failure{name + " needs a value"};
        if (*target) throw Failure{name + " is given twice"};
        *target = value;
    }
}

void CheckTexts(BalornixCommand& c) {
    const bool dash = std::find(c.texts.begin(), c.texts.end(), "-") != c.texts.end();
    if (c.action == Action::React) {
        if (c.texts.empty()) throw Failure{"react needs an equation"};
        if (dash) throw Failure{"react reads no standard input: give the equation and amounts"};
        return;
    }
    const char* what = c.action == Action::Mass ? "formula" : "equation";
    if (c.texts.empty()) throw Failure{std::string("no ") + what + " given (or - to read them)"};
    if (dash) {
        if (c.texts.size() > 1)
            throw Failure{std::string("- reads every ") + what +
                          " from standard input: give nothing else"};
        c.fromStdin = true;
        c.texts.clear();
        return;
    }
    // `balance H2 + O2 = H2O` unquoted: a lone + or arrow is no equation,
    // so the words are one equation.
    if (c.action == Action::Balance &&
        std::any_of(c.texts.begin(), c.texts.end(), IsWordOfEquation)) {
        std::string joined;
        for (const std::string& word : c.texts) joined += (joined.empty() ? "" : " ") + word;
        c.texts = {joined};
    }
}

}  // namespace

BalornixCommand ParseBalornixArgs(const std::vector<std::string>& args) {
    BalornixCommand c;
    if (args.empty()) {
        c.action = Action::Calculator;
        return c;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        c.action = Action::Help;
        c.helpFor = args.size() > 1 ? SubcommandOf(args[1]) : Action::Calculator;
        if (c.helpFor == Action::Error) c.helpFor = Action::Calculator;
        return c;
    }
    c.action = SubcommandOf(args[0]);
    if (c.action == Action::Error) {
        c.error = args[0][0] == '-' ? "unknown option " + args[0]
                                    : "unknown subcommand '" + args[0] + "'";
        return c;
    }
    for (size_t i = 1; i < args.size() && args[i] != "--"; ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            BalornixCommand help;
            help.action = Action::Help;
            help.helpFor = c.action;
            return help;
        }
    }
    try {
        Walk(args, c);
        CheckTexts(c);
    } catch (const Failure& f) {
        BalornixCommand bad;
        bad.action = Action::Error;
        bad.helpFor = c.action;
        bad.error = f.message;
        return bad;
    }
    return c;
}

const char* BalornixSubcommandName(BalornixCommand::Action action) {
    switch (action) {
        case Action::Mass:
            return "mass ";
        case Action::Balance:
            return "balance ";
        case Action::React:
            return "react ";
        default:
            return "";
    }
}

const char* BalornixUsage(BalornixCommand::Action action) {
    switch (action) {
        case Action::Mass:
            return kMassUsage;
        case Action::Balance:
            return kBalanceUsage;
        case Action::React:
            return kReactUsage;
        default:
            return kCommandUsage;
    }
}

}  // namespace portalix
