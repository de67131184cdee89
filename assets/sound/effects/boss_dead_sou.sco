; A boss's last explosion, his groan, and his armour coming down in pieces.
; loudness -14
i "Noise"  0     0.1   -3 0 3500 1000 1.6
i "Thump"  0     0.7   -1 160 34
i "Blast"  0     1     0 0 2800 160
i "Blast"  0.2   1.7   -4 0.08 800 90
i "Thump"  0.28  0.5   -5 130 36
i "Voice"  0.2   1.1   -5 120 140 52 1 5 0.9
i "Debris" 0.4   1.3   -13 0.15 22 1300 35
i "Metal"  1.3   0.5   -12 310
i "Metal"  1.58  0.4   -17 325
i "Metal"  1.75  0.3   -22 318
i "Space"  0     2.5   0.28 0.15
