# The two commands of the README, `make run` and `make test`, and the targets a developer runs on
# their own: build, test-unit, format, format-check, asan, fuzz, bench, soak, soak-main, package,
# clean.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
# Warnings are errors in every build the tests run on.
CMAKE_FLAGS ?= -DQXM_WERROR=ON
export QXM_DATA_DIR ?= $(CURDIR)/$(BUILD)/run-data

.PHONY: all deps configure build run test test-unit format format-check asan fuzz bench package clean soak soak-main

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G "$(GENERATOR)" $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash tools/run.sh "$(BUILD)"

# Every test: the main tree (unit, end-to-end, Qt), the unit tests and the driver sweeps again
# under AddressSanitizer and UBSan, and the fuzz targets built with clang.
#
# intercept_tls_get_addr=0: this compiler's sanitizer runtime takes a thread-local block that a
# plug-in's thread_local got from malloc for an old glibc layout whenever the block happens to
# start 16 bytes into a page, reads the two words before it as a range, and the leak checker's
# tracer then dies at exit after every check has passed (seen at random in the sweeps, which
# load and unload the drivers many times). The blocks are still reached through the thread's
# own pointers, so no leak goes unseen.
SAN_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1

test: format-check build asan fuzz
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS) -L fuzz --no-tests=ignore --timeout 600
	cd $(ASAN_BUILD) && $(SAN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L unit --timeout 600
	# The sweep makes a data folder of its own.
	cd $(ASAN_BUILD) && env -u QXM_DATA_DIR $(SAN_ENV) ctest --output-on-failure -j $(JOBS) -L sweep --timeout 1500
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE sweep --timeout 600

# The unit tests of the main tree alone (headless, label unit), as `make test` runs them there.
test-unit: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L unit --timeout 600

# Formats the tree with .clang-format; the check fails on any file that does not follow it.
format: deps
	@bash tools/format.sh

format-check: deps
	@bash tools/format.sh --check

asan: deps
	cmake -S . -B $(ASAN_BUILD) -G "$(GENERATOR)" $(CMAKE_FLAGS) -DQXM_SANITIZE=ON -DQXM_WITH_QT=OFF \
	  -DQXM_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD) -j $(JOBS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G "$(GENERATOR)" $(CMAKE_FLAGS) -DQXM_FUZZ=ON \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Longer sweeps with fresh seeds (each printed before it runs): SEEDS seeds of STEPS steps per
# family in the sanitizer tree (`soak`) or the main tree (`soak-main`); FAMILY=ostra|pavi|dresk|
# kiv|sorn for one family, SEED=n to replay one (a seed replays in either tree), LINE=rtu over the
# serial line (Modbus RTU on a pty pair, socat) in place of TCP. After the runs the panels,
# controls and menu items reached are printed per family; a panel a driver built and the soak
# never reached fails it.
SEEDS ?= 3
STEPS ?= 20000
FAMILY ?= ostra pavi dresk kiv sorn
LINE ?= tcp
define SOAK_RUN
	@cd $(1) && rm -f soak-coverage.tsv && fail=0; for i in $$(seq $(SEEDS)); do \
	  seed=$${SEED:-$$(( (RANDOM << 15 | RANDOM) % 1000000000 ))}; \
	  for fam in $(FAMILY); do echo "soak $$fam seed $$seed, $(STEPS) steps"; \
	    $(SAN_ENV) QT_QPA_PLATFORM=offscreen \
	    QXM_SWEEP_COVERAGE=$$PWD/soak-coverage.tsv QXM_SWEEP_SEED=$$seed QXM_SWEEP_STEPS=$(STEPS) QXM_SWEEP_LINE=$(LINE) \
	    ./tests/sweep/sweep_test --gtest_filter="Families/Soak.Seed/$$fam" --gtest_brief=1 || fail=1; done; done; \
	  bash $(CURDIR)/tests/sweep/coverage.sh soak-coverage.tsv || fail=1; exit $$fail
endef
soak: asan
	$(call SOAK_RUN,$(ASAN_BUILD))

soak-main: build
	$(call SOAK_RUN,$(BUILD))

# Runs every benchmark of the main tree; each one runs to its end, and a benchmark that fails is
# named and fails the target.
bench: build
	@fail=""; for b in $(BUILD)/bench/*_bench; do [ -x "$$b" ] || continue; \
	  "$$b" || fail="$$fail $${b##*/}"; done; \
	  if [ -n "$$fail" ]; then echo "failed:$$fail" >&2; exit 1; fi

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
