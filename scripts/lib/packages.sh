# shellcheck shell=bash
# Sourced by the other scripts: installs the Debian packages that are missing, and only those.

this_script="scripts/$(basename "$0")"

# Under sudo the build would leave files in the user's tree that only root may change, and the next plain run would
# fail on them. The scripts ask for the password themselves when they have something to install.
if ((EUID == 0)) && [[ -n ${SUDO_USER:-} && $(stat -c %u .) != 0 ]]; then
  echo "$this_script: run it without sudo; it asks for the password itself when it has something to install" >&2
  exit 1
fi

# A line as each long step starts, so that a quiet minute reads as work.
step() {
  echo "$this_script: $*"
}

install_packages() {
  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "$this_script: sudo is missing: run it as root, or install sudo, or as root run" \
        "apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
