; The sludge lands: a splat, then it fizzes and bubbles.
; loudness -19
i "Thump"  0     0.18  -2 200 60
i "Noise"  0     0.2   0 0 2400 420 0.8
i "Blast"  0     0.22  -5 0 1200 260
i "Boil"   0.05  0.65  -3 34 480
i "Noise"  0.06  0.75  -18 0.15 5200 3800 0.8
i "Space"  0     0.95  0.12 0
