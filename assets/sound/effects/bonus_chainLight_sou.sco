; The lightning box: a bolt from the sky, with its thunder.
; loudness -15
i "Noise"  0     0.1   -1 0 6000 1800 1.7
i "Arc"    0     0.55  0 0.1 90
i "Thump"  0.02  0.35  -4 170 45
i "Blast"  0.02  0.5   -3 0 4200 400
i "Blast"  0.15  1.2   -6 0.15 520 130
i "Space"  0     1.55  0.3 0.25
