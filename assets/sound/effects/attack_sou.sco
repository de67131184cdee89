; Power shots: a magazine slammed in, and a power chord.
; loudness -19
i "Knock"  0     0.05  -1 780
i "Thump"  0.08  0.16  -2 260 75
i "Twang"  0.08  0.75  -3 52
i "Twang"  0.09  0.75  -3 59
i "Twang"  0.1   0.75  -4 64
i "Blast"  0.08  0.5   -13 0.2 900 3200
i "Space"  0     0.95  0.2 0.15
