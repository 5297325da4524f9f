#!/bin/sh
# Stand-in for the font restorer: the terminal's colour palette, attributes
# and character set back to their defaults.
printf '\033]104\007\033[0m\033(B'
exit 0
