// The text of the file --file names: a file, or "-" for standard input.
#pragma once

#include <string>

#include "pxbox/pxbox_args.h"

namespace portalix {

FileText ReadItemFile(const std::string& name);

}  // namespace portalix
