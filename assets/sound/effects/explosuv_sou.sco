; An explosion, and the gravel that comes down after it.
; loudness -16
i "Noise"  0     0.06  -4 0 3200 1200 1.6
i "Thump"  0     0.45  -2 170 42
i "Blast"  0     0.6   0 0 2400 200
i "Blast"  0.03  1     -4 0.06 520 110
i "Debris" 0.18  0.7   -15 0.1 38 1700 6
i "Space"  0     1.25  0.22 0.12
