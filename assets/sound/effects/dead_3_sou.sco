; A raider goes down: a surprised "Yow".
; loudness -21
i "Voice"  0     0.11  -2 240 300 370 3 1 0.1
i "Voice"  0.07  0.27  0 340 370 170 1 5 0.2
i "Thump"  0.33  0.12  -6 190 70
i "Noise"  0.33  0.09  -13 0 900 350 1.4
i "Space"  0     0.54  0.08 0
