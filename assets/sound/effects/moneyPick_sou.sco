; A coin picked up. Heard all the time, so short and soft.
; loudness -26
i "Metal"  0     0.04  -12 2900
i "Bell"   0     0.07  -3 91
i "Bell"   0.045 0.14  0 95
i "Space"  0     0.2   0.04 0
