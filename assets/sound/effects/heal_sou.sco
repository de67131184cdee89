; Health returns: a gulp, and a warm chord rising.
; loudness -20
i "Boil"   0     0.2   -4 22 420
i "Bell"   0.02  0.5   -3 76
i "Bell"   0.11  0.5   -3 79
i "Bell"   0.2   0.55  -3 83
i "Bell"   0.29  0.65  -3 88
i "Ray"    0     0.8   -13 0.4 330 330 2 0.8 0
i "Noise"  0.1   0.65  -23 0.5 3500 7000 0.5
i "Space"  0     1.1   0.35 0
