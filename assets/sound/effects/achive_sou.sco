; An achievement: the head of the theme, in the major.
; loudness -18
i "Twang"  0     0.3   -1 64
i "Twang"  0.14  0.2   -1 68
i "Twang"  0.24  0.3   -1 71
i "Twang"  0.42  0.9   -2 76
i "Twang"  0.43  0.9   -6 64
i "Bell"   0.42  0.9   -6 88
i "Bell"   0.5   0.8   -9 92
i "Bell"   0.58  0.8   -10 95
i "Space"  0     1.5   0.35 0.15
