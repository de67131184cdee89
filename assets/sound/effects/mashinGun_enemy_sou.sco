; One round of a heavy machine gun: a low chug and a rattle of links.
; loudness -23
i "Blast"  0     0.12  0 0 1300 330
i "Ray"    0     0.08  -4 0 190 95 1.41 5 0
i "Noise"  0     0.02  -5 0 2800 1800 1
i "Metal"  0.035 0.07  -13 780
i "Space"  0     0.2   0.08 0
