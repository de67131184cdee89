; A launcher's hollow "thoonk": the hero's grenade, and the bosses' plasma too.
; loudness -19
i "Knock"  0     0.03  -7 900
i "Thump"  0     0.18  -1 290 85
i "Noise"  0     0.2   0 0 520 300 0.18
i "Ray"    0     0.2   -5 0.05 200 470 1 1.5 0
i "Noise"  0     0.13  -2 0 1150 700 0.3
i "Noise"  0.02  0.3   -15 0.2 1300 2600 0.7
i "Space"  0     0.45  0.15 0
