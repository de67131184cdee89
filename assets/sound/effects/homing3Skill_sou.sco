; A seeking dart locks on and leaves.
; loudness -21
i "Bell"   0     0.05  -8 95
i "Thump"  0     0.07  -4 380 150
i "Ray"    0.01  0.22  -3 0.1 520 1500 1 1.2 32
i "Noise"  0     0.24  -5 0.15 1400 4200 0.5
i "Space"  0     0.36  0.12 0
