// balornix titrate --curve: the pH against the titrant's volume, as a
// table, a plot in the terminal, --json's points, and --svg's picture.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"
#include "chem/titration_question.h"

namespace portalix {

// 0 answered, 2 bad input (reported on `err`), 3 the picture not written.
int RunTitrationCurve(const BalornixCommand& command, const chem::TitrationQuestion& question,
                      const std::string& amounts, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
