# Shared by ./play, ./test, .ci/run and the tools. All but run_tool work from the root of the project.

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
    elif command -v sudo >/dev/null; then
        echo "Installing missing packages with sudo, which may ask for your password: ${missing[*]}" >&2
        as_root=(sudo)
    else
        # Once they are installed, nothing more needs root.
        echo "Some packages are missing, and there is no sudo to install them with. As root, run" >&2
        echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        echo "and then run this again as yourself." >&2
        exit 1
    fi
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

configured_here() {
    grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "build/$1/CMakeCache.txt"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    # A build folder remembers where it was configured and is of no use once the project has moved.
    if [[ ! -f build/$preset/build.ninja ]] || ! configured_here "$preset"; then
        cmake --preset "$preset" --fresh --log-level=WARNING >&2
    fi
    cmake --build --preset "$preset" ${1:+--target} "$@" >&2
}

# run_tool PRESET PROGRAM [ARGUMENT...]
# Builds one of the project's programs and becomes it. A build folder that was made under another path, as in a
# container, cannot be updated from here and is used as it is.
run_tool() {
    local preset=$1 program=$2 root
    root=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/..
    shift 2
    (
        cd "$root"
        if [[ -f build/$preset/build.ninja ]] && ! configured_here "$preset"; then
            echo "build/$preset was configured under another path: running its $program without rebuilding." >&2
        else
            install_packages
            build "$preset" "$program"
        fi
    )
    exec "$root/build/$preset/$program" "$@"
}
