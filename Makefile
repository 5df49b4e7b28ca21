# The two commands a new user needs: `make run` plays the game, `make test` passes the tests.
# Both install the Debian packages the build needs when they are missing.

PACKAGES := cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsqlite3-dev \
            nlohmann-json3-dev libcairo2-dev libgtest-dev libgmock-dev \
            libbenchmark-dev fonts-dejavu-core fonts-noto-cjk xvfb xauth
PRESET ?= release
WERROR ?= OFF
ARGS ?=
JOBS ?= $(shell nproc)

# Tests draw with SDL's software renderer and play sound into the dummy driver, so they need no screen.
TEST_ENV := SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
XVFB := $(if $(DISPLAY),,$(if $(shell command -v xvfb-run),xvfb-run -a -s "-screen 0 1280x1400x24",))

.PHONY: all deps build run test bench screenshots package clean web web-deps web-packages web-run

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		if [ "$$(id -u)" = 0 ]; then \
			echo "Installing: $$missing"; \
			apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
		else \
			echo "These Debian packages are missing; install them as root, then run make again:"; \
			echo "  sudo apt-get install $$missing"; \
			exit 1; \
		fi; \
	fi

build: deps
	cmake --preset $(PRESET) -DSOLITAIRE_WERROR=$(WERROR) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./build/$(PRESET)/solitaire $(ARGS)

test: build
	$(TEST_ENV) $(XVFB) ctest --preset $(PRESET) -j $(JOBS)

bench: build
	./build/$(PRESET)/bench/engine_bench
	SOLITAIRE_DATA=build/$(PRESET)/data ./build/$(PRESET)/bench/table_bench
	SOLITAIRE_DATA=build/$(PRESET)/data ./build/$(PRESET)/bench/win_signal_bench
	./build/$(PRESET)/bench/solver_bench
	./build/$(PRESET)/bench/decode_bench
	bench/first_playable.sh build/$(PRESET)
	bench/celebration.sh build/$(PRESET)

# Renders the screenshot set (start-up, deal, drag, menus, finish, win, statistics) headless into
# build/screenshots/ and checks each picture.
screenshots: build
	$(TEST_ENV) tests/app/screenshots.sh build/$(PRESET)/solitaire build/$(PRESET)/tools/playscript/playscript \
		build/$(PRESET)/tools/shotcheck/shotcheck build/screenshots

# Builds the Debian package build/$(PRESET)/solitaire_VERSION_ARCH.deb (install it with apt-get install ./FILE).
package: build
	cd build/$(PRESET) && cpack -G DEB

clean:
	rm -rf build

# Rebuilds the deal tables data/ey and data/sd and their sidecars from a fixed seed (same output every
# time), and says how long the full regeneration took.
.PHONY: deals deal-stocks
deals: build
	@start=$$(date +%s); ./build/$(PRESET)/tools/dealgen/dealgen --seed 1 --out data && \
	echo "make deals: full regeneration took $$(( $$(date +%s) - start )) s"

# Only the last pass of `make deals`: gives each sidecar row a stock order won in draw three, for the
# tables already in data/.
deal-stocks: build
	@start=$$(date +%s); ./build/$(PRESET)/tools/dealgen/dealgen --seed 1 --out data --stocks-only && \
	echo "make deal-stocks took $$(( $$(date +%s) - start )) s"

# The browser build: build/web/ holds index.html, solitaire.js, .wasm and .data (the desktop build's data
# folder packed). Its libraries come from Debian's source packages, built once into build/web-deps by
# tools/web/build-deps.sh and reused after that. `make web-run` serves it on 127.0.0.1.
WEB_PACKAGES := emscripten dpkg-dev tcl chromium nodejs
WEB_PORT ?= 8080
# Where the libraries are built; CI keeps them outside its fresh clone, so later runs reuse them.
WEB_DEPS ?= $(CURDIR)/build/web-deps
export NODE_PATH ?= /usr/share/nodejs

web-packages:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WEB_PACKAGES)"

web-deps: web-packages
	JOBS=$(JOBS) WEB_DEPS=$(WEB_DEPS) tools/web/build-deps.sh

web: build web-deps
	cmake --preset web -DSOLITAIRE_WEB_DATA=$(CURDIR)/build/$(PRESET)/data \
		-DSOLITAIRE_WEB_DEPS=$(WEB_DEPS)/prefix -DSOLITAIRE_WERROR=$(WERROR) >/dev/null
	cmake --build --preset web -j $(JOBS)

web-run: web
	node tools/web/serve.mjs build/web $(WEB_PORT)
