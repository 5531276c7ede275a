# Sourced by the scripts that start okom-robot for a while (make demo, the
# browser test): start_robot ROBOT DATA-DIR [OPTION...] starts it on a free
# loopback port and sets robot_url (http://127.0.0.1:PORT/) and robot_pid;
# it is stopped when the script exits. Its output is in DATA-DIR.out and
# DATA-DIR.err.
start_robot() {
  local robot="$1" data="$2"
  shift 2
  "$robot" --data "$data" --listen 127.0.0.1:0 "$@" >"$data.out" 2>"$data.err" &
  robot_pid=$!
  trap 'kill "$robot_pid" 2>/dev/null; wait "$robot_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 1 100); do grep -q serving "$data.out" 2>/dev/null && break; sleep 0.1; done
  robot_url="$(grep -o 'http://[0-9.:]*/' "$data.out" || true)"
  [ -n "$robot_url" ] || { echo "okom-robot did not start:" >&2; cat "$data.err" >&2; return 1; }
}
