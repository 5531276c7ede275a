# The front door. Every target installs the Debian packages it needs first.
#   make          build the native core, tests and tools, and the Win32 DLL and test host
#   make check    the native GoogleTest suite alone: the quick loop
#   make format   put every C++ source in the tree's style (.clang-format)
#   make test     run every test: native GoogleTest, the Windows side under Wine,
#                 the sanitizer builds, half a minute of each fuzzer, and the release
#                 checks (the zip and the package unpacked and run, two builds alike)
#   make demo     the main job: score the bundled sample log with the DLL under Wine
#   make web      build/web: okom-score as a static page, compiled to WebAssembly
#   make dist     dist/Stats-VERSION-win32.zip for Windows users, the page's
#                 dist/okom-web-VERSION.zip, and dist/SHA256SUMS
#   make deb      dist/okom-tools_VERSION_amd64.deb, the Linux tools as a Debian package
#   make install  the same files without a package, under PREFIX (default /usr/local)
# BUILD=dir puts the build elsewhere (default: build).

BUILD ?= build
NATIVE := $(BUILD)/native
WIN32 := $(BUILD)/win32
WEB_BUILD := $(BUILD)/web-build
WEB := $(BUILD)/web
JOBS ?= $(shell nproc)
export STATS_WINEPREFIX ?= $(abspath $(BUILD))/wineprefix
# No "Entering directory" lines from the builds below: they tell nothing.
MAKEFLAGS += --no-print-directory

.PHONY: all deps format native win32 web bench-web test test-native test-win32 test-sanitize fuzz fuzz-smoke bench bench-host bench-check bench-accuracy bench-robot demo clean \
	dist deb install test-package test-reproducible test-deb-install test-cycles

all: native win32

deps:
	@scripts/install-deps.sh

native: deps
	@cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@scripts/build.sh $(NATIVE) -j$(JOBS)

win32: deps
	@cmake -S . -B $(WIN32) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchain-mingw-i686.cmake >/dev/null
	@scripts/build.sh $(WIN32) -j$(JOBS)

# The page: okom-score compiled with Debian's emscripten (one thread, no
# tests or tools in that tree), the site written to build/web.
web: deps
	@web/build-site.sh $(CURDIR) $(WEB_BUILD) $(abspath $(WEB)) $(JOBS)

# The tree's style; make test checks it (format.tree).
format: deps
	@scripts/check-format.sh $(CURDIR) --fix

# The quick loop: the native GoogleTest suite alone (no Wine, browser,
# sanitizer or package step), on the tree make native builds.
check: native
	@cd $(NATIVE) && $(CURDIR)/scripts/ctest.sh -L gtest --output-on-failure -j$(JOBS)

test: test-native test-win32 test-sanitize fuzz-smoke test-package test-reproducible

# Every target runs its tests through scripts/ctest.sh: under CI=true a
# skipped case fails the run (tests/allowed-skips.txt names the exceptions).
test-native: native
	@cd $(NATIVE) && $(CURDIR)/scripts/ctest.sh --output-on-failure -j$(JOBS)

# The Wine cases share one desktop: a few at a time keep them apart.
WINE_JOBS ?= 4
test-win32: win32
	@scripts/with-display.sh scripts/ctest.sh --test-dir $(WIN32) --output-on-failure -j$(WINE_JOBS)

# The long load and unload run of Stats.dll (5 000 cycles, a minute and a
# half); make test runs its short form among the Wine cases.
test-cycles: win32
	@scripts/with-display.sh tests/wine/run_script_test.sh $(abspath $(WIN32))/stats-host.exe $(CURDIR)/tests/soak/load_cycles

# The native core and its tests under AddressSanitizer and UBSan, and the
# concurrency tests under ThreadSanitizer.
test-sanitize: deps
	@cmake -S . -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=Debug -DSTATS_SANITIZE=address,undefined >/dev/null
	@scripts/build.sh $(BUILD)/asan -j$(JOBS)
	@cd $(BUILD)/asan && $(CURDIR)/scripts/ctest.sh --output-on-failure -j$(JOBS)
	@cmake -S . -B $(BUILD)/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTATS_SANITIZE=thread >/dev/null
	@scripts/build.sh $(BUILD)/tsan -j$(JOBS) --target reliability_tests
	@cd $(BUILD)/tsan && TSAN_OPTIONS=halt_on_error=1 $(CURDIR)/scripts/ctest.sh --output-on-failure -R Concurrency

# libFuzzer over the host script interpreter (seeded with the script cases
# of the tests), the two log readers, the country-file reader and the
# cross-check of two logs, FUZZ_SECONDS each, one after the other. Non-zero
# when one finds a crash; the input is kept in $(BUILD)/fuzz/findings/FUZZER.
FUZZ_SECONDS ?= 600
FUZZ_SEED ?= 0
FUZZERS = host_script_fuzzer log_reader_fuzzer cty_reader_fuzzer cross_check_fuzzer robot_upload_fuzzer
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTATS_FUZZ=ON >/dev/null
	@scripts/build.sh $(BUILD)/fuzz -j$(JOBS) --target $(FUZZERS)
	@for f in $(FUZZERS); do scripts/run-fuzzer.sh $(BUILD)/fuzz $$f $(FUZZ_SECONDS) $(FUZZ_SEED) || exit 1; done

# The fuzzing run of every test: half a minute of each fuzzer from a fixed
# seed, so a finding can be replayed.
fuzz-smoke:
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30 FUZZ_SEED=1

# The benchmarks of every host call (not tests: nothing here fails on time):
# stats-bench over the core, then Stats.dll under Wine replaying BENCH_QSOS.
BENCH_QSOS ?= 10000
bench: native win32
	@scripts/bench.sh $(BUILD) $(BENCH_QSOS) $(BENCH_ARGS)

# The host calls under Wine as docs/performance.md gives them: three runs of
# each replay size, each in a new work folder on tmpfs, the load beside each
# (a benchmark: nothing fails on time).
BENCH_HOST_QSOS ?= 10000 100000
BENCH_HOST_RUNS ?= 3
bench-host: native win32
	@for n in $(BENCH_HOST_QSOS); do scripts/bench-host.sh $(BUILD) $$n $(BENCH_HOST_RUNS) || exit 1; done

# okom-check over simulated contests of growing size, beside a warm cat of
# the same logs (a benchmark: nothing fails on time).
BENCH_CHECK_THREADS ?= $(shell nproc)
BENCH_CHECK_LOGS ?= 500 1000 2050
bench-check: native
	@scripts/bench-check.sh $(BUILD) $(BENCH_CHECK_THREADS) $(BENCH_CHECK_LOGS)

# The browser page: a 13 000-QSO log picked in the page, timed to its
# result on the screen in Debian's chromium (a benchmark: nothing fails on time).
BENCH_WEB_QSOS ?= 13000
bench-web: native web
	@scripts/bench-web.sh $(BUILD) $(BENCH_WEB_QSOS)

# okom-robot under 50 concurrent senders of 1 000- and 13 000-QSO logs on
# loopback: throughput and latency percentiles (a benchmark: nothing fails
# on time; bounded by BENCH_ROBOT_SECONDS per size).
BENCH_ROBOT_CLIENTS ?= 50
BENCH_ROBOT_SECONDS ?= 60
bench-robot: native
	@scripts/bench-robot.sh $(BUILD) $(BENCH_ROBOT_CLIENTS) 2000 300 $(BENCH_ROBOT_SECONDS)

# okom-check's verdicts against the truth of a simulated contest with every
# error kind (2 000 logs, 35 % of the stations worked sending none): the
# precision and recall of each verdict, the clocks, the checked scores. A
# measurement, not a test (scripts/check-accuracy.py).
BENCH_ACCURACY_DIR ?= $(BUILD)/accuracy
bench-accuracy: native
	@rm -rf $(BENCH_ACCURACY_DIR) && $(NATIVE)/okom-contestgen --stations 3080 --qsos 1050000 --no-log 35 \
	  --every-kind 1 --hour-clock 3 --seed 2024 $(BENCH_ACCURACY_DIR) && scripts/check-accuracy.py $(BUILD) $(BENCH_ACCURACY_DIR)

demo: all
	@scripts/demo.sh $(BUILD)

# Releases. The zip's Stats.dll is the build's without debug information;
# the package holds the tools (okom-check too, once the tree has it), their
# man pages, the README and the license.
PREFIX ?= /usr/local
dist: win32 web
	@scripts/build.sh $(WIN32) --target dist
	@scripts/build.sh $(WEB_BUILD) --target web_dist

deb: native
	@cd $(NATIVE) && cpack -G DEB
	@scripts/write-sums.sh dist

install: native
	@cmake --install $(NATIVE) --prefix $(PREFIX) --strip

# What a user of the releases meets: the package unpacked (nothing is
# installed) and make install into a folder give the same working tools;
# the zip's DLL works beside the test host under Wine.
test-package: dist deb
	@tests/release/package_test.sh $(BUILD) dist

# Two clean builds of Stats.dll and the zip, and of the browser page and
# its zip, from two copies of the tree in other folders: the same bytes.
test-reproducible: deps
	@tests/release/reproducible_build.sh $(JOBS)

# Installs the package for real with apt-get and removes it again; its
# dependency hamradio-files stays.
test-deb-install: deb
	@tests/release/deb_install_test.sh dist

clean:
	rm -rf $(BUILD)
