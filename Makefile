# Each target installs what it needs. JUCE_DIR=<folder> builds with a JUCE 8 of your own.

VST3_DIR ?= $(HOME)/.vst3
SOURCES = $(shell find src host tests bench -name '*.h' -o -name '*.cpp')

# $(call build,preset,target)
build = cmake --preset $(1) --log-level=NOTICE && cmake --build build/$(1) --target $(2)

.PHONY: bundle run install test sanitize bench format packages clean
.NOTPARALLEL:

bundle: packages
	$(call build,release,BrindleQ3_VST3)

run: packages
	$(call build,release,brindle-host)
	build/release/host/brindle-host --fallback build

install: bundle
	cmake --install build/release --component bundle --prefix "$(VST3_DIR)"

test: packages
	@clang-format --dry-run --Werror $(SOURCES)
	$(call build,release,all)
	scripts/with-display ctest --preset release

sanitize: packages
	$(call build,asan,brindle-tests)
	scripts/with-display ctest --preset asan
	$(call build,tsan,brindle-tests)
	scripts/with-display ctest --preset tsan
	scripts/with-display ctest --preset tsan-bundle

bench: packages
	$(call build,release,brindle-bench)
	scripts/with-display build/release/bench/brindle-bench

format: packages
	@clang-format -i $(SOURCES)

packages:
	@scripts/install-packages

clean:
	rm -rf build
