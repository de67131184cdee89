; The curse: the raiders' strength sags in three sour steps.
; loudness -20
i "Ray"    0     0.22  0 0.1 494 466 1 2.5 0
i "Ray"    0.18  0.22  0 0.1 440 415 1 2.5 0
i "Ray"    0.36  0.55  0 0.1 392 277 1 3 7
i "Ray"    0.36  0.55  -6 0.1 277 196 1 2 6
i "Noise"  0     0.85  -15 0.4 1800 450 0.4
i "Space"  0     1.1   0.3 0
