# A front for CMake. `make demo PORT=2323` waits for a caller instead of making a local call.

# The tests mostly wait for doors, so many can share a core.
CTEST = ctest --parallel $$((4 * $$(nproc))) --output-on-failure --test-dir
SOURCES = $(shell find src host tests bench -name '*.cpp' -o -name '*.h')

.PHONY: all demo test sanitize bench lint format clean build-packages demo-packages test-packages

all: build-packages
	@cmake -S . -B build -G Ninja --log-level=WARNING >/dev/null
	@cmake --build build

demo: demo-packages all
	@build/host/demo build/board $(PORT)

test: test-packages
	cmake -S . -B build -G Ninja -DKVO_TESTS=ON
	cmake --build build --target all checks
	$(CTEST) build

sanitize: test-packages
	cmake -S . -B build/sanitized -G Ninja -DKVO_TESTS=ON -DKVO_SANITIZE=ON
	cmake --build build/sanitized --target all checks
	$(CTEST) build/sanitized

bench: test-packages
	cmake -S . -B build -G Ninja -DKVO_TESTS=ON
	cmake --build build --target all benchmark
	build/bench/benchmark

lint: test-packages
	@clang-format --dry-run --Werror $(SOURCES)
	cmake -S . -B build -G Ninja -DKVO_TESTS=ON
	find src host bench tests/harness -name '*.cpp' | xargs -P $$(nproc) -n 4 clang-tidy -p build --quiet

format:
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

build-packages:
	@.ci/install-packages build

demo-packages: build-packages
	@.ci/install-packages demo

test-packages:
	@.ci/install-packages build demo test
