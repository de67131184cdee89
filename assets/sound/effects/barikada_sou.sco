; The barricade drops into place: sandbags, planks and sheet steel.
; loudness -17
i "Thump"  0     0.3   0 150 48
i "Blast"  0     0.35  -4 0 1000 180
i "Knock"  0     0.1   -2 240
i "Noise"  0     0.22  -3 0 1700 650 1.2
i "Metal"  0.01  0.4   -5 560
i "Metal"  0.02  0.55  -5 215
i "Debris" 0.08  0.5   -12 0 26 1200 12
i "Knock"  0.13  0.08  -4 330
i "Metal"  0.22  0.35  -10 410
i "Knock"  0.3   0.07  -9 280
i "Space"  0     0.95  0.18 0
