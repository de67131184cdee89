; A soldier's beam, on for about 0.4 s.
; loudness -22
i "Ray"    0     0.09  -2 0 2800 700 1.5 2 0
i "Beam"   0     0.42  -2 440 370 26
i "Noise"  0     0.42  -17 0.2 4500 3000 0.5
i "Space"  0     0.55  0.12 0
