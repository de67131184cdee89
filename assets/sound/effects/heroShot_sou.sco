; The hero's rifle. Heard all the time, so a short, round pop with little top.
; loudness -24
i "Noise"  0     0.025 -6 0 3000 1600 1.2
i "Blast"  0     0.1   -1 0 2200 450
i "Thump"  0     0.09  -1 330 105
i "Knock"  0.05  0.02  -18 2000
i "Space"  0     0.17  0.07 0
