; A money bonus: a purse emptied on the road.
; loudness -20
i "Knock"  0     0.05  -6 480
i "Debris" 0     0.55  -2 0.1 48 3500 45
i "Bell"   0     0.25  -4 83
i "Bell"   0.08  0.25  -4 88
i "Bell"   0.16  0.25  -4 91
i "Bell"   0.24  0.5   -3 95
i "Space"  0     0.9   0.2 0
