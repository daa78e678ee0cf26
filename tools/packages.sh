# The one list of Debian packages, and the steps that the scripts share. To be sourced from bash.

GAME_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation)
DESKTOP_PACKAGES=(xvfb openbox xdotool x11-utils)
CHECK_PACKAGES=("${GAME_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}" libgtest-dev clang-format)
ARTWORK_PACKAGES=(nodejs npm librsvg2-bin imagemagick)

# install_packages NAME...: installs those that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; going on as if it had the like of: $*" >&2
        return
    fi
    # A package also counts as there when an installed one provides it.
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package} ${Provides}\n' | grep '^installed ' | tr ', ' '\n')
    for package in "$@"; do
        grep -qxF -- "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER OPTION...: readies a build folder. Call it from the project's top folder.
configure() {
    # CMake refuses a cache that was made before the project was moved or copied.
    local cache=$1/CMakeCache.txt
    if [[ -f $cache && ! $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache") -ef . ]]; then
        rm -rf "$1"
    fi
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}

# build_release TARGET...: builds into build/release. Call it from the project's top folder.
build_release() {
    configure build/release -DCMAKE_BUILD_TYPE=Release
    cmake --build build/release --target "$@"
}
