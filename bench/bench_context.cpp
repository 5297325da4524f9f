/*
 * Builds the command lines that show one list of items as a menu in pxbox, dialog and whiptail,
 * and times programs in a pseudo-terminal up to their first output. Each builder pipes the stream
 * its program answers on and leaves the drawing to the terminal. EchoFloorMs goes through
 * FirstOutputMs, so the floor and a start-up figure are taken the same way and can be divided.
 */
#include "bench_context.h"

#include <sys/stat.h>

#include <cstdio>

#include "menu_run.h"

namespace bench {

std::vector<std::string> MenuItems(int count) {
    std::vector<std::string> items;
    for (int i = 1; i <= count; ++i) {
        char buffer[32];
        // The width follows the whole count, not i, so labels in one list are equally long up to
        // 999: 20 items start at "Item 01", 100 items at "Item 001".
        std::snprintf(buffer, sizeof buffer, "Item %0*d", count >= 100 ? 3 : 2, i);
        items.push_back(buffer);
    }
    return items;
}

LaunchOptions PxboxList(const BenchContext& ctx, const std::vector<std::string>& items,
                        const std::vector<std::string>& options) {
    LaunchOptions o;
    o.argv = {ctx.product("pxbox"), "list"};
    o.argv.insert(o.argv.end(), options.begin(), options.end());
    o.argv.insert(o.argv.end(), items.begin(), items.end());
    o.stdoutToPipe = true;  // as in n=$(pxbox list ...)
    return o;
}

LaunchOptions DialogMenu(const BenchContext& ctx, const std::vector<std::string>& items) {
    LaunchOptions o;
    o.argv = {ctx.dialog, "--stdout", "--no-items", "--menu", "Choose an item", "0", "0", "0"};
    o.argv.insert(o.argv.end(), items.begin(), items.end());
    o.stdoutToPipe = true;  // dialog then draws on /dev/tty
    return o;
}

LaunchOptions WhiptailMenu(const BenchContext& ctx, const std::vector<std::string>& items) {
    LaunchOptions o;
    o.argv = {ctx.whiptail, "--noitem", "--menu", "Choose an item", "0", "0", "0"};
    for (const auto& item : items) {
        o.argv.push_back(item);
        o.argv.push_back("");  // the (hidden) description of each tag
    }
    o.stderrToPipe = true;  // whiptail answers on standard error
    return o;
}

Figure FirstOutputMs(const std::vector<std::string>& argv, int runs) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        LaunchOptions o;
        o.argv = argv;
        PtySession s(o);
        // One failed run drops the whole figure; a median of the remaining runs is not reported.
        if (!s.started() || !s.waitBytes(1, 5)) return Figure::None("n/a (run failed)");
        ms.push_back(s.firstByteTime() * 1000);
        s.finish(2);
    }
    return ms.empty() ? Figure::None("n/a (run failed)") : Figure::Of(Median(ms));
}

Figure EchoFloorMs(int runs) {
    return FirstOutputMs({"/bin/echo", "18.02"}, runs);
}

std::string FreshDirectory(const BenchContext& ctx, const std::string& name) {
    static int serial = 0;
    // The counter is shared by all names, so a repeated name still gets a new path within the
    // process: a-1, a-2, then b-3.
    std::string path = ctx.workDir + "/" + name + "-" + std::to_string(++serial);
    mkdir(path.c_str(), 0755);
    return path;
}

}  // namespace bench
