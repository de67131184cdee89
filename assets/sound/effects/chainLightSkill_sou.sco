; Ball lightning leaves the gun.
; loudness -19
i "Thump"  0     0.12  -4 280 90
i "Ray"    0     0.42  -4 0.2 260 980 1.41 3 30
i "Arc"    0     0.5   0 0.15 110
i "Space"  0     0.65  0.16 0
