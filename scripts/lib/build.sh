# shellcheck shell=bash
# Sourced from the project's root by the scripts that build the game for this machine.
source scripts/lib/packages.sh

# Everything that configuring needs, the tests' libraries included, and Mesa for a machine without a GPU driver.
install_build_packages() {
  install_packages ca-certificates ccache cmake fonts-league-spartan g++ libcli11-dev \
    libcurl4-openssl-dev libegl-dev libegl-mesa0 libfmt-dev libgl1-mesa-dri libgles-dev libglm-dev libgmock-dev \
    libgtest-dev libsdl2-dev libstb-dev libtinygltf-dev mold ninja-build nlohmann-json3-dev "$@"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --target "${@:-all}"
}
