; The first boss drives his pike through the planks.
; loudness -18
i "Noise"  0     0.07  -4 0.6 600 2400 0.8
i "Thump"  0.045 0.18  0 230 70
i "Knock"  0.045 0.1   -1 260
i "Metal"  0.045 0.35  -5 720
i "Noise"  0.045 0.14  -2 0 2000 800 1
i "Debris" 0.06  0.16  -8 0 70 1300 4
i "Space"  0     0.52  0.14 0
