; A raider's sawn-off shotgun: a wide bark and a spray of pellets.
; loudness -20
i "Blast"  0     0.3   0 0 3200 380
i "Noise"  0     0.12  -5 0 4500 1800 1.6
i "Thump"  0     0.16  -3 220 70
i "Debris" 0.03  0.14  -13 0 90 2800 3
i "Space"  0     0.5   0.15 0.15
