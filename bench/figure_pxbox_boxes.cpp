// pxbox's boxes beside whiptail's and dialog's, the same boxes in one run:
// a gauge fed 100 lines at once (launch to exit), a gauge fed slowly
// (wakeups a second between two values), the bytes of the first screen of
// a yes/no box, an input box and a check list, of a Tab in the yes/no box,
// of a typed character in the input and password boxes and of a Space in
// the check list.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "bench_context.h"
#include "menu_run.h"

namespace bench {

namespace {

// One program's command lines for the boxes compared. The four boxes are argument lists, but the
// gauge is shell text because its input has to be redirected from a FIFO.
struct Peer {
    std::string name;
    LaunchOptions yesNo, input, checklist, password;
    std::string gauge;  // the gauge's command line, its input redirected after it
    bool available = false;
};

// The gauge reads a FIFO the bench writes, so that the program measured
// is the one the terminal's session waits on (the shell execs it).
LaunchOptions GaugeFromFifo(const std::string& command, const std::string& fifo) {
    LaunchOptions o;
    // The shell opens the FIFO before the exec, and that open blocks until OpenWriter holds the
    // other end, so the gauge itself starts only then. Command and path go in unquoted: a blank in
    // either would split it into words.
    o.argv = {"/bin/sh", "-c", "exec " + command + " < " + fifo};
    return o;
}

// Opens the FIFO for writing once the program has opened it for reading.
int OpenWriter(const std::string& fifo, PtySession& s) {
    // With 0.01 s as the longest wait per try, 500 tries give up after about 5 s.
    for (int tries = 0; tries < 500; ++tries) {
        // Without O_NONBLOCK this open would hang for good if the program never came to read; with
        // it, a missing reader is reported at once as ENXIO.
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            // Clears O_NONBLOCK again, so that later writes wait for room in the pipe instead of
            // failing with EAGAIN.
            fcntl(fd, F_SETFL, 0);
            return fd;
        }
        // ENXIO means no reader yet and is worth another try; any other error is final.
        if (errno != ENXIO) return -1;
        s.waitQuiet(0.002, 0.01);
    }
    return -1;
}

bool WriteAll(int fd, const std::string& text) {
    return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// Launch to exit with 0..100 written at once as the program opens its input.
Figure GaugeFastMs(const BenchContext& ctx, const std::string& command, int runs) {
    std::vector<double> ms;
    std::string lines;
    for (int p = 0; p <= 100; ++p) lines += std::to_string(p) + "\n";
    for (int i = 0; i < runs; ++i) {
        // Each run has its own directory, because mkfifo fails on a name that already exists.
        const std::string fifo = FreshDirectory(ctx, "gauge-fast") + "/feed";
        mkfifo(fifo.c_str(), 0600);
        PtySession s(GaugeFromFifo(command, fifo));
        const int fd = s.started() ? OpenWriter(fifo, s) : -1;
        if (fd < 0 || !WriteAll(fd, lines)) return Figure::None("n/a (run failed)");
        // Closing the only writer gives the gauge end of file. This has to come before finish, or
        // a gauge that reads to the end would still be waiting for input.
        close(fd);
        s.finish(10);
        // A negative exit time is taken as no exit seen, and one such run voids the figure.
        if (s.exitTime() < 0) return Figure::None("n/a (run failed)");
        ms.push_back(s.exitTime() * 1000);
    }
    return Figure::Of(Median(ms));
}

// Wakeups a second after a value, while the next one is awaited.
Figure GaugeSlowWakeups(const BenchContext& ctx, const std::string& command, double seconds) {
    const std::string fifo = FreshDirectory(ctx, "gauge-slow") + "/feed";
    mkfifo(fifo.c_str(), 0600);
    PtySession s(GaugeFromFifo(command, fifo));
    const int fd = s.started() ? OpenWriter(fifo, s) : -1;
    if (fd < 0 || !WriteAll(fd, "10\n")) return Figure::None("n/a (run failed)");
    // Lets the drawing of the first value settle, so that start-up and drawing are left out of the
    // wakeups counted from here.
    s.waitQuiet(0.5, 3);
    const long before = s.wakeups();
    const double start = s.now();
    // The FIFO stays open and silent here, so the gauge is truly waiting for input. Output from
    // the gauge can stretch this wait, which is why the rate is divided by the time measured and
    // not by `seconds`.
    s.waitQuiet(seconds, seconds + 1);
    const long after = s.wakeups();
    const double took = s.now() - start;
    // Sent after the second count, so that handling the last value does not add wakeups.
    WriteAll(fd, "100\n");
    close(fd);
    s.finish(5);
    if (before < 0 || after < 0 || took <= 0) return Figure::None("n/a (run failed)");
    // For example, a count going from 40 to 50 over 5 s gives 2 a second.
    return Figure::Of(static_cast<double>(after - before) / took);
}

// Both figures start as failed, so KeyBytes can return early at any point and still report what is
// missing.
struct Screens {
    Figure first = Figure::None("n/a (run failed)"), key = Figure::None("n/a (run failed)");
};

// Bytes until the first screen is quiet, then the median bytes a key.
Screens KeyBytes(LaunchOptions o, const std::vector<std::string>& keys) {
    Screens r;
    PtySession s(o);
    // The first byte is awaited before the quiet spell; otherwise the silence before the program
    // draws could pass for a finished screen.
    if (!s.started() || !s.waitBytes(1, 5) || !s.waitQuiet(0.3, 5)) return r;
    // Counted from launch, so the sequences that set up the terminal are part of the first screen.
    r.first = Figure::Of(static_cast<double>(s.totalBytes()));
    std::vector<double> bytes;
    for (const auto& key : keys) {
        // Taken before the send, so the answer cannot fall ahead of the window. The window's far
        // end is open, and the quiet wait after each key keeps one answer out of the next key's
        // count.
        const double sent = s.now();
        s.send(key);
        s.waitQuiet(0.1, 2);
        // A key that draws nothing is kept as 0 bytes and takes part in the median.
        bytes.push_back(static_cast<double>(TrafficBetween(s.chunks(), sent, 1e9).bytes));
    }
    s.send("\x1b");
    s.finish(2);
    if (!bytes.empty()) r.key = Figure::Of(Median(bytes));
    return r;
}

// Adds one row per peer. The label and our figure stand in the first row only, and the verdict
// only in the row of the peer named by `goalName`; the others are there for comparison.
void AddRows(ReportTable& table, const std::string& label, const Figure& ours,
             const std::vector<std::pair<std::string, Figure>>& peers, const char* unit,
             int decimals, const std::string& goalName, double factor) {
    bool first = true;
    for (const auto& [name, figure] : peers) {
        std::optional<bool> met;
        // Left unset unless both figures exist, so a missing program is neither a pass nor a
        // failure. With factor 2, 50 ms against 30 ms is met, since 50 <= 60.
        if (ours.value && figure.value) met = *ours.value <= *figure.value * factor;
        // The goal's wording knows two cases, "<=" for factor 1 and "<= 2x" for anything else, so
        // a new factor needs new wording here too.
        table.add(
            {first ? label : "", first ? Format(ours, unit, decimals) : "",
             name + ": " + Format(figure, unit, decimals), Ratio(ours, figure),
             name == goalName ? Verdict(factor == 1 ? "<= " + name : "<= 2x " + name, met) : ""});
        first = false;
    }
}

}  // namespace

void AddPxboxBoxes(const BenchContext& ctx, ReportTable& table) {
    const std::string pxbox = ctx.product("pxbox");
    const int runs = ctx.quick ? 3 : 7;
    const double idle = ctx.quick ? 2 : 5;
    // Tags and texts of a check list, and the marks each program takes.
    const std::vector<std::string> hosts = {"web",          "The web server", "db",
                                            "The database", "mail",           "The mail relay"};
    // Walks `hosts` in pairs of tag and text, so its length must stay even. With marks a pair
    // becomes three arguments, such as "web", "The web server", "off"; pxbox gets the pairs alone.
    const auto items = [&](std::vector<std::string> argv, bool marks) {
        for (size_t i = 0; i < hosts.size(); i += 2) {
            argv.push_back(hosts[i]);
            argv.push_back(hosts[i + 1]);
            if (marks) argv.push_back("off");
        }
        return argv;
    };
    // The four empty braces are the boxes' launch options in the order Peer declares them; their
    // argument lists are filled in below.
    Peer ours{"pxbox", {}, {}, {}, {}, pxbox + " gauge Copying", ProgramExists(pxbox)};
    ours.yesNo.argv = {pxbox, "choice", "Save the changes?"};
    ours.input.argv = {pxbox, "input", "Who are you?"};
    ours.checklist.argv = items({pxbox, "checklist"}, false);
    ours.password.argv = {pxbox, "password", "Password?"};
    for (auto* o : {&ours.yesNo, &ours.input, &ours.checklist, &ours.password})
        o->stdoutToPipe = true;
    Peer whiptail{"whiptail",           {}, {}, {}, {}, ctx.whiptail + " --gauge Copying 8 50 0",
                  !ctx.whiptail.empty()};
    whiptail.yesNo.argv = {ctx.whiptail, "--yesno", "Save the changes?", "8", "40"};
    whiptail.input.argv = {ctx.whiptail, "--inputbox", "Who are you?", "8", "50"};
    whiptail.checklist.argv = items({ctx.whiptail, "--checklist", "Hosts", "0", "0", "0"}, true);
    whiptail.password.argv = {ctx.whiptail, "--passwordbox", "Password?", "8", "50"};
    for (auto* o : {&whiptail.yesNo, &whiptail.input, &whiptail.checklist, &whiptail.password})
        o->stderrToPipe = true;
    Peer dialog{"dialog",           {}, {}, {}, {}, ctx.dialog + " --gauge Copying 8 50 0",
                !ctx.dialog.empty()};
    dialog.yesNo.argv = {ctx.dialog, "--stdout", "--yesno", "Save the changes?", "8", "40"};
    dialog.input.argv = {ctx.dialog, "--stdout", "--inputbox", "Who are you?", "8", "50"};
    dialog.checklist.argv =
        items({ctx.dialog, "--stdout", "--checklist", "Hosts", "0", "0", "0"}, true);
    // Without --insecure dialog echoes nothing for a typed password character, and there would be
    // no drawing to compare; with it, each one shows as an asterisk.
    dialog.password.argv = {ctx.dialog,  "--stdout", "--insecure", "--passwordbox",
                            "Password?", "8",        "50"};
    for (auto* o : {&dialog.yesNo, &dialog.input, &dialog.checklist, &dialog.password})
        o->stdoutToPipe = true;

    struct Measured {
        Figure fast, slow;
        Screens yesNo, input, checklist, password;
    };
    auto measure = [&](const Peer& p) {
        // Our own program is recognised by address, so `ours` itself must be passed here; a copy
        // would be reported as not installed instead of not built.
        const char* why = &p == &ours ? kNotBuilt : kNotInstalled;
        Measured m{Figure::None(why), Figure::None(why), {}, {}, {}, {}};
        if (!p.available) {
            // The screens start out as "run failed", so they are overwritten with the real reason
            // when the program was never launched.
            m.yesNo = m.input = m.checklist = m.password = {Figure::None(why), Figure::None(why)};
            return m;
        }
        m.fast = GaugeFastMs(ctx, p.gauge, runs);
        m.slow = GaugeSlowWakeups(ctx, p.gauge, idle);
        // An odd number of Tabs gives the median a single middle value, and one unusually large
        // redraw does not move it.
        m.yesNo = KeyBytes(p.yesNo, {"\t", "\t", "\t", "\t", "\t"});
        m.input = KeyBytes(p.input, {"a", "b", "c", "d", "e", "f", "g"});
        // Space marks and unmarks the first item.
        m.checklist = KeyBytes(p.checklist, {" ", " ", " ", " ", " "});
        m.password = KeyBytes(p.password, {"a", "b", "c", "d", "e", "f", "g"});
        return m;
    };
    const Measured o = measure(ours), w = measure(whiptail), d = measure(dialog);
    // The member pointer picks the same figure from both references, so a row cannot mix up two
    // measurements.
    auto peers = [&](Figure Measured::*field) {
        return std::vector<std::pair<std::string, Figure>>{{"whiptail", w.*field},
                                                           {"dialog", d.*field}};
    };
    // Two steps: the first pointer picks the box, the second its first-screen or per-key figure.
    auto screens = [&](Screens Measured::*box, Figure Screens::*field) {
        return std::vector<std::pair<std::string, Figure>>{{"whiptail", w.*box.*field},
                                                           {"dialog", d.*box.*field}};
    };
    // The only row with factor 2: the goal is at most twice whiptail's time, while the byte rows
    // below ask for no more than whiptail's bytes.
    AddRows(table, "9  pxbox gauge, 100 lines at once: launch to exit", o.fast,
            peers(&Measured::fast), "ms", 1, "whiptail", 2);
    {
        std::optional<bool> met;
        // This goal is absolute and does not depend on a peer, so AddRows is not used. Below 0.5
        // counts as none: over 5 s, 2 wakeups (0.4) pass and 3 (0.6) do not.
        if (o.slow.value) met = *o.slow.value < 0.5;
        bool first = true;
        for (const auto& [name, figure] : peers(&Measured::slow)) {
            table.add({first ? "9  pxbox gauge fed slowly: wakeups between values" : "",
                       first ? Format(o.slow, "/s", 1) : "", name + ": " + Format(figure, "/s", 1),
                       "-", first ? Verdict("0 a second", met) : ""});
            first = false;
        }
    }
    AddRows(table, "9  pxbox choice (yes/no): first screen", o.yesNo.first,
            screens(&Measured::yesNo, &Screens::first), "B", 0, "whiptail", 1);
    AddRows(table, "9  pxbox choice (yes/no): bytes for Tab", o.yesNo.key,
            screens(&Measured::yesNo, &Screens::key), "B", 0, "whiptail", 1);
    AddRows(table, "9  pxbox input: first screen", o.input.first,
            screens(&Measured::input, &Screens::first), "B", 0, "whiptail", 1);
    AddRows(table, "9  pxbox input: bytes a typed character", o.input.key,
            screens(&Measured::input, &Screens::key), "B", 0, "whiptail", 1);
    AddRows(table, "9  pxbox checklist: first screen", o.checklist.first,
            screens(&Measured::checklist, &Screens::first), "B", 0, "whiptail", 1);
    AddRows(table, "9  pxbox checklist: bytes for Space", o.checklist.key,
            screens(&Measured::checklist, &Screens::key), "B", 0, "whiptail", 1);
    AddRows(table, "9  pxbox password: bytes a typed character", o.password.key,
            screens(&Measured::password, &Screens::key), "B", 0, "whiptail", 1);
}

}  // namespace bench
