; Lightning leaps from one raider to the next.
; loudness -18
i "Noise"  0     0.05  -1 0 5200 2400 1.5
i "Arc"    0     0.22  1 0 210
i "Arc"    0.11  0.22  0 0 150
i "Arc"    0.23  0.38  0 0 105
i "Blast"  0     0.45  -8 0 1800 260
i "Debris" 0.1   0.45  -13 0 55 4200 2
i "Space"  0     0.8   0.18 0.1
