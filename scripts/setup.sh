#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vendrix need,
# and generates the foreign locales the file-format tests run under.
# Idempotent: when every package and locale is present it installs nothing and
# prints nothing but a one-line confirmation.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache lld locales
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6sql6-sqlite libsqlite3-dev libqt6sql6-psql qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  qt6-translations-l10n
  libcurl4-openssl-dev libssl-dev zlib1g-dev libsodium-dev libxml2-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  openssh-server openssh-client
  postgresql-15 postgresql-client-15 libpq-dev
)
# The engines' own tools the database-operation tests run: the sqlite3 shell
# (pg_dump, pg_restore and createdb come with postgresql-client-15).
packages+=(sqlite3)
# The e-invoice tests run the published schematron rules (XSLT 2.0) with Saxon-HE.
packages+=(default-jre-headless libsaxonhe-java)
# The Danish OIOUBL schematron is XSLT 1.0, run with xsltproc.
packages+=(xsltproc)
# The print spooler (CUPS client library).
packages+=(libcups2-dev)
# The bill tests read the text of the PDFs they make (pdftotext).
packages+=(poppler-utils)
# Report sheets are written as XLSX by libxlsxwriter; the tests read them back
# with xlsx2csv.
packages+=(libxlsxwriter-dev xlsx2csv)
# Report layouts ask for "Arial": Liberation Sans is drawn in its place, with its widths.
packages+=(fonts-liberation2)
# Letters draw their QR codes with libqrencode; the letter tests read the merged
# document with unrtf and the QR picture with zbarimg.
packages+=(libqrencode-dev unrtf zbar-tools)
# A mailed letter's PDF is encrypted with libqpdf.
packages+=(libqpdf-dev)
# The letter editor checks spelling with Hunspell and the dictionaries of the
# shipped languages.
packages+=(libhunspell-dev hunspell-da hunspell-no hunspell-sv hunspell-tr hunspell-en-us)

# The road of a sale runs again on a virtual X display (xvfb-run needs xauth).
packages+=(xvfb xauth)

# The outside stage (tests/outside, label outside) drives the built program as its
# own process: an X server of a till's screen with a window manager, a D-Bus
# session with the accessibility bus and the Python bindings of its tree, a
# picture of the screen for a failed step (import) and keys through the X server.
packages+=(xvfb openbox dbus at-spi2-core python3-pyatspi imagemagick xdotool)

# The layout test of changed files runs clang-format against .clang-format.
packages+=(clang-format)

# The table of benchmark ratios (scripts/bench-ratios.sh) is made by python3.
packages+=(python3)
# The recurrence tests ask dateutil's rrule (through /usr/bin/python3) for the days a
# pattern's range holds.
packages+=(python3-dateutil)
# The mail tests send to a local mail server (tests/support/smtp_sink.py: aiosmtpd,
# with a certificate that openssl makes for the run).
packages+=(python3-aiosmtpd openssl)

# Fuzzing (scripts/fuzz.sh): clang with its libFuzzer and sanitizer runtimes.
packages+=(clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

# The golden-file tests write their files under these locales.
locales=(tr_TR nb_NO)
has_locale() { locale -a 2>/dev/null | grep -qix "$1\.utf-\?8"; }
missing_locales=()
for l in "${locales[@]}"; do
  has_locale "$l" || missing_locales+=("$l")
done

if [ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ]; then
  echo "setup: all packages and locales present"
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
for l in "${missing_locales[@]}"; do
  echo "setup: generating the locale $l.UTF-8"
  if ! "${sudo_cmd[@]}" localedef -i "$l" -c -f UTF-8 "$l.UTF-8"; then
    echo "setup: could not generate $l.UTF-8; the golden-file tests will be skipped under it" >&2
  fi
done
