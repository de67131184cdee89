; The power shot: one big slug with a cyan tail.
; loudness -18
i "Noise"  0     0.04  -3 0 4200 2000 1.3
i "Thump"  0     0.24  0 300 60
i "Blast"  0     0.3   -1 0 3000 320
i "Ray"    0     0.3   -6 0 1500 190 2 2 0
i "Space"  0     0.62  0.18 0.22
