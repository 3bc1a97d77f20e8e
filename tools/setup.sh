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

# One job for each core, but no more than the memory holds at so many megabytes each; QUILLMARSH_JOBS, when set, says
# how many instead, for a machine that is shared.
jobs_of() {
    if [ -n "${QUILLMARSH_JOBS:-}" ]; then
        echo "$QUILLMARSH_JOBS"
        return
    fi
    awk -v cores="$(nproc)" -v size="$1" \
        '/MemTotal/ { fit = int($2 / 1000 / size); print fit < 1 ? 1 : fit < cores ? fit : cores }' /proc/meminfo
}

# Builds the targets of a preset, or all of them.
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$root/build/$preset" -j "$(jobs_of 1200)" "$@"
}
