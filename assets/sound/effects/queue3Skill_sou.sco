; One round of the three-round burst: punchier than the rifle.
; loudness -20
i "Noise"  0     0.03  -3 0 4000 2200 1.2
i "Blast"  0     0.15  -1 0 2900 520
i "Thump"  0     0.12  0 400 90
i "Ray"    0     0.1   -8 0 1100 330 1 2 0
i "Space"  0     0.26  0.12 0
