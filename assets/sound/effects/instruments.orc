; The instruments that the effects are layered from. Each .sco beside this file is one effect.
;
; A layer is one score line: i "Instrument" start length level ..., in seconds, dB and Hz.
; The instruments are about equally loud at 0 dB, and the bake sets the level of the whole.
; `shape` is where in its length a layer is loudest: 0 strikes and dies away, 0.3 swells and
; fades, 0.9 builds up and stops. `from` and `to` are the two ends of a glide.

sr = 44100
ksmps = 8
nchnls = 1
0dbfs = 1
seed 1977

gaMix init 0

; ---- Building blocks ----

opcode Envelope, a, i
  iShape xin
  iRise = max(iShape * p3, 0.001)
  iFallCurve = (iShape == 0 ? -5 : -2)
  xout transeg:a(0, iRise, 1, 1, p3 - iRise, iFallCurve, 0)
endop

; For a sound that stays on: a quick start, and a fade over the last quarter.
opcode Held, a, 0
  xout linseg:a(0, 0.012, 1, p3 * 0.75 - 0.012, 0.85, p3 * 0.25, 0)
endop

opcode Glide, k, ii
  iFrom, iTo xin
  xout expon:k(iFrom, p3, iTo)
endop

; Band-passed noise whose level does not depend on the band.
opcode NoiseBand, a, ki
  kCentre, iWidth xin
  kBand = kCentre * iWidth
  aWhite rand 1, random:i(0, 1), 1
  aBand butterbp aWhite, kCentre, kBand
  xout butterlp:a(aBand, min:k(kCentre * (2 + iWidth), 14000)) * 0.6 * sqrt(sr / 2 / kBand)
endop

; One ringing partial, left out when it would lie above hearing.
opcode Partial, a, iii
  iPitch, iAmplitude, iLife xin
  iAudible = (iPitch < 15000 ? iAmplitude : 0)
  xout poscil:a(expon:a(1, p3 * iLife, 0.02), iPitch) * iAudible
endop

; Adds a layer to the mix at the level on its score line.
opcode Play, 0, a
  aLayer xin
  gaMix += aLayer * ampdb(p4) * 0.1
endop

; ---- Noise ----

; Cracks, hisses and whooshes.  shape from to width (0.1 whistles, 2 is broad)
instr Noise
  Play NoiseBand(Glide(p6, p7), p8) * Envelope(p5)
endin

; A whoosh chopped by something that spins.  shape from to turns-a-second
instr Whirl
  Play NoiseBand(Glide(p6, p7), 0.5) * Envelope(p5) * (0.8 + poscil:a(0.7, p8))
endin

; The overdriven roar of a muzzle, a motor or an explosion, darkening as it goes.  shape from to
instr Blast
  kCutoff = Glide(p6, p7)
  aRoar = NoiseBand(kCutoff * 0.5, 1.8) * (1 + randi:a(0.45, 38))
  aDriven = tanh(aRoar * Envelope(p5) * 3) * 0.7
  Play butterlp:a(aDriven, min:k(kCutoff * 3, 12000))
endin

; Falling grit, sparks and splinters.  shape grains-a-second pitch ring (2 is dull, 60 tinkles)
instr Debris
  iAt = 0
  while iAt < p3 do
    iAway = abs(iAt / p3 - p5) / max(p5, 1 - p5)
    iLevel = p4 - 18 * iAway - random:i(0, 8)
    iPitch = p7 * octave(random:i(-0.8, 0.8))
    schedule "Knock", iAt, 0.006 + p8 * 0.002, iLevel, iPitch
    iAt += random:i(0.2, 1.8) / p6
  od
endin

; ---- Struck things ----

; The weight of a shot or a fall: a sine that drops fast.  from to
instr Thump
  kPitch transeg p5, p3, -7, p6
  Play tanh(poscil:a(Envelope(0), kPitch) * 2.2) * 0.9
endin

; Wood, a key, a latch.  pitch
instr Knock
  aBody = Partial(p5, 0.7, 1) + Partial(p5 * 1.58, 0.45, 0.6) + Partial(p5 * 2.43, 0.3, 0.4)
  aTick = NoiseBand(min(p5 * 2, 7000), 1.2) * expon:a(0.7, 0.008, 0.02)
  Play (aBody + aTick) * linen:a(1, 0.0004, p3, p3 * 0.3)
endin

; A steel plate: many partials, none in tune.  pitch
instr Metal
  aLow = Partial(p5, 0.4, 1) + Partial(p5 * 1.013, 0.2, 1) + Partial(p5 * 1.47, 0.35, 0.9)
  aMiddle = Partial(p5 * 2.09, 0.35, 0.7) + Partial(p5 * 2.56, 0.3, 0.7)
  aHigh = Partial(p5 * 3.37, 0.25, 0.5) + Partial(p5 * 4.61, 0.2, 0.4)
  aTop = Partial(p5 * 5.93, 0.15, 0.3) + Partial(p5 * 8.21, 0.1, 0.2)
  Play (aLow + aMiddle + aHigh + aTop) * 0.7 * linen:a(1, 0.0005, p3, p3 * 0.3)
endin

; A tuned chime.  MIDI-note
instr Bell
  iPitch = cpsmidinn(p5)
  aTuned = Partial(iPitch, 0.6, 1) + Partial(iPitch * 1.004, 0.2, 1) + Partial(iPitch * 2, 0.25, 0.6)
  aShine = Partial(iPitch * 3.01, 0.14, 0.35) + Partial(iPitch * 5.4, 0.08, 0.15)
  Play (aTuned + aShine) * linen:a(1, 0.001, p3, p3 * 0.3)
endin

; A twanging string, to match the music's guitar.  MIDI-note
instr Twang
  iPitch = cpsmidinn(p5)
  aString = vco2:a(0.6, iPitch) + vco2:a(0.4, iPitch * 1.003, 2, 0.2)
  aPlucked moogladder aString, expon:k(iPitch * 16, p3, iPitch * 2), 0.3
  Play tanh(aPlucked * Envelope(0) * 3)
endin

; ---- Energy and machines ----

; A gliding FM tone.  shape from to ratio (whole is musical) brightness warble-a-second
instr Ray
  kPitch = Glide(p6, p7) * (1 + poscil:k(p10 > 0 ? 0.05 : 0, p10))
  aEnvelope = Envelope(p5)
  aTone foscili 0.7, kPitch, 1, p8, p9 * (0.3 + 0.7 * k(aEnvelope)), -1
  Play butterlp:a(aTone, 8000) * aEnvelope
endin

; A beam that stays on: detuned saws through a throbbing filter.  from to throbs-a-second
instr Beam
  kPitch = Glide(p5, p6)
  aSaws = vco2:a(0.4, kPitch) + vco2:a(0.4, kPitch * 1.012) + vco2:a(0.3, kPitch * 1.497)
  aThrob moogladder aSaws, 2600 + poscil:k(1300, p7), 0.5
  Play tanh(aThrob * 3) * 0.7 * Held()
endin

; An electric arc: a buzz that jumps in pitch and keeps breaking off.  shape pitch
instr Arc
  aBuzz vco2 1, p6 * octave(randomh:k(-0.5, 0.9, 55, 3)), 2, 0.12
  aSpit = NoiseBand(3800, 1.2) * (0.25 + abs(aBuzz))
  aContact = tone:a(a(randomh:k(0.15, 1, 85, 2, 1)), 900)
  Play tanh(butterhp:a(aBuzz, 450) * 1.6 + aSpit) * aContact * Envelope(p5)
endin

; A two-stroke engine that is revved and let go.  idle top
instr Motor
  kSpeed = linseg:k(p5, p3 * 0.2, p6, p3 * 0.5, p6 * 0.93, p3 * 0.3, p5) * (1 + randi:k(0.04, 45))
  aFiring vco2 1, kSpeed, 2, 0.18
  aExhaust = butterbp:a(aFiring, 620, 500) + butterbp:a(aFiring, 1750, 900) + aFiring * 0.2
  aChain = NoiseBand(3000, 0.8) * aFiring * 0.25
  Play tanh((aExhaust + aChain) * 3) * 0.7 * Held()
endin

; ---- Liquids and throats ----

; One bubble, rising in pitch as it bursts.  pitch
instr Bubble
  Play poscil:a(Envelope(0.08), Glide(p5, p5 * 2.2)) * 0.8
endin

; Bubbles dying down.  bubbles-a-second pitch
instr Boil
  iAt = 0
  while iAt < p3 do
    iPitch = p6 * octave(random:i(-0.8, 0.8))
    schedule "Bubble", iAt, random:i(0.03, 0.07), p4 - 16 * iAt / p3 - random:i(0, 5), iPitch
    iAt += random:i(0.3, 1.7) / p5
  od
endin

; The first three formants of the vowels 1 to 5: ah, eh, ee, oh, oo.
giFormants[][] init 5, 3
giFormants fillarray 730, 1120, 2500,  540, 1780, 2500,  300, 2200, 2950,  480, 820, 2450,  330, 720, 2350

opcode Formant, a, aiiii
  aThroat, iNumber, iFirstVowel, iLastVowel, iWidth xin
  kCentre = Glide(giFormants[iFirstVowel - 1][iNumber], giFormants[iLastVowel - 1][iNumber])
  xout butterbp:a(aThroat, kCentre, iWidth)
endop

; A cartoon voice.  pitch-at-start pitch-at-height pitch-at-end first-vowel last-vowel rasp (0 to 1)
instr Voice
  kPitch = expseg:k(p5, p3 * 0.25, p6, p3 * 0.75, p7) * (1 + randi:k(0.015 + 0.06 * p10, 70))
  aCords = vco2:a(1, kPitch) * (1 + poscil:a(0.7 * p10, kPitch * 0.31))
  aThroat = aCords + NoiseBand(1600, 1.8) * (0.06 + 0.2 * p10)
  aMouth = Formant(aThroat, 0, p8, p9, 130) + Formant(aThroat, 1, p8, p9, 150) * 1.2
  aMouth += Formant(aThroat, 2, p8, p9, 220) * 1.1 + butterlp:a(aCords, 300) * 0.12
  Play tanh(aMouth * 3) * linseg:a(0, 0.015, 1, p3 * 0.5, 0.75, p3 * 0.5 - 0.015, 0)
endin

; ---- Output ----

; Every effect has one Space line, which is as long as the effect. It stays the last
; instrument, because instruments run in the order written.  reverb echo (both 0 to 1)
instr Space
  aDry = butterhp:a(gaMix, 45)
  aSend = butterhp:a(aDry, 180)
  aEcho = delay:a(butterlp:a(aSend, 2200), 0.115) * p5
  aLeft, aRight reverbsc aSend + aEcho, aSend, min(0.5 + p3 * 0.14, 0.8), 5500
  out (aDry + aEcho + (aLeft + aRight) * 0.5 * p4) * linen:a(1, 0, p3, p3 * 0.3)
  clear gaMix
endin
