; The plasma ball zaps a raider.
; loudness -23
i "Arc"    0     0.16  0 0.08 170
i "Ray"    0     0.06  -7 0 2600 800 1.41 2 0
i "Space"  0     0.22  0.06 0
