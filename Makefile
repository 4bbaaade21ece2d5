# The two commands of the README. Both install what is missing first.
#   make run   - build and start Quorvane against the embedded demo chat room
#   make test  - build and run every test, then the test suite again under
#                AddressSanitizer + UndefinedBehaviorSanitizer
#   make bench - build and run the benchmarks
#   make fuzz  - build the fuzzers and run each for a short while
#   make package - build the Debian package (build/package/quorvane_*.deb)

.PHONY: run test build deps bench fuzz package clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

# Only what the program needs to run: itself, its chat library, the stores.
run: deps
	cmake --preset default
	cmake --build --preset default --target runnable
	./scripts/run.sh

# The tests keep to their own temporary folders, ports and displays, so they
# run side by side, one per core.
TEST_JOBS ?= $(shell nproc)

test: deps
	cmake --preset default
	cmake --build --preset default
	ctest --preset default --parallel $(TEST_JOBS)
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan --parallel $(TEST_JOBS)

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	./scripts/bench.sh

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	./scripts/fuzz.sh

package: deps
	cmake --preset package
	cmake --build --preset package --target package

clean:
	rm -rf build
