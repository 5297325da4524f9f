"""The reference for `balornix mass -`: python3-periodictable reading the
same formulas, one a line, and printing each molar mass.  Prints the lines
read and the seconds its loop took (after its import) on standard error."""

import sys
import time

import periodictable

lines = errors = 0
out = sys.stdout
start = time.perf_counter()
for line in sys.stdin:
    lines += 1
    try:
        out.write("%.2f\n" % periodictable.formula(line.strip()).mass)
    except Exception:  # noqa: BLE001 - a formula it cannot read is still one line of work
        errors += 1
        out.write("error\n")
out.flush()
print(lines, time.perf_counter() - start, errors, file=sys.stderr)
