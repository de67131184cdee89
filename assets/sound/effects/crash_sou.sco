; A boss lands and the ground shakes.
; loudness -15
i "Thump"  0     0.55  0 140 36
i "Knock"  0     0.12  -3 170
i "Blast"  0     0.45  -2 0 1500 150
i "Metal"  0     0.6   -7 128
i "Noise"  0     0.4   -2 0 1500 500 1.2
i "Whirl"  0.05  0.85  -7 0.1 230 90 15
i "Debris" 0.12  0.7   -12 0.1 32 950 7
i "Space"  0     1.25  0.22 0.1
