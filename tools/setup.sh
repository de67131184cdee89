# shellcheck shell=bash
# What ./play and ./test share. Sourced, from the repository's root.

# How the command was called, sourced as this is with that command's arguments.
called_as="./${0##*/}${*:+ $*}"

# stage TITLE: names the step that comes next, so that the lines of one build or test run are told from another's.
stage() {
    echo "== $*"
}

# install_packages GROUP...: installs what is missing of those groups of packages.txt. apt's and dpkg's output goes to
# build/apt.log, and only its last lines are shown, on a failure.
install_packages() {
    local package missing=() as_root=() log=$PWD/build/apt.log started status=0
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done < <(awk -v wanted=" $* " '
        /^\[/ { chosen = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        chosen && NF && !/^#/ { print $1 }' packages.txt)
    ((${#missing[@]})) || return 0

    # Without root, sudo asks for the password, if it wants one, before apt's output goes to the log.
    if ((EUID != 0)); then
        { can_sudo && sudo true; } || cannot_install "${missing[@]}"
        as_root=(sudo)
    fi

    mkdir -p build
    echo "Installing $(count ${#missing[@]} package), with apt's output in $log"
    started=$SECONDS
    if ! "${as_root[@]}" apt-get update --error-on=any >"$log" 2>&1; then
        echo "apt-get update failed (see the log), so the package lists already on this machine are used."
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" \
        >>"$log" 2>&1 </dev/null || status=$?
    if ((status)); then
        echo "Installing failed with status $status. The last lines of $log:" >&2
        tail -n 20 "$log" >&2
        exit $status
    fi
    echo "Installed in $((SECONDS - started)) s."
}

# can_sudo: whether sudo is there and may be used, at once or after asking for a password on the terminal.
can_sudo() {
    command -v sudo >/dev/null || return 1
    sudo -n true 2>/dev/null && return 0
    { : </dev/tty; } 2>/dev/null
}

# cannot_install PACKAGE...: says how to install them as root, and stops.
cannot_install() {
    echo "$called_as needs $(count $# missing package). Installing takes root, and sudo doesn't give it to you." >&2
    echo "As root (for example after 'su -'), run this, then $called_as again:" >&2
    echo "    apt-get install --no-install-recommends $*" >&2
    exit 1
}

# count N WORD...: "1 package", "2 packages".
count() {
    local n=$1
    shift
    echo "$n $*$( ((n == 1)) || echo s)"
}

configure() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]: builds everything when no target is named.
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

build_for_phone() {
    build release assets
    build browser
}
