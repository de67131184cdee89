; One round of the seven-round spray, ten to the second: light and zippy.
; loudness -22
i "Noise"  0     0.035 -2 0 5000 2600 0.9
i "Blast"  0     0.07  -3 0 3400 900
i "Thump"  0     0.06  -3 520 160
i "Ray"    0     0.07  -6 0 2200 620 0.5 2 0
i "Space"  0     0.15  0.08 0
