; One small missile of a swarm.
; loudness -23
i "Knock"  0     0.035 -3 560
i "Whirl"  0     0.24  0 0.12 3400 1200 55
i "Ray"    0     0.16  -8 0.05 1300 640 3 0.7 0
i "Space"  0     0.3   0.1 0
