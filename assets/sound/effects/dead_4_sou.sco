; A raider goes down: "Uh-ugh", and his helmet rolls off.
; loudness -21
i "Voice"  0     0.09  -1 135 150 125 2 1 0.5
i "Voice"  0.12  0.2   0 120 125 72 1 5 0.7
i "Thump"  0.28  0.13  -6 150 60
i "Metal"  0.32  0.12  -13 640
i "Metal"  0.43  0.1   -19 660
i "Space"  0     0.6   0.08 0
