; A raider goes down: a hoarse "Argh".
; loudness -21
i "Voice"  0     0.34  0 150 190 95 1 4 0.9
i "Thump"  0.32  0.13  -6 160 60
i "Debris" 0.32  0.12  -11 0 45 1500 14
i "Space"  0     0.56  0.08 0
