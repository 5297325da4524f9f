# Set-up, build, run and test in one place.  `make run` and `make test` work
# on a fresh Debian machine: missing packages are installed when running as
# root (each set named, with what it is for), otherwise the one apt-get line
# to run is printed.  `make run` installs and builds only what running needs.

BUILD      ?= build
SAN_BUILD  ?= build-san
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzz target runs: short for the smoke run, long for `make fuzz`.
FUZZ_SMOKE_SECONDS ?= 20
FUZZ_SECONDS ?= 600
BENCH_BUILD ?= build-bench
# `make deb` builds the Debian package here, from a copy of the tree.
DEB_BUILD  ?= build-deb
# `make install PREFIX=/usr DESTDIR=/tmp/stage`: the product directory in
# PREFIX/lib/portalix, links in PREFIX/bin, manual pages in PREFIX/share/man.
PREFIX     ?= /usr/local
DESTDIR    ?=
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
# The Debian packages each target needs, by what they are for; the set-up
# targets install what is missing and say which and why.
# To build and run the programs: the compiler, CMake, ncurses' terminfo
# library (the terminal's capabilities) and GMP (the engine's exact numbers).
RUN_PACKAGES   := cmake make g++ libncurses-dev libgmp-dev
# The package tools (build-essential: dpkg-buildpackage asks for it); a test
# builds the package.
DEB_PACKAGES   := build-essential dpkg-dev debhelper lintian fakeroot bash-completion binutils
# The tests: GoogleTest, tmux and Python for the end-to-end runs, JSON for
# the unit tests, python3-periodictable as the independent reference for
# masses, jsonschema to hold balornix --json to its reference, man and groff
# to render the manual pages, and the package tools.
TEST_PACKAGES  := libgtest-dev tmux python3 nlohmann-json3-dev python3-periodictable \
                  python3-jsonschema man-db groff-base $(DEB_PACKAGES)
PACKAGES       := $(RUN_PACKAGES) $(TEST_PACKAGES)
BENCH_PACKAGES := libbenchmark-dev libncurses-dev dialog whiptail time
FUZZ_PACKAGES  := clang libclang-rt-14-dev
ENSURE         := @sh tools/ensure-packages.sh

# cmake --build runs make within make: its "Entering directory" lines say
# nothing here.
MAKEFLAGS += --no-print-directory

.PHONY: format-check
.PHONY: all build run test install uninstall deb test-san setup setup-run setup-bench setup-fuzz setup-deb \
        bench fuzz-build fuzz-smoke fuzz format pictures clean

all: build

setup-run:
	$(ENSURE) "to build the programs (compiler, CMake, terminfo library, GMP)" $(RUN_PACKAGES)

setup: setup-run
	$(ENSURE) "for the tests (GoogleTest, tmux, Python, periodictable, man, package tools)" \
	  $(TEST_PACKAGES)

setup-bench: setup
	$(ENSURE) "for the benchmarks (Google Benchmark, dialog, whiptail, time)" $(BENCH_PACKAGES)

setup-fuzz: setup
	$(ENSURE) "for the fuzz targets (clang, libFuzzer)" $(FUZZ_PACKAGES)

setup-deb: setup-run
	$(ENSURE) "to build the Debian package" $(DEB_PACKAGES)

# Our own builds stop at a warning; a packager's (debian/rules) does not.
OUR_BUILD := -DPORTALIX_WERROR=ON

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(OUR_BUILD)

# A build directory made before warnings stopped the build gains it here.
build: $(BUILD)/CMakeCache.txt
	@grep -q '^PORTALIX_WERROR:BOOL=ON' $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(OUR_BUILD)
	cmake --build $(BUILD) -j $(JOBS)

# Only the programs and the files beside them: the tests need more.
run: setup-run $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target programs
	cd $(BUILD)/product && ./portalix

# Configured again, so that a build made before the test packages were
# installed takes the tests in.
test: setup
	cmake -S . -B $(BUILD) $(OUR_BUILD)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

install: setup-run $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target programs
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# What `make install` put there, with the same PREFIX and DESTDIR.  The
# private copies users' portalix made in their data directories are theirs.
uninstall:
	sh tools/uninstall.sh "$(DESTDIR)$(PREFIX)"

# The Debian package, lintian clean: $(DEB_BUILD)/portalix_*.deb.
deb: setup-deb
	sh tools/build-deb.sh $(DEB_BUILD) $(JOBS)

test-san: setup
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPORTALIX_SANITIZE=ON $(OUR_BUILD)
	cmake --build $(SAN_BUILD) -j $(JOBS) --target unit_tests
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(SAN_BUILD)/tests/unit_tests --gtest_brief=1

fuzz-build: setup-fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPORTALIX_FUZZ=ON $(OUR_BUILD)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz-smoke: fuzz-build
	sh fuzz/run-targets.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

fuzz: fuzz-build
	sh fuzz/run-targets.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Benchmarks in their own optimised build; one table on standard output.
# BENCH_QUICK=1 shortens the long waits.  GCC 12 reports false overlaps in
# inlined string copies at -O3 (-Wrestrict), so that warning is off here.
bench: setup-bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DPORTALIX_BENCH=ON $(OUR_BUILD) \
	  -DCMAKE_CXX_FLAGS=-Wno-restrict
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bench/portalix_bench $(CURDIR)/$(BENCH_BUILD)/product $(CURDIR)/$(BENCH_BUILD)/bench

# The README's pictures (docs/*.svg), drawn from the programs' own screens
# on the simulated machine: run after a change to what a screen shows.
pictures: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target screen_pictures
	$(BUILD)/tools/pictures/screen_pictures docs

format:
	$(ENSURE) "to lay the sources out" clang-format
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	$(ENSURE) "to check the layout of the sources" clang-format
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(DEB_BUILD)
