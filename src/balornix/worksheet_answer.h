// What the worksheet subcommands (empirical, solution, dilute, gas,
// oxidation) share: bad input reported with its column, and an answer
// written as text or one JSON object, with its notes, warnings and steps.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "balornix/balornix_args.h"
#include "balornix/json_writer.h"
#include "balornix/output_buffer.h"
#include "chem/answer_working.h"
#include "chem/chem_result.h"

namespace portalix {

class WorksheetAnswer {
  public:
    WorksheetAnswer(const BalornixCommand& command, OutputBuffer& out, std::FILE* err)
        : command_(command), out_(out), err_(err) {}

    bool json() const { return command_.json; }
    bool steps() const { return command_.given("--steps"); }

    // Reports `text` (a word of the command line) as bad; returns status 2.
    int bad(const std::string& text, const chem::ChemError& error) const;
    // Status 2 with `usage` unless exactly `count` words were given; 0 then.
    int needWords(size_t count, const char* usage) const;

    // The answer with its working: the object `fields` writes gains
    // "notes", "warnings" (and "steps"); `text` gains their lines.
    void answer(const std::function<void(JsonWriter&)>& fields, const chem::AnswerWorking& working);
    void answer(std::string text, const chem::AnswerWorking& working);

  private:
    const BalornixCommand& command_;
    OutputBuffer& out_;
    std::FILE* err_;
};

}  // namespace portalix
