// balornix's commands run over streams: answers that cannot be written and
// lines too long to read.
#include "balornix/balornix_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace portalix {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const char* name, const char* mode) {
    return File(std::fopen(name, mode), std::fclose);
}

// A stream over `text` that can be read once.
File Reading(std::string& text) {
    return File(fmemopen(text.data(), text.size(), "r"), std::fclose);
}

std::string Output(File& file) {
    std::rewind(file.get());
    std::string text;
    for (int c; (c = std::fgetc(file.get())) != EOF;) text.push_back(static_cast<char>(c));
    return text;
}

BalornixCommand FromStdin(bool json) {
    BalornixCommand c = ParseBalornixArgs({"mass", json ? "--json" : "--ascii", "-"});
    EXPECT_EQ(c.action, BalornixCommand::Action::Run) << c.error;
    return c;
}

TEST(BalornixRun, AFailedWriteStopsTheRunAndTheReading) {
    for (bool json : {false, true}) {
        std::string input;
        for (int i = 0; i < 2000000; ++i) input.append("H2O\n");  // 8 MB
        File in = Reading(input), full = Open("/dev/full", "w"), err = File(tmpfile(), fclose);
        ASSERT_TRUE(in && full && err);
        EXPECT_EQ(RunBalornix(FromStdin(json), in.get(), full.get(), err.get()), 3);
        // Stopped at the first failed write, not at the end of the input.
        EXPECT_LT(std::ftell(in.get()), 1024 * 1024) << json;
        EXPECT_EQ(Output(err),
                  "balornix: the answer could not be written: No space left on device\n");
    }
}

TEST(BalornixRun, ALineTooLongIsNamedByItsNumber) {
    std::string input = "H2O\n" + std::string(200000, 'C') + "\nNaCl\n";
    File in = Reading(input), out = File(tmpfile(), fclose), err = File(tmpfile(), fclose);
    EXPECT_EQ(RunBalornix(FromStdin(true), in.get(), out.get(), err.get()), 2);
    const std::string answers = Output(out);
    EXPECT_NE(answers.find("\n{\"line\":2,\"error\":\"line 2 is too long: more than 65536 "
                           "bytes\"}\n{\"formula\":\"NaCl\""),
              std::string::npos)
        << answers.substr(0, 300);
    EXPECT_EQ(Output(err), "balornix: line 2 is too long: more than 65536 bytes\n");
}

}  // namespace
}  // namespace portalix
