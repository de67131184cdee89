; A raider goes down: "Oof".
; loudness -21
i "Voice"  0     0.2   0 170 185 105 4 5 0.3
i "Noise"  0.15  0.13  -19 0.3 2400 1800 1.4
i "Thump"  0.26  0.13  -6 170 65
i "Noise"  0.26  0.1   -13 0 800 300 1.4
i "Space"  0     0.48  0.08 0
