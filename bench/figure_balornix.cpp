// balornix as a command: formulas a second through `mass -` beside
// python3-periodictable on the same input, start-up to the first answer,
// and peak memory for ten times the lines; and the engine's balancing of a
// nine-species equation, timed in this process.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_context.h"
#include "chem/balance.h"
#include "menu_run.h"
#include "piped_run.h"

namespace bench {

namespace {

// Everyday formulas, a few of them written the ways only our reader takes
// (hydrate dots, charges, square brackets), and a homologous series.
const char* const kFormulas[] = {
    "H2O",      "NaCl",          "C6H12O6",   "K4Fe(CN)6",   "Ca3(PO4)2",    "Mg(OH)2",
    "CH3COOH",  "Al2(SO4)3",     "(NH4)2SO4", "CuSO4.5H2O",  "Na2CO3.10H2O", "SO4^2-",
    "NH4^+",    "[Cu(NH3)4]SO4", "Fe2O3",     "KMnO4",       "C2H5OH",       "H2SO4",
    "Ca(NO3)2", "UO2(NO3)2",     "C8H10N4O2", "Pb(CH3COO)2", "K2Cr2O7",      "NaHCO3"};

std::string WriteFormulas(const BenchContext& ctx, long lines) {
    const std::string path = ctx.workDir + "/formulas-" + std::to_string(lines) + ".txt";
    std::ofstream out(path);
    const long kinds = sizeof kFormulas / sizeof kFormulas[0];
    for (long i = 0; i < lines; ++i) {
        if (i % 4 == 3)
            out << 'C' << 1 + i % 30 << 'H' << 2 * (1 + i % 30) + 2 << '\n';
        else
            out << kFormulas[(i * 7) % kinds] << '\n';
    }
    return path;
}

// The first `lines` lines of a file, for the slower reference.
std::string Head(const std::string& path, long lines) {
    const std::string head = path + ".head";
    std::ifstream in(path);
    std::ofstream out(head);
    std::string line;
    for (long i = 0; i < lines && std::getline(in, line); ++i) out << line << '\n';
    return head;
}

// The reference's own count and loop time, from its standard error.
Figure ReferenceRate(const std::string& errorPath) {
    std::ifstream in(errorPath);
    double lines = 0, seconds = 0;
    if (!(in >> lines >> seconds) || seconds <= 0) return Figure::None("n/a (run failed)");
    return Figure::Of(lines / seconds);
}

// Microseconds a balance of the equation takes: the median of rounds of
// many calls each, so that the clock's own cost does not count.
Figure BalanceMicroseconds(const std::string& text, int rounds) {
    const auto equation = portalix::chem::ParseEquation(text);
    if (!equation) return Figure::None("n/a (" + equation.error().message + ")");
    constexpr int kCalls = 200;
    std::vector<double> perCall;
    for (int r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCalls; ++i) {
            const auto result = portalix::chem::Balance(*equation);
            if (result.status != portalix::chem::BalanceStatus::Balanced)
                return Figure::None("n/a (not balanced)");
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        perCall.push_back(took.count() / kCalls);
    }
    return Figure::Of(Median(perCall));
}

// Equations from two species a side to the nine-species one, for the
// whole-process figure: read, balanced and written by `balornix balance -`.
const char* const kEquations[] = {
    "H2 + O2 -> H2O",
    "CH4 + O2 -> CO2 + H2O",
    "Fe2O3 + CO -> Fe + CO2",
    "C3H8 + O2 -> CO2 + H2O",
    "KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O",
    "Al + H2SO4 -> Al2(SO4)3 + H2",
    "Cu + HNO3 -> Cu(NO3)2 + NO + H2O",
    "K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O",
    "C6H12O6 + O2 -> CO2 + H2O",
    "NH3 + O2 -> NO + H2O"};

// Microseconds an equation takes through the whole program, start to end
// over `lines` of the mix: each run's, for their median, least and most.
Spread BalanceProcessMicroseconds(const BenchContext& ctx, long lines, int runs) {
    const std::string path = ctx.workDir + "/equations.txt";
    {
        std::ofstream out(path);
        const long kinds = sizeof kEquations / sizeof kEquations[0];
        for (long i = 0; i < lines; ++i) out << kEquations[i % kinds] << '\n';
    }
    std::vector<double> each;
    for (int i = 0; i < runs; ++i) {
        const PipedRun run =
            RunToFile({ctx.product("balornix"), "balance", "-"}, path, "/dev/null");
        if (run.ok) each.push_back(run.seconds * 1e6 / static_cast<double>(lines));
    }
    return SpreadOf(each);
}

}  // namespace

void AddBalance(const BenchContext& ctx, ReportTable& table) {
    const Figure nine = BalanceMicroseconds(
        "K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O",
        ctx.quick ? 5 : 25);
    const Figure water = BalanceMicroseconds("H2 + O2 -> H2O", ctx.quick ? 5 : 25);
    std::optional<bool> met;
    if (nine.value) met = *nine.value <= 50;
    table.add({"8  balance K4Fe(CN)6 + KMnO4 + H2SO4 (9 species), in process",
               Format(nine, "us", 2), "H2 + O2 -> H2O: " + Format(water, "us", 2),
               Ratio(nine, water), Verdict("<= 50 us", met)});
    if (!ProgramExists(ctx.product("balornix"))) return;
    // The whole program over a mix, beside the one equation in process.
    const long lines = ctx.quick ? 20000 : 100000;
    const Spread process = BalanceProcessMicroseconds(ctx, lines, ctx.quick ? 3 : 7);
    table.add({"8  balornix balance -: whole process, a mix of " + std::to_string(lines) +
                   " equations (2 to 9 species)",
               process.text("us", 2) + " an equation",
               "in process, 9 species: " + Format(nine, "us", 2), Ratio(process.median, nine), ""});
}

void AddBalornix(const BenchContext& ctx, ReportTable& table) {
    const std::string balornix = ctx.product("balornix");
    const std::string label = "8  balornix mass -: formulas a second";
    if (!ProgramExists(balornix)) {
        table.add({label, kNotBuilt, "-", "-", ">= 4e6 lines/s"});
        return;
    }
    const long many = ctx.quick ? 200000 : 1000000;
    const long referenceLines = ctx.quick ? 3000 : 20000;
    const std::string input = WriteFormulas(ctx, many);

    // Throughput: text and JSON in turn, round by round, so that a busy
    // spell of the machine falls on both alike; the median, with the least
    // and the most.
    std::vector<double> textRates, jsonRates;
    for (int i = 0; i < (ctx.quick ? 3 : 7); ++i) {
        for (bool asJson : {false, true}) {
            std::vector<std::string> argv = {balornix, "mass", "-"};
            if (asJson) argv.insert(argv.begin() + 2, "--json");
            const PipedRun run = RunToFile(argv, input, "/dev/null");
            if (run.ok)
                (asJson ? jsonRates : textRates).push_back(static_cast<double>(many) / run.seconds);
        }
    }
    const Spread text = SpreadOf(textRates), json = SpreadOf(jsonRates);
    Figure reference = Figure::None(kNotInstalled);
    const std::string script = ctx.tool("periodictable_mass.py");
    if (ProgramExists("/usr/bin/python3") && std::filesystem::exists(script)) {
        const std::string errors = ctx.workDir + "/periodictable.err";
        RunToFile({"/usr/bin/python3", script}, Head(input, referenceLines), "/dev/null", errors);
        reference = ReferenceRate(errors);
    }
    std::optional<bool> met, jsonMet;
    if (text.median.value)
        met = *text.median.value >= 4e6 &&
              (!reference.value || *text.median.value >= 100 * *reference.value);
    // JSON against text: the time a line takes, from the medians of this run.
    Figure jsonTime = Figure::None("n/a (run failed)");
    if (text.median.value && json.median.value)
        jsonTime = Figure::Of(*text.median.value / *json.median.value);
    if (jsonTime.value) jsonMet = *jsonTime.value <= 2;
    table.add({label + " (" + std::to_string(many) + " lines, text)", text.text("lines/s", 0),
               "python3-periodictable: " + Format(reference, "lines/s", 0),
               Ratio(text.median, reference),
               Verdict(">= 4e6 lines/s, >= 100x periodictable", met)});
    // Its ratio is the time a line takes beside text's.
    table.add({"", json.text("lines/s", 0) + " (--json)",
               "text: " + Format(text.median, "lines/s", 0), Format(jsonTime, "", 2),
               Verdict("--json <= 2x text's time a line", jsonMet)});

    // Start-up to the first answer, beside the run's one /bin/echo floor,
    // measured the same way.
    const Figure first = FirstOutputMs({balornix, "mass", "H2O"}, ctx.quick ? 9 : 31);
    std::optional<bool> quick;
    if (first.value) quick = *first.value <= 2;
    table.add({"8  balornix mass H2O: start to first output", Format(first, "ms", 2),
               "/bin/echo: " + Format(ctx.echoMs, "ms", 2), Ratio(first, ctx.echoMs),
               Verdict("<= 2 ms", quick)});

    // Memory: one run, its own peak after a tenth of the lines and after
    // them all.
    const auto peaks = PeakAtCheckpoints({balornix, "mass", "-"}, input, {many / 10, many});
    auto peak = [&](size_t i) {
        return peaks.size() > i && peaks[i] > 0 ? Figure::Of(static_cast<double>(peaks[i]) / 1024)
                                                : Figure::None("n/a (run failed)");
    };
    const Figure smallPeak = peak(0), largePeak = peak(1);
    std::optional<bool> flat;
    if (smallPeak.value && largePeak.value) flat = *largePeak.value <= *smallPeak.value * 1.1;
    table.add(
        {"8  balornix mass - own peak memory (VmHWM) after " + std::to_string(many) + " lines",
         Format(largePeak, "MB", 2),
         "after " + std::to_string(many / 10) + ": " + Format(smallPeak, "MB", 2),
         Ratio(largePeak, smallPeak), Verdict("flat (<= 1.1x)", flat)});
}

}  // namespace bench
