// pxbox's text box: a file in a framed window to scroll through, which
// with --follow shows what is added to the file while it is open.
#pragma once

#include <optional>
#include <string>

#include "platform/machine.h"
#include "pxbox/pxbox_args.h"

namespace portalix {

// Why `path` cannot be shown (not there, not a plain file, unreadable), or
// nothing: asked before the terminal is touched.
std::optional<std::string> TextFileProblem(const std::string& path);

// Shows the file until Enter (true) or Esc or a click outside (false).
bool TextBox(Machine& m, const TextRequest& r);

}  // namespace portalix
