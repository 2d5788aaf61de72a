# The two commands a new machine needs: `make play` and `make test`.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
TSAN_BUILD ?= build-tsan
TSAN_LEVELS ?= 3
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 180
FUZZ_JOBS ?= 2
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ARGS ?=

.PHONY: all deps build play test test-sanitize test-tsan fuzz bench clean update-screenshots

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

play: build
	@./scripts/play.sh $(BUILD)/popfall $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DPOPFALL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The tests labelled tsan (the threads of the ads and analytics modules) and a headless autoplay,
# under ThreadSanitizer; only those targets are built.
test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DPOPFALL_TSAN=ON -DPOPFALL_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target popfall_tsan
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	  ctest --test-dir $(TSAN_BUILD) -L tsan --output-on-failure -j $(JOBS)
	rm -rf $(TSAN_BUILD)/autoplay-data
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_BUILD)/popfall --headless --autoplay --levels $(TSAN_LEVELS) --seed 1 \
	  --data-dir $(TSAN_BUILD)/autoplay-data

# Each fuzz target runs FUZZ_SECONDS, FUZZ_JOBS of them at a time (clang's libFuzzer).
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DPOPFALL_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	./fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# Replays the screenshot moments, writes them over tests/screenshots/reference (when a change of
# looks is meant), then checks them once more against what it wrote.
SCREENSHOT_TESTS = '^Moments/ScreenshotCheck\.'
update-screenshots: build
	POPFALL_UPDATE_SCREENSHOTS=1 ctest --test-dir $(BUILD) -R $(SCREENSHOT_TESTS) --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD) -R $(SCREENSHOT_TESTS) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
