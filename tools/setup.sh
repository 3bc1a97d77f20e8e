# Shared by ./play and ./check, which have set $root.

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 2
}

# Installs those of the packages on standard input that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || fail "this is not Debian; install the equivalents of $root/packages.txt"
    local wanted missing sudo=()
    mapfile -t wanted < <(sed 's/#.*//' | xargs -n1)
    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "sudo is missing; as root, run: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the targets of a preset, or all of them, with no more compilers at once than the memory holds.
build() {
    local preset=$1 jobs
    shift
    jobs=$(awk -v cores="$(nproc)" '/MemTotal/ { fit = int($2 / 1200000); print fit < 1 ? 1 : fit < cores ? fit : cores }' /proc/meminfo)
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$root/build/$preset" -j "$jobs" "$@"
}
