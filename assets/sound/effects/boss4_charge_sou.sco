; A boss's cannon charges up.
; loudness -19
i "Knock"  0     0.06  -7 520
i "Beam"   0     1.05  -12 70 260 14
i "Ray"    0     1.05  -1 0.88 180 1500 2 2 17
i "Noise"  0     1.05  -11 0.9 600 5000 0.3
i "Arc"    0.35  0.7   -11 0.85 160
i "Space"  0     1.25  0.18 0
