; A revolver: a bright crack and an echo off the rocks.
; loudness -22
i "Noise"  0     0.04  0 0 4200 2200 1.2
i "Blast"  0     0.14  -2 0 3800 900
i "Thump"  0     0.07  -5 520 190
i "Metal"  0     0.09  -15 1850
i "Space"  0     0.38  0.12 0.2
