# The Debian packages that each job needs. Sourced by the other scripts.

BUILD_PACKAGES=(g++ cmake ninja-build python3 zlib1g-dev libssl-dev libfreetype-dev libjpeg-dev nlohmann-json3-dev
    libcli11-dev googletest libbenchmark-dev)
FONT_PACKAGES=(fonts-dejavu-core fonts-liberation2)
TEST_FONT_PACKAGES=(fonts-dejavu-extra fonts-cantarell fonts-wqy-microhei)
TEST_PACKAGES=(qpdf poppler-utils poppler-data mupdf-tools opentype-sanitizer locales)
BENCH_FONT_PACKAGES=(fonts-wqy-microhei fonts-tlwg-loma-ttf)
WINDOWS_PACKAGES=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev)
WINE_PACKAGES=(wine wine64 fonts-wine fonts-wqy-microhei fonts-tlwg-loma-ttf util-linux)
LINT_PACKAGES=(clang clang-format clang-tidy)
FUZZ_PACKAGES=(clang libclang-rt-dev llvm)

# What apt and dpkg say goes to this log, so that an install shows one line. Each install adds its own part, under a
# line that names the command that asked for it.
PACKAGES_LOG=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/packages.log
PACKAGES_COMMAND="$0${*:+ $*}"

# Installs those of the named packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local count="${#missing[@]} packages"
    ((${#missing[@]} > 1)) || count="1 package"
    echo "Installing $count and what they need (log: $PACKAGES_LOG)" >&2
    ((EUID == 0)) || as_root=(sudo)
    mkdir -p "$(dirname "$PACKAGES_LOG")"
    printf '== %s: %s\n' "$PACKAGES_COMMAND" "${missing[*]}" >>"$PACKAGES_LOG"
    if ! {
        "${as_root[@]}" apt-get -qq update &&
            "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
                apt-get -qq -o DPkg::Lock::Timeout=300 install --no-install-recommends "${missing[@]}"
    } >>"$PACKAGES_LOG" 2>&1; then
        echo "Installing ${missing[*]} failed; see $PACKAGES_LOG" >&2
        return 1
    fi
}
