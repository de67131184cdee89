; A skill is ready: the bolt goes back and home, and a lamp lights.
; loudness -23
i "Knock"  0     0.04  -3 1400
i "Noise"  0.01  0.07  -13 0.6 1800 3400 0.7
i "Knock"  0.09  0.05  0 850
i "Metal"  0.09  0.08  -9 1700
i "Bell"   0.11  0.25  -8 88
i "Space"  0     0.4   0.1 0
