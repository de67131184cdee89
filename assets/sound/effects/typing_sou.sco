; A line rattled off on a field teleprinter. The pauses fall between words.
; loudness -26
{ 4 KEY
i "Knock"  [0.00 + $KEY * 0.062] 0.03 [-1 - ($KEY % 2) * 4] [1180 + ($KEY % 3) * 170]
}
i "Thump"  0.25 0.05 -7 340 180
{ 5 KEY
i "Knock"  [0.32 + $KEY * 0.062] 0.03 [-1 - ($KEY % 2) * 4] [1310 + ($KEY % 3) * 170]
}
i "Thump"  0.63 0.05 -7 340 180
{ 3 KEY
i "Knock"  [0.71 + $KEY * 0.062] 0.03 [-1 - ($KEY % 2) * 4] [1140 + ($KEY % 3) * 170]
}
i "Thump"  0.89 0.05 -7 340 180
{ 5 KEY
i "Knock"  [0.97 + $KEY * 0.062] 0.03 [-1 - ($KEY % 2) * 4] [1270 + ($KEY % 3) * 170]
}
i "Thump"  1.28 0.05 -7 340 180
i "Motor"  0 1.4 -28 50 58
i "Space"  0     1.5   0.08 0
