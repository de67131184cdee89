; One round of a raider's assault rifle: dry and tinny.
; loudness -23
i "Noise"  0     0.07  0 0 1900 1150 0.5
i "Blast"  0     0.07  -3 0 4400 1500
i "Thump"  0     0.05  -6 430 210
i "Knock"  0.04  0.025 -10 2600
i "Space"  0     0.18  0.08 0
