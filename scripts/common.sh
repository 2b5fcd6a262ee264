# Shared by the scripts, which source it.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release_products=$root/build/release/ZelMultiEffect_artefacts/Release

# install_packages JOB...: installs what is missing of the packages that packages.txt lists for these jobs.
install_packages() {
    command -v dpkg-query >/dev/null || return 0

    local job package missing=() sudo=()
    while read -r job package; do
        if [[ -n $job && " $* " == *" $job "* ]] \
            && [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
            missing+=("$package")
        fi
    done <"$root/scripts/packages.txt"

    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)

    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [BUILD OPTION...]
build() (
    cd "$root"
    cmake --preset "$1" --log-level WARNING -DZEL_WARNINGS_AS_ERRORS="${CI:-OFF}" >/dev/null
    cmake --build --preset "$@"
)

# Our own C++ files, one to a line.
list_sources() {
    find "$root" -path "$root/build" -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort
}
