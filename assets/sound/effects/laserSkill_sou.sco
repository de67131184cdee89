; The hero's laser: a bright lance through the whole row.
; loudness -18
i "Ray"    0     0.3   0 0 4000 330 0.5 2.5 0
i "Beam"   0     0.45  -5 880 620 40
i "Thump"  0     0.15  -4 300 75
i "Noise"  0     0.4   -11 0 7000 2600 0.5
i "Space"  0     0.75  0.22 0.2
