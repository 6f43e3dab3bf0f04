# Shared by ./run and ./test: installs what is missing, configures and builds.
# Sourced, not executed.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
PG_BIN="/usr/lib/postgresql/15/bin"

# Debian 12 packages the build, the tests and the demo need.
PACKAGES=(
    build-essential cmake ninja-build pkg-config clang-format
    qt6-base-dev qt6-serialport-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n
    libpq-dev postgresql-15 libcups2-dev cups cups-daemon cups-client poppler-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    socat xvfb xauth
    clang-14 libclang-rt-14-dev
)

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

install_missing_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_project() {
    say "Building in $BUILD_DIR"
    if [ ! -f "$BUILD_DIR/build.ninja" ]; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
            -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
    fi
    cmake --build "$BUILD_DIR" -j "$(nproc)"
}

# The parsers' fuzz targets: clang with libFuzzer and the sanitizers, in a folder of their own.
FUZZ_DIR="${FUZZ_DIR:-$ROOT/build-fuzz}"
build_fuzz_targets() {
    say "Building the fuzz targets in $FUZZ_DIR"
    if [ ! -f "$FUZZ_DIR/build.ninja" ]; then
        cmake -S "$ROOT/fuzz" -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
    fi
    cmake --build "$FUZZ_DIR" -j "$(nproc)"
}

# The PostgreSQL server refuses to run as root: as root it runs as "postgres".
as_server_user() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

# init_server DIR PASSWORD: a new cluster in DIR, unix socket in DIR, password authentication.
init_server() {
    local dir="$1" password="$2"
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
    chmod 711 "$dir"
    local pwfile="$dir/.pw"
    printf '%s\n' "$password" >"$pwfile"
    [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$pwfile"
    as_server_user "$PG_BIN/initdb" -D "$dir/data" -U postgres --pwfile="$pwfile" \
        --auth-local=scram-sha-256 --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >/dev/null
    rm -f "$pwfile"
    cat >>"$dir/data/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$dir'
unix_socket_permissions = 0777
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 200
shared_buffers = 128MB
log_min_messages = warning
CONF
}

start_server() {
    local dir="$1"
    as_server_user "$PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null
}

stop_server() {
    local dir="$1"
    [ -f "$dir/data/postmaster.pid" ] || return 0
    as_server_user "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
}

# load_schema DB: every file of db/ in the order db/load.sql gives.
load_schema() {
    psql -X -q -v ON_ERROR_STOP=1 -d "$1" -f "$ROOT/db/load.sql" >/dev/null
}
