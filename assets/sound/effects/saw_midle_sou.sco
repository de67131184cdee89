; A chain saw revved into planks for one swing.
; loudness -19
i "Motor"  0     0.6   0 75 175
i "Noise"  0.08  0.42  -13 0.3 2600 3400 0.25
i "Debris" 0.1   0.35  -11 0.3 70 1500 3
i "Space"  0     0.68  0.06 0
