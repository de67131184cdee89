; A boss's beam, on for two seconds.
; loudness -18
i "Ray"    0     0.22  0 0 2400 200 1.5 4 0
i "Thump"  0     0.25  -3 200 55
i "Beam"   0     2.1   -2 110 98 11
i "Beam"   0     2.1   -9 442 390 17
i "Arc"    0     2.1   -13 0.4 120
i "Blast"  0     2.1   -13 0.3 700 400
i "Space"  0     2.3   0.15 0
