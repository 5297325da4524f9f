// Bad input, reported one line each on standard error:
//   balornix: Ch3OH: column 1: unknown element symbol "Ch"
//   balornix: line 7: SO4^2: column 6: ...
// and, with --json, as an object on standard output in the answer's place,
// so that answers and inputs stay one to one.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "balornix/output_buffer.h"
#include "chem/chem_result.h"

namespace portalix {

// `line` 0: the input came from the command line.
void AppendInputError(std::string& out, std::string_view input, const chem::ChemError& error,
                      size_t line = 0);

// {"formula": input, "error": ..., "column": ..., "line": ...} and its line
// end; `field` names the input; "errors" when there are several, "line"
// only for a line of standard input (`line` > 0).
void AppendInputErrorJson(std::string& out, const char* field, std::string_view input,
                          const chem::ChemError& error, size_t line = 0);

// Both of the above.  The answers so far are written first, so that they
// stay in order with the messages where both go to one terminal.
void ReportInputError(OutputBuffer& out, std::FILE* err, bool json, const char* field,
                      std::string_view input, const chem::ChemError& error, size_t line);

// A line of standard input longer than `longest` bytes, which is not read:
//   balornix: line 7 is too long: more than 65536 bytes
// and in JSON {"line": 7, "error": "line 7 is too long: ..."}.
void ReportLineTooLong(OutputBuffer& out, std::FILE* err, bool json, size_t line, size_t longest);

}  // namespace portalix
