; A bullet slapping leather.
; loudness -27
i "Noise"  0     0.045 0 0 2100 900 0.9
i "Knock"  0     0.06  -2 430
i "Space"  0     0.1   0 0
