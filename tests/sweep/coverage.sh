#!/usr/bin/env bash
# Joins the coverage files of soak runs (QXM_SWEEP_COVERAGE: "family kind how name" a line) and
# prints per family the panels, controls and menu items reached of those built or seen. Fails
# when a panel a driver built was never reached, naming each. A panel goes by its constant name
# below those of the panels that hold it ("CONNERRORS/SET"); one without a constant name by the
# names of its first controls ("(OK,LED,DECORATION_3)") or their kinds, judged alike. A name in
# quotes ('...', a title, from files of older runs) is counted, not judged.
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: coverage.sh FILE..." >&2
  exit 2
fi
sort -u "$@" | awk -F'\t' '
  { key = $1 SUBSEP $2 SUBSEP $3; count[key]++; fam[$1] = 1; names[$1 SUBSEP $2 SUBSEP $3 SUBSEP $4] = 1 }
  END {
    bad = 0
    for (f in fam) {
      items = count[f SUBSEP "item" SUBSEP "reached"]; itemsSeen = count[f SUBSEP "item" SUBSEP "seen"]
      printf "coverage %s: panels %d reached of %d built, controls %d reached of %d built (%d seen), " \
             "menu items %d reached of %d seen (%d %%)\n", f,
             count[f SUBSEP "panel" SUBSEP "reached"], count[f SUBSEP "panel" SUBSEP "built"],
             count[f SUBSEP "control" SUBSEP "reached"], count[f SUBSEP "control" SUBSEP "built"],
             count[f SUBSEP "control" SUBSEP "seen"], items, itemsSeen, itemsSeen ? 100 * items / itemsSeen : 0
      for (k in names) {
        split(k, p, SUBSEP)
        if (p[1] == f && p[2] == "panel" && p[3] == "built" && p[4] !~ /(^|\/)\047/ &&
            !((f SUBSEP "panel" SUBSEP "reached" SUBSEP p[4]) in names)) {
          printf "  %s: panel %s built, never reached\n", f, p[4]
          bad = 1
        }
      }
    }
    exit bad
  }'
