// The second line of every program's --version: the title screen's release
// number is the re-created program's own text, not this package's version.
#pragma once

#define PORTALIX_VERSION "1.0"
#define PORTALIX_RELEASE_NOTE_TITLE                                                     \
    "\"Release 3.1\" on portalix's title screen is the release text of the program it " \
    "re-creates.\n"
#define PORTALIX_RELEASE_NOTE \
    PORTALIX_VERSION " is the version of this package; " PORTALIX_RELEASE_NOTE_TITLE
