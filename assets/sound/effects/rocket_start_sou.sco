; A rocket leaves its tube and roars away.
; loudness -19
i "Thump"  0     0.13  -1 250 80
i "Noise"  0     0.05  -3 0 2200 1100 1.4
i "Blast"  0.02  0.7   -5 0.12 900 2000
i "Noise"  0.02  0.65  -9 0.2 1700 4600 0.5
i "Debris" 0.05  0.45  -15 0.1 70 2200 2
i "Space"  0     0.85  0.15 0
