# Sourced by the benchmark scripts: CPU use of a process from /proc.
HZ=$(getconf CLK_TCK)

# CPU seconds used by a process (user + system).
cpu() { awk -v hz="$HZ" '{print ($14 + $15) / hz}' "/proc/$1/stat"; }
olc() {  # olc PID SECONDS -> percent of one core
  local a b
  a=$(cpu "$1")
  sleep "$2"
  b=$(cpu "$1")
  awk -v a="$a" -v b="$b" -v s="$2" 'BEGIN{printf "%.2f", (b - a) * 100 / s}'
}
