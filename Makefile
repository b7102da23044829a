# The two commands of the README, and the few steps they are made of.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
SAMPLE ?= samples/sample.rel

.PHONY: run test deps configure build test-asan clean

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

clean:
	rm -rf $(BUILD)
