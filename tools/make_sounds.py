#!/usr/bin/env python3
"""Writes the game's sound effects into assets/Sounds/ as 44.1 kHz 16-bit mono WAV.

Every clip is made here from soft sine and triangle tones with short attacks
and smooth decays; nothing is recorded or taken from elsewhere, so the output
is the project's own, under the project's licence. The output is deterministic:
running this again writes the same bytes.

    python3 tools/make_sounds.py            # writes into assets/Sounds
    python3 tools/make_sounds.py --out DIR  # somewhere else

The scene's AudioManager uses them as
    acSE01: Skip, Tap, Chime, Complete, Restart, Find1   (0 skip, 3 completion,
            4 restart, 5 the middle find sound; 1 and 2 for the interface)
    acSE02: Find0, Find2                                  (the other find sounds)
and the Answers source plays Miss (a tap that found nothing) and Collect (a
find's picture flying into the progress row).
"""

import argparse
import math
import os
import struct
import wave

RATE = 44100
PEAK = 0.5  # -6 dBFS: loud enough, never harsh, room for two sources at once


def note(name):
    """Frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


def sine(phase):
    return math.sin(2.0 * math.pi * phase)


def triangle(phase):
    p = phase % 1.0
    return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p


def envelope(t, length, attack, decay):
    """Quick rise, exponential fall with time constant `decay`, and a fade to
    exactly zero over the last 15 ms so that no clip ends in a click."""
    if t < 0.0 or t >= length:
        return 0.0
    rise = min(1.0, t / attack) if attack > 0.0 else 1.0
    rise = 0.5 - 0.5 * math.cos(math.pi * rise)
    fall = math.exp(-t / decay)
    tail = min(1.0, (length - t) / 0.015)
    return rise * fall * tail


def tone(buffer, start, length, frequency, wave_shape=sine, attack=0.006, decay=0.15,
         level=1.0, glide=0.0, harmonics=((2.0, 0.18), (3.0, 0.06))):
    """Adds one tone to `buffer` (a list of floats) from `start` seconds on.
    `glide` bends the pitch by that many semitones over the tone's length."""
    first = int(start * RATE)
    count = int(length * RATE)
    phase = 0.0
    for i in range(count):
        t = i / RATE
        bend = 2.0 ** (glide * (t / length) / 12.0)
        phase += frequency * bend / RATE
        value = wave_shape(phase)
        for multiple, weight in harmonics:
            value += weight * sine(phase * multiple)
        index = first + i
        if index < len(buffer):
            buffer[index] += level * envelope(t, length, attack, decay) * value


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def normalise(buffer, peak=PEAK):
    loudest = max(abs(v) for v in buffer)
    return [v * peak / loudest for v in buffer] if loudest > 0.0 else buffer


def skip():
    """Two soft triangle notes falling away: the level is left behind."""
    clip = silence(0.36)
    tone(clip, 0.00, 0.16, note("E5"), triangle, decay=0.10, glide=-2.0, harmonics=())
    tone(clip, 0.12, 0.24, note("B4"), triangle, decay=0.12, glide=-3.0, harmonics=())
    return clip


def tap():
    """A short, round blip for interface buttons."""
    clip = silence(0.12)
    tone(clip, 0.0, 0.12, note("A5"), decay=0.035, attack=0.003)
    return clip


def chime():
    """A bright two-note chime (a fifth apart) for a reward."""
    clip = silence(0.45)
    tone(clip, 0.00, 0.30, note("G5"), decay=0.12)
    tone(clip, 0.09, 0.36, note("D6"), decay=0.14, level=0.8)
    return clip


def complete():
    """The level is done: a rising major arpeggio that rings out on a chord."""
    clip = silence(1.15)
    arpeggio = ["C5", "E5", "G5", "C6"]
    for k, name in enumerate(arpeggio):
        start = 0.11 * k
        tone(clip, start, 1.15 - start, note(name), decay=0.22 + 0.1 * k, level=0.85)
    tone(clip, 0.33, 0.82, note("E6"), decay=0.30, level=0.35, harmonics=())
    return clip


def restart():
    """A quick upward two-note turn: here we go again."""
    clip = silence(0.34)
    tone(clip, 0.00, 0.16, note("G4"), triangle, decay=0.09, harmonics=((2.0, 0.1),))
    tone(clip, 0.10, 0.24, note("D5"), triangle, decay=0.10, glide=1.0, harmonics=((2.0, 0.1),))
    return clip


def find(root):
    """A plucked bell on `root` with a soft octave above: one step of the
    find-sound cycle (Find0, Find1, Find2 rise through a major triad)."""
    clip = silence(0.32)
    tone(clip, 0.0, 0.32, note(root), decay=0.09, attack=0.003,
         harmonics=((2.0, 0.25), (3.0, 0.08), (4.0, 0.05)))
    tone(clip, 0.0, 0.32, 2.0 * note(root), decay=0.05, attack=0.002, level=0.2, harmonics=())
    return clip


def miss():
    """A soft, low, muted knock: that was not it. Short and quiet, so that many
    wrong taps in a row never nag."""
    clip = silence(0.14)
    tone(clip, 0.0, 0.14, note("D4"), decay=0.04, attack=0.004, glide=-3.0,
         harmonics=((2.0, 0.08),))
    return clip


def collect():
    """Two glassy notes climbing a fourth above the find sounds, after them:
    the found picture lands in the progress row."""
    clip = silence(0.40)
    tone(clip, 0.05, 0.20, note("G6"), triangle, decay=0.06, attack=0.003, level=0.7,
         harmonics=((2.0, 0.12),))
    tone(clip, 0.13, 0.27, note("C7"), triangle, decay=0.09, attack=0.003,
         harmonics=((2.0, 0.12),))
    return clip


CLIPS = {
    "Skip": skip,
    "Tap": tap,
    "Chime": chime,
    "Complete": complete,
    "Restart": restart,
    "Find0": lambda: find("C6"),
    "Find1": lambda: find("E6"),
    "Find2": lambda: find("G6"),
    "Miss": miss,
    "Collect": collect,
}

# Clips quieter than PEAK: answers to every tap stay in the background.
PEAKS = {"Miss": 0.18, "Collect": 0.3}


def write(path, buffer, peak=PEAK):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767.0)))))
                      for v in normalise(buffer, peak))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sounds")
    parser.add_argument("--out", default=default, help="folder to write into")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, make in CLIPS.items():
        buffer = make()
        path = os.path.join(args.out, name + ".wav")
        write(path, buffer, PEAKS.get(name, PEAK))
        print(f"{os.path.normpath(path)}: {len(buffer) / RATE:.2f} s")


if __name__ == "__main__":
    main()
