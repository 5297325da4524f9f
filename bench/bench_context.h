// What every figure needs: where the programs are, how long to measure, and
// the table the figures are added to.
#pragma once

#include <string>
#include <vector>

#include "pty_session.h"
#include "report_table.h"

namespace bench {

struct BenchContext {
    std::string productDir;  // portalix, pxbox and balornix
    std::string benchDir;    // the bench programs
    std::string workDir;     // scratch directory of this run
    std::string dialog, whiptail;
    bool quick = false;
    // /bin/echo from its start to its output in the pseudo-terminal, the
    // median of many runs: the one floor every "x echo" ratio is against,
    // measured once a run, the way the programs' own start-up is.
    Figure echoMs = Figure::None("n/a (not measured)");
    std::string product(const std::string& name) const { return productDir + "/" + name; }
    std::string tool(const std::string& name) const { return benchDir + "/" + name; }
};

// The twenty items of the menu comparison, and the argument lists that show
// them as a menu in each program.
std::vector<std::string> MenuItems(int count);
LaunchOptions PxboxList(const BenchContext& ctx, const std::vector<std::string>& items,
                        const std::vector<std::string>& options = {});
LaunchOptions DialogMenu(const BenchContext& ctx, const std::vector<std::string>& items);
LaunchOptions WhiptailMenu(const BenchContext& ctx, const std::vector<std::string>& items);

// The floor: /bin/echo started in the pseudo-terminal, milliseconds to its
// output (the median of `runs`).
Figure EchoFloorMs(int runs);
// A program started in the pseudo-terminal, milliseconds to its first
// output (the median of `runs`), measured as the floor is.
Figure FirstOutputMs(const std::vector<std::string>& argv, int runs);

// A fresh empty directory under the scratch directory.
std::string FreshDirectory(const BenchContext& ctx, const std::string& name);

void AddWaitCpu(const BenchContext& ctx, ReportTable& table);
void AddWakeups(const BenchContext& ctx, ReportTable& table);
void AddKeyLatency(const BenchContext& ctx, ReportTable& table);
void AddMenuBytes(const BenchContext& ctx, ReportTable& table);
void AddTitle(const BenchContext& ctx, ReportTable& table);
void AddStartup(const BenchContext& ctx, ReportTable& table);
void AddPageBytes(const BenchContext& ctx, ReportTable& table);
void AddLineInput(const BenchContext& ctx, ReportTable& table);
void AddBalornix(const BenchContext& ctx, ReportTable& table);
void AddBalance(const BenchContext& ctx, ReportTable& table);
void AddLongList(const BenchContext& ctx, ReportTable& table);
void AddPxboxBoxes(const BenchContext& ctx, ReportTable& table);

}  // namespace bench
