; The till: a drawer, its bell and a handful of coins.
; loudness -19
i "Knock"  0     0.05  -1 620
i "Noise"  0.01  0.08  -10 0.4 1500 3200 1
i "Bell"   0.08  0.5   -3 88
i "Bell"   0.15  0.6   -2 95
i "Debris" 0.12  0.35  -8 0 34 4200 40
i "Space"  0     0.8   0.15 0
