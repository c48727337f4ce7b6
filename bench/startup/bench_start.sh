#!/bin/sh
# bench_start.sh [BUILD_DIR [RUNS]]: the time from launch to the first window
# on the screen, arvelin against okno_minimalne (a bare Qt window), the two in
# turn on one X server (Xvfb through xvfb-run when DISPLAY is unset), after a
# warm-up run of each. Prints each one's median wall and processor (user +
# system) time and the median of the pairs' ratios: on a busy machine the
# processor time is the steadier figure. arvelin runs with a fresh HOME and
# quits once its start window shows.
set -eu
BIN=$(cd "${1:-build}/bin" && pwd)
RUNS=${2:-21}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "${1:-build}" "$RUNS"
fi
DOM=$(mktemp -d)
trap 'rm -rf "$DOM"' EXIT
czas() {
    /usr/bin/time -f "%e %U %S" -o "$DOM/czas" "$@" >/dev/null 2>&1 || true
    awk '{ printf "%.0f %.0f", $1 * 1000, ($2 + $3) * 1000 }' "$DOM/czas"
}
program="env HOME=$DOM ARVELIN_KONIEC_PO_STARCIE=1 $BIN/arvelin"
minimalne="env HOME=$DOM $BIN/okno_minimalne"
czas $program >/dev/null
czas $minimalne >/dev/null
i=0
while [ "$i" -lt "$RUNS" ]; do
    echo "$(czas $program) $(czas $minimalne)"
    i=$((i + 1))
done > "$DOM/czasy"
awk '
    function mediana(t, n,   i, j, x) {
        for (i = 2; i <= n; i++) { x = t[i]; for (j = i - 1; j > 0 && t[j] > x; j--) t[j + 1] = t[j]; t[j + 1] = x }
        return n % 2 ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2
    }
    { a[NR] = $1; pa[NR] = $2; b[NR] = $3; pb[NR] = $4; r[NR] = $1 / $3; pr[NR] = $2 / ($4 > 0 ? $4 : 1) }
    END {
        printf "                 wall ms  processor ms\n"
        printf "arvelin         %8.0f  %12.0f\n", mediana(a, NR), mediana(pa, NR)
        printf "okno_minimalne  %8.0f  %12.0f\n", mediana(b, NR), mediana(pb, NR)
        printf "ratio           %8.2f  %12.2f   (median of %d pairs)\n", mediana(r, NR), mediana(pr, NR), NR
    }' "$DOM/czasy"
