; The second boss flies into a rage: a roar over a racing engine.
; loudness -16
i "Thump"  0     0.25  -4 160 55
i "Voice"  0     1.1   0 85 150 92 4 1 1
i "Voice"  0.01  1.05  -4 58 101 60 4 1 1
i "Motor"  0     1.2   -10 45 120
i "Noise"  0.1   1     -16 0.3 3000 5200 1
i "Space"  0     1.5   0.22 0.15
