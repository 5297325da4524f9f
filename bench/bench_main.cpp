// Runs every benchmark and prints one table.  BENCH_QUICK=1 shortens the
// long ones; BENCH_ONLY=WORD runs only the benchmarks whose name holds WORD.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench_context.h"

int main(int argc, char** argv) {
    bench::BenchContext ctx;
    ctx.productDir = argc > 1 ? argv[1] : PORTALIX_PRODUCT_DIR;
    ctx.benchDir = argc > 2 ? argv[2] : PORTALIX_BENCH_DIR;
    const char* quick = std::getenv("BENCH_QUICK");
    // Unset, empty and "0" leave the long runs on; other values, even "no", shorten them.
    ctx.quick = quick && *quick && std::string(quick) != "0";
    ctx.dialog = bench::FindInPath("dialog");
    ctx.whiptail = bench::FindInPath("whiptail");
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char work[] = "/tmp/portalix-bench-XXXXXX";
    if (!mkdtemp(work)) {
        std::perror("mkdtemp");
        return 1;
    }
    ctx.workDir = work;

    // Measured before the steps, which get ctx as const and may divide by this figure; BENCH_ONLY
    // does not skip it.
    ctx.echoMs = bench::EchoFloorMs(ctx.quick ? 9 : 31);
    bench::ReportTable table;
    struct Step {
        const char* name;
        void (*add)(const bench::BenchContext&, bench::ReportTable&);
    };
    for (Step step :
         {Step{"wait CPU", bench::AddWaitCpu}, Step{"wakeups", bench::AddWakeups},
          Step{"key latency", bench::AddKeyLatency}, Step{"title", bench::AddTitle},
          Step{"menu bytes", bench::AddMenuBytes}, Step{"start-up", bench::AddStartup},
          Step{"page bytes", bench::AddPageBytes}, Step{"line input", bench::AddLineInput},
          Step{"balornix", bench::AddBalornix}, Step{"balance", bench::AddBalance},
          Step{"long list", bench::AddLongList}, Step{"pxbox boxes", bench::AddPxboxBoxes}}) {
        const char* only = std::getenv("BENCH_ONLY");
        // A case-sensitive substring match: "bytes" keeps both "menu bytes" and "page bytes",
        // while an empty value keeps every step.
        if (only && *only && !std::strstr(step.name, only)) continue;
        // Progress goes to standard error, so standard output carries just the heading and the
        // table.
        std::fprintf(stderr, "bench: %s ...\n", step.name);
        step.add(ctx, table);
    }
    std::printf("\nPORTALIX benchmarks (pty 80x25, TERM=xterm-256color%s)\n\n",
                ctx.quick ? ", BENCH_QUICK" : "");
    table.print();
    // With an error code passed in, a directory that cannot be removed raises no filesystem
    // exception, and the exit status stays 0.
    std::error_code ignored;
    std::filesystem::remove_all(ctx.workDir, ignored);
    return 0;
}
