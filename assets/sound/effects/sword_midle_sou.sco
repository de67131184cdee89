; A blade swung into the barricade.
; loudness -22
i "Noise"  0     0.08  -4 0.6 900 3400 0.6
i "Knock"  0.05  0.07  -1 330
i "Metal"  0.05  0.26  -3 1480
i "Noise"  0.05  0.12  -12 0 5200 3600 0.5
i "Space"  0     0.38  0.1 0
