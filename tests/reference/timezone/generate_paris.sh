#!/usr/bin/env bash
# Summer-time transitions of Europe/Paris from the system's time-zone database,
# one line per year: year, Julian day (UTC) of the spring and autumn changes, the
# day of the week of each (0 Sunday), and the UTC offsets in hours before and after.
#   bash generate_paris.sh > paris_transitions.tsv
set -euo pipefail
echo -e "year\tstart_jd\tstart_dow\tend_jd\tend_dow\twinter_offset_h\tsummer_offset_h"
zdump -v -c 1996,2038 Europe/Paris | grep ' UT = ' | grep -v NULL | awk '
  function jd(y, mo, d, hms,   a, m, yy, t) {
    split(hms, t, ":")
    a = int((14 - mo) / 12); yy = y + 4800 - a; m = mo + 12 * a - 3
    return d + int((153 * m + 2) / 5) + 365 * yy + int(yy / 4) - int(yy / 100) + int(yy / 400) - 32045 - 0.5 + (t[1] + t[2] / 60 + t[3] / 3600) / 24
  }
  BEGIN { split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", names, " "); for (i = 1; i <= 12; i++) month[names[i]] = i
          split("Sun Mon Tue Wed Thu Fri Sat", days, " "); for (i = 1; i <= 7; i++) dow[days[i]] = i - 1 }
  # Lines come in pairs: the last second before a change, then the first second after it.
  { off = substr($NF, 8) / 3600; dst = $(NF-1)
    if (seen && dst != lastdst) {
      y = $6; j = jd($6, month[$3], $4, $5)
      if (dst == "isdst=1") { sj[y] = j; sd[y] = dow[$2]; summer = off } else { ej[y] = j; ed[y] = dow[$2]; winter = off }
    }
    seen = 1; lastdst = dst }
  END { for (y = 1996; y <= 2037; y++) if ((y in sj) && (y in ej))
          printf "%d\t%.10f\t%d\t%.10f\t%d\t%d\t%d\n", y, sj[y], sd[y], ej[y], ed[y], winter, summer }'
