; Everything ices over: a cold breath, creaking frost and glass.
; loudness -19
i "Noise"  0     0.05  -4 0 5200 3400 1
i "Noise"  0     0.7   -8 0.12 6000 1900 0.35
i "Debris" 0     0.6   -4 0.15 60 3900 25
i "Bell"   0     0.6   -7 100
i "Bell"   0.08  0.6   -8 95
i "Bell"   0.16  0.6   -8 90
i "Space"  0     1.05  0.35 0
