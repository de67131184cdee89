; Time winds down, and its clock with it. Also the first boss fading out.
; loudness -20
i "Ray"    0     0.85  0 0.06 760 85 1 2.5 7
i "Whirl"  0     0.8   -8 0.1 2400 280 11
i "Knock"  0     0.04  -6 1500
i "Knock"  0.12  0.04  -7 1150
i "Knock"  0.3   0.05  -8 880
i "Knock"  0.58  0.07  -9 600
i "Space"  0     1.05  0.25 0
