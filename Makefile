# Set-up, build, run and test in one place.  `make run` and `make test` work
# on a fresh Debian machine: missing packages are installed when running as
# root, otherwise the one apt-get line to run is printed.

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
# The package tools (build-essential: dpkg-buildpackage asks for it) are in
# the test set too: a test builds the package.
DEB_PACKAGES := build-essential dpkg-dev debhelper lintian fakeroot bash-completion
PACKAGES   := cmake make g++ libgtest-dev tmux python3 libncurses-dev nlohmann-json3-dev \
              libgmp-dev python3-periodictable man-db groff-base $(DEB_PACKAGES)
BENCH_PACKAGES := libbenchmark-dev libncurses-dev dialog whiptail time
FUZZ_PACKAGES  := clang libclang-rt-14-dev


.PHONY: format-check
.PHONY: all build run test install deb test-san setup setup-bench setup-fuzz setup-deb bench fuzz-build fuzz-smoke fuzz format clean

all: build

setup:
	@sh tools/ensure-packages.sh $(PACKAGES)

setup-bench:
	@sh tools/ensure-packages.sh $(PACKAGES) $(BENCH_PACKAGES)

setup-fuzz:
	@sh tools/ensure-packages.sh $(PACKAGES) $(FUZZ_PACKAGES)

setup-deb:
	@sh tools/ensure-packages.sh $(PACKAGES) $(DEB_PACKAGES)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: setup build
	cd $(BUILD)/product && ./portalix

test: setup build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

install: setup build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# The Debian package, lintian clean: $(DEB_BUILD)/portalix_*.deb.
deb: setup-deb
	sh tools/build-deb.sh $(DEB_BUILD) $(JOBS)

test-san: setup
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPORTALIX_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS) --target unit_tests
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(SAN_BUILD)/tests/unit_tests --gtest_brief=1

fuzz-build: setup-fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPORTALIX_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz-smoke: fuzz-build
	sh fuzz/run-targets.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

fuzz: fuzz-build
	sh fuzz/run-targets.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Benchmarks in their own optimised build; one table on standard output.
# BENCH_QUICK=1 shortens the long waits.  GCC 12 reports false overlaps in
# inlined string copies at -O3 (-Wrestrict), so that warning is off here.
bench: setup-bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DPORTALIX_BENCH=ON \
	  -DCMAKE_CXX_FLAGS=-Wno-restrict
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bench/portalix_bench $(CURDIR)/$(BENCH_BUILD)/product $(CURDIR)/$(BENCH_BUILD)/bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	@sh tools/ensure-packages.sh clang-format
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(DEB_BUILD)
