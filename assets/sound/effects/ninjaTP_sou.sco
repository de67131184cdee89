; A ninja vanishes in a puff of smoke.
; loudness -21
i "Noise"  0     0.1   -2 0 1200 500 1.5
i "Whirl"  0     0.24  -3 0.55 700 5200 38
i "Ray"    0     0.22  -8 0.5 420 2600 2 1 0
i "Bubble" 0.21  0.05  -4 900
i "Space"  0     0.5   0.2 0.2
