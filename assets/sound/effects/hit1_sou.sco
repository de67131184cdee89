; A bullet in padding.
; loudness -27
i "Thump"  0     0.07  -4 380 150
i "Noise"  0     0.06  -1 0 1300 550 1.2
i "Space"  0     0.1   0 0
