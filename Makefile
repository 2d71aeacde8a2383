# Front door: `make run` and `make test`. Everything else is a helper of theirs.
BUILD      ?= build
# The instrumented build whose runs of the benchmark workloads steer the
# optimisation of $(BUILD).
PROFILE_BUILD ?= build-profile
PROFILE_DATA  := $(abspath $(PROFILE_BUILD))/profiles
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# Every word lookup made afresh: the reference the lookup programs test the
# remembered lookups against.
PLAIN_BUILD ?= build-plain
ARGS       ?=
FUZZ_SECONDS ?= 300

.PHONY: all deps profile build build-asan build-fuzz build-plain run test bench fuzz clean

all: build

deps:
	@scripts/install-deps

profile: deps
	@cmake -S . -B $(PROFILE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_PROFILE_GENERATE=$(PROFILE_DATA) >/dev/null
	@ninja -C $(PROFILE_BUILD) qelta-view
	@scripts/train-profile $(PROFILE_BUILD)/qelta-view $(PROFILE_DATA)

build: profile
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_PROFILE_USE=$(PROFILE_DATA) >/dev/null
	@ninja -C $(BUILD)

build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=ON >/dev/null
	@ninja -C $(ASAN_BUILD)

build-fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON >/dev/null
	@ninja -C $(FUZZ_BUILD)

build-plain: deps
	@cmake -S . -B $(PLAIN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_PLAIN_LOOKUPS=ON >/dev/null
	@ninja -C $(PLAIN_BUILD) qelta-view

run: build
	@./$(BUILD)/qelta-view $(ARGS)

test: build build-asan build-fuzz build-plain
	@scripts/run-tests $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PLAIN_BUILD)

bench: build
	@python3 bench/run.py $(BUILD)/qelta-view

fuzz: build-fuzz
	@scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(PROFILE_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PLAIN_BUILD)
