# Shared by ./play, ./test and .ci/run, which source it from the root of the project.

# Installs whatever of packages.txt is missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; make sure that the equivalents of packages.txt are installed." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID == 0)); then
        echo "Installing missing packages: ${missing[*]}" >&2
    else
        echo "Installing missing packages with sudo, which may ask for your password: ${missing[*]}" >&2
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    # A build folder remembers where it was configured and is of no use once the project has moved.
    if [[ ! -f build/$preset/build.ninja ]] ||
        ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "build/$preset/CMakeCache.txt"; then
        cmake --preset "$preset" --fresh --log-level=WARNING >&2
    fi
    cmake --build --preset "$preset" ${1:+--target} "$@" >&2
}
