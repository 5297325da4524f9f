#!/bin/sh
# Stand-in for the font restorer: the terminal's colour palette, attributes
# and character set back to their defaults (US ASCII in G0, G0 selected).
# The user font a calling program loaded lives in that program's machine,
# out of reach here: the caller resets it once this returns.
printf '\033]104\007\033[0m\033(B\017'
exit 0
