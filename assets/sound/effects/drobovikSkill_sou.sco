; The hero's shotgun: a boom, then the pump.
; loudness -17
i "Noise"  0     0.09  -4 0 3800 1400 1.6
i "Thump"  0     0.26  0 210 52
i "Blast"  0     0.38  0 0 2500 230
i "Noise"  0.33  0.06  -16 0.6 1300 2600 0.8
i "Knock"  0.38  0.04  -8 1050
i "Knock"  0.48  0.05  -6 720
i "Metal"  0.48  0.07  -16 1500
i "Space"  0     0.72  0.15 0.1
