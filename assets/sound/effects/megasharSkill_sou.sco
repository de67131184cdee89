; The great plasma ball rolls out, throbbing.
; loudness -18
i "Thump"  0     0.3   -1 200 50
i "Ray"    0     0.9   -1 0.12 110 230 1.5 5 9
i "Whirl"  0     0.9   -7 0.2 400 1500 9
i "Arc"    0.05  0.8   -10 0.2 80
i "Space"  0     1.1   0.22 0
