; A star stamped on the victory screen.
; loudness -18
i "Thump"  0     0.16  -2 300 90
i "Metal"  0     0.15  -9 900
i "Bell"   0     0.7   -2 83
i "Bell"   0.05  0.7   -3 88
i "Bell"   0.1   0.7   -6 95
i "Debris" 0.05  0.45  -14 0 40 6000 30
i "Space"  0     0.95  0.3 0
