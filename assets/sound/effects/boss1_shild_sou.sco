; A bullet ricochets off the first boss's shield.
; loudness -21
i "Metal"  0     0.24  0 590
i "Noise"  0     0.02  -3 0 3800 2400 1.2
i "Ray"    0.015 0.24  -11 0.1 3100 1350 1 0.4 60
i "Noise"  0.015 0.24  -12 0.1 3100 1350 0.1
i "Space"  0     0.38  0.12 0
