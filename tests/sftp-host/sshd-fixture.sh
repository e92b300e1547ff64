#!/usr/bin/env bash
# An OpenSSH server for one test, on 127.0.0.1 only, with keys made for the run.
#   sshd-fixture.sh DIR
# Makes in DIR (an empty private folder): the host key host_ed25519, the user keys
# user_ed25519 (no passphrase) and user_secret_ed25519 (passphrase in user_secret.passphrase),
# authorized_keys with both, the served folder "served" (where the SFTP login starts) and
# sshd_config. Starts sshd as the current user on a free port, prints "port N" once it
# listens, then waits until its standard input closes (the test ended, or died) and stops the
# server it started. Lines in $SSHD_FIXTURE_EXTRA_CONFIG come first in sshd_config, so they
# win over the fixture's own (a test's login rules: PasswordAuthentication yes, UsePAM yes). Exit status 77: no sshd installed.
set -euo pipefail
dir="${1:?usage: sshd-fixture.sh DIR}"
sshd=/usr/sbin/sshd
[[ -x "$sshd" ]] || { echo "sshd-fixture: $sshd is not installed" >&2; exit 77; }

ssh-keygen -q -t ed25519 -N '' -C fixture-host -f "$dir/host_ed25519"
ssh-keygen -q -t ed25519 -N '' -C fixture-user -f "$dir/user_ed25519"
printf '%s' 'correct horse battery' >"$dir/user_secret.passphrase"
ssh-keygen -q -t ed25519 -N 'correct horse battery' -C fixture-secret -f "$dir/user_secret_ed25519"
cat "$dir/user_ed25519.pub" "$dir/user_secret_ed25519.pub" >"$dir/authorized_keys"
mkdir -p "$dir/served"
# As root, sshd wants its privilege separation folder, which a container may not have yet.
if [[ $(id -u) -eq 0 && ! -d /run/sshd ]]; then mkdir -p -m 0755 /run/sshd; fi

# Without PAM, sshd refuses an account whose password is locked ("!" in shadow, as useradd
# leaves a CI user), even for a key; as another user than root, PAM's account check (through
# its setgid helper) lets the key in, and the session steps it cannot take only fail.
use_pam=no
if [[ $(id -u) -ne 0 ]]; then use_pam=yes; fi

pid=""
stop() {
  if [[ -n "$pid" ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
  fi
}
trap stop EXIT

for _ in $(seq 20); do
  port=$((20000 + RANDOM % 40000))
  # The test's own lines first: sshd takes the first value it reads for most keywords.
  cat >"$dir/sshd_config" <<CONFIG
${SSHD_FIXTURE_EXTRA_CONFIG:-}
Port $port
ListenAddress 127.0.0.1
HostKey $dir/host_ed25519
PidFile $dir/sshd.pid
AuthorizedKeysFile $dir/authorized_keys
AllowUsers $(id -un)
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM $use_pam
StrictModes no
PermitRootLogin prohibit-password
Subsystem sftp internal-sftp -d $dir/served
LogLevel INFO
CONFIG
  "$sshd" -D -e -f "$dir/sshd_config" 2>"$dir/sshd.log" </dev/null &
  pid=$!
  for _ in $(seq 200); do
    if grep -q "Server listening on 127.0.0.1 port $port" "$dir/sshd.log"; then
      echo "port $port"
      cat >/dev/null  # until the test closes our input
      exit 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  stop  # the port was taken (or the server did not start): another one
done
echo "sshd-fixture: sshd did not start; its log:" >&2
cat "$dir/sshd.log" >&2
exit 1
