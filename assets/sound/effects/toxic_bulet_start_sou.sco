; A gob of sludge spat from a pipe.
; loudness -22
i "Bubble" 0     0.09  0 190
i "Noise"  0     0.17  -4 0.1 600 2300 0.6
i "Thump"  0     0.07  -6 240 110
i "Bubble" 0.02  0.08  -1 480
i "Boil"   0.05  0.16  -5 35 620
i "Space"  0     0.36  0.08 0
