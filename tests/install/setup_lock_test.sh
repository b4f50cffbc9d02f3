#!/usr/bin/env bash
# scripts/setup against stand-ins for dpkg-query and apt-get: a lock held by
# another install is waited for, with a word to say so, and the install then
# goes on; a lock held past the wait, or another failure, fails the setup.
set -euo pipefail
setup=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/bin"
# Every package is missing.
printf '#!/bin/sh\nexit 1\n' > "$dir/bin/dpkg-query"
# Refuses with the lock message as long as the counter file says so.
cat > "$dir/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "apt-get $*" >> "$STUB_DIR/calls"
held=$(cat "$STUB_DIR/held")
if [ "$held" -gt 0 ]; then
  echo $((held - 1)) > "$STUB_DIR/held"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
[ "$(cat "$STUB_DIR/broken")" = yes ] && { echo "E: Unable to locate package nothing" >&2; exit 100; }
exit 0
FAKE
# Run as a user, the setup asks sudo.
printf '#!/bin/sh\nexec "$@"\n' > "$dir/bin/sudo"
chmod +x "$dir/bin/dpkg-query" "$dir/bin/apt-get" "$dir/bin/sudo"

run() {  # held-count broken -> exit status of the setup; its output in $dir/out
  echo "$1" > "$dir/held"
  echo "$2" > "$dir/broken"
  : > "$dir/calls"
  set +e
  STUB_DIR=$dir PATH="$dir/bin:$PATH" GLIMMORA_SETUP_LOCK_POLL=0.1 GLIMMORA_SETUP_LOCK_WAIT=${3:-60} \
    bash "$setup" > "$dir/out" 2>&1
  local status=$?
  set -e
  return $status
}
fail() { echo "FAIL: $*"; cat "$dir/out"; exit 1; }

run 2 no || fail "a lock held twice should be waited for"
grep -q "another package install holds the lock; waiting" "$dir/out" || fail "the wait is not said"
[ "$(grep -c "apt-get .*update" "$dir/calls")" -eq 3 ] || fail "update not retried: $(cat "$dir/calls")"
grep -q "apt-get .*DPkg::Lock::Timeout=60 install" "$dir/calls" || fail "install does not wait for the lock"

if run 0 yes; then fail "another failure must fail the setup"; fi
[ "$(grep -c "apt-get .*update" "$dir/calls")" -eq 1 ] || fail "a failure that is not the lock is retried"

if run 1000 no 1; then fail "a lock held past the wait must fail the setup"; fi
echo "setup waits for the package lock"
