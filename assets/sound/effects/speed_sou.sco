; The speed boost: a turbine winds up and three notes dash off.
; loudness -20
i "Motor"  0     0.35  -9 110 330
i "Whirl"  0     0.45  -3 0.55 600 4800 30
i "Twang"  0     0.12  -2 71
i "Twang"  0.07  0.12  -2 76
i "Twang"  0.14  0.35  -2 83
i "Ray"    0.1   0.35  -11 0.6 700 2600 1 0.8 0
i "Space"  0     0.7   0.2 0.15
