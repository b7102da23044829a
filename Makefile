# The two commands of the README, and the few steps they are made of.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
SAMPLE ?= samples/sample.rel

.PHONY: run test deps configure build test-asan fuzz clean
ASAN_BUILD ?= build-asan
FUZZ_SECONDS ?= 60

run: build
	./scripts/run $(BUILD) $(SAMPLE)

test: build
	cd $(BUILD) && ctest --output-on-failure --timeout 600 -j2

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j2

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALVEX_SANITIZE=ON -DTALVEX_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j2
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure --timeout 900 -j2

# Every fuzz target for FUZZ_SECONDS each, in build-fuzz/ (scripts/fuzz).
fuzz:
	./scripts/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
