# The table of bench/show_cost.sh: the median of the rounds for every figure
# of every subject, its program + X server beside galaxy's and the floor's,
# then the ratios that the goals are stated in.
# Input lines: name cpu server wakeups peak fps first worstgap late.
function median(name, col,    n, i, j, v, t) {
  n = count[name]
  for (i = 1; i <= n; i++) v[i] = value[name, i, col]
  for (i = 2; i <= n; i++)
    for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
  return v[int((n + 1) / 2)]
}
function times(a, b) {
  return (a in sum) && (b in sum) && sum[b] > 0 ? sprintf("x%.2f", sum[a] / sum[b]) : "-"
}
{
  if (!($1 in count)) order[++names] = $1
  count[$1]++
  for (c = 2; c <= NF; c++) value[$1, count[$1], c] = $c
}
END {
  for (k = 1; k <= names; k++) {
    n = order[k]
    cpu[n] = median(n, 2); srv[n] = median(n, 3)
    sum[n] = cpu[n] + srv[n]
  }
  printf "\n%-15s %8s %8s %8s %8s %8s %9s %8s %8s %6s %8s %8s %5s\n", "subject", "program",
    "server", "sum", "/galaxy", "/floor", "wakeups/s", "a frame", "peak MB", "fps", "first ms",
    "gap ms", ">25ms"
  for (k = 1; k <= names; k++) {
    n = order[k]
    fps = median(n, 6)
    perframe = fps != "-" && fps > 0 ? sprintf("%.2f", median(n, 4) / fps) : "-"
    printf "%-15s %7.3f%% %7.3f%% %7.3f%% %8s %8s %9.1f %8s %8.1f %6s %8s %8s %5s\n", n, cpu[n],
      srv[n], sum[n], times(n, "galaxy"), times(n, "floor"), median(n, 4), perframe,
      median(n, 5), fps, median(n, 7), median(n, 8), median(n, 9)
  }
  print ""
  ratio("orbelune", "galaxy", "defaults, program + X server: orbelune / galaxy")
  ratio("orbelune", "ripples", "defaults, program + X server: orbelune / ripples")
  ratio("largest", "galaxy", "largest, program + X server: orbelune / galaxy")
  ratio("orbelune-4k", "galaxy-4k", "3840x2160, program + X server: orbelune / galaxy")
  ratio("orbelune", "floor", "defaults, program + X server: orbelune / floor")
  ratio("preview", "floor", "preview, program + X server: preview / floor")
  ratio("preview-hidden", "preview", "hidden preview, program + X server: / preview")
  ratio("monitors-2", "monitors-1", "two monitors, program + X server: two / one")
  ratio("monitors-144", "monitors-1", "144 Hz, program + X server: 144 Hz / 60 Hz")
}
function ratio(a, b, text) {
  if ((a in sum) && (b in sum) && sum[b] > 0) printf "%-52s x%.3f\n", text, sum[a] / sum[b]
}
