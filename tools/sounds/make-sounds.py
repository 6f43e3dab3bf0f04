#!/usr/bin/env python3
"""Writes the station's shipped sounds: src/forms/sounds/ok.wav and erro.wav.

Success is two short rising tones; an error is three low pulses, longer and unlike it, so an
operator tells them apart without looking. 16-bit mono PCM at 22 050 Hz, a few kilobytes each.
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def write(path, parts):
    frames = bytearray()
    for freq, seconds, amplitude in parts:
        n = int(RATE * seconds)
        for i in range(n):
            fade = min(1.0, i / 200, (n - i) / 200)  # no click at either end
            v = amplitude * fade * math.sin(2 * math.pi * freq * i / RATE) if freq else 0.0
            frames += struct.pack('<h', int(v * 32767))
    with wave.open(str(path), 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / 'src/forms/sounds'
write(folder / 'ok.wav', [(880, 0.09, 0.5), (0, 0.03, 0), (1320, 0.12, 0.5)])
write(folder / 'erro.wav', [(330, 0.14, 0.7), (0, 0.06, 0)] * 3)
