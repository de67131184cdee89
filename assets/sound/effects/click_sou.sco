; A steel key pressed and let go.
; loudness -24
i "Knock"  0     0.035 0 1250
i "Thump"  0     0.05  -6 420 190
i "Knock"  0.045 0.025 -8 1900
i "Space"  0     0.12  0.05 0
