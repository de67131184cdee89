; The first boss hurls a pike, which flies humming.
; loudness -19
i "Voice"  0     0.12  -6 120 135 100 1 5 0.7
i "Noise"  0     0.18  -1 0.4 500 2200 0.7
i "Whirl"  0.08  0.42  -3 0.15 1900 750 24
i "Ray"    0.08  0.4   -14 0.15 330 240 2 1.5 24
i "Space"  0     0.6   0.12 0
