; The shield: plates lock and a field hums up.
; loudness -19
i "Metal"  0     0.16  -4 370
i "Knock"  0     0.06  -3 420
i "Metal"  0.1   0.6   -1 494
i "Thump"  0.1   0.16  -3 220 80
i "Ray"    0.08  0.7   -6 0.3 155 165 2 2.5 0
i "Ray"    0.08  0.7   -9 0.3 232 247 2 1.5 0
i "Space"  0     1     0.25 0
