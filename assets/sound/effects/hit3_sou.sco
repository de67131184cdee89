; A bullet glancing off scrap armour.
; loudness -27
i "Metal"  0     0.1   -2 1130
i "Noise"  0     0.025 -3 0 2600 1500 1
i "Thump"  0     0.05  -5 320 170
i "Space"  0     0.13  0 0
