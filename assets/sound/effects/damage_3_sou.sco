; The splash box bursts into a ring of bullets.
; loudness -17
i "Thump"  0     0.22  0 260 60
i "Blast"  0     0.28  -1 0 3400 420
i "Debris" 0.02  0.26  -2 0 46 950 10
i "Ray"    0.03  0.3   -11 0.05 2600 800 1 0.6 0
i "Ray"    0.09  0.32  -12 0.05 2100 620 1 0.6 0
i "Ray"    0.16  0.34  -14 0.05 3000 1000 1 0.6 0
i "Space"  0     0.75  0.2 0.12
