#!/usr/bin/env python3
"""Writes the game's sounds under assets/audio/: balloon pops, the UI click, merge, purchase,
chest, power-up and bomb effects, and the music loop.

Deterministic, standard library only. Every file is mono 16-bit WAV at 22,050 Hz, peaks below
full scale and starts and ends at silence, so nothing clicks when it starts, stops or loops.
Run from anywhere: python3 tools/generate_audio.py
"""

import math
import os
import random
import struct
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "audio")
RATE = 22050
TAU = 2.0 * math.pi


def note(name):
    """Frequency of a note such as "C5" or "F#3" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone, rest = semitone + 1, rest[1:]
    elif rest.startswith("b"):
        semitone, rest = semitone - 1, rest[1:]
    return 440.0 * 2.0 ** ((semitone + 12 * (int(rest) - 4)) / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(buffer, sound, at_seconds, gain=1.0):
    """Adds sound into buffer from at_seconds on, growing the buffer when it must."""
    start = int(at_seconds * RATE)
    if start + len(sound) > len(buffer):
        buffer.extend([0.0] * (start + len(sound) - len(buffer)))
    for i, value in enumerate(sound):
        buffer[start + i] += gain * value


def tone(frequency, seconds, partials, attack=0.004, glide=None, vibrato=(0.0, 0.0)):
    """Additive tone. partials: (ratio, amplitude, decay time constant in seconds) each.
    glide(t) scales the frequency over time; vibrato is (depth as a ratio, rate in Hz)."""
    count = int(seconds * RATE)
    out = [0.0] * count
    phases = [0.0] * len(partials)
    depth, rate = vibrato
    for i in range(count):
        t = i / RATE
        f = frequency * (glide(t) if glide else 1.0) * (1.0 + depth * math.sin(TAU * rate * t))
        rise = min(1.0, t / attack) if attack > 0 else 1.0
        value = 0.0
        for k, (ratio, amplitude, decay) in enumerate(partials):
            phases[k] += f * ratio / RATE
            value += amplitude * math.exp(-t / decay) * math.sin(TAU * phases[k])
        out[i] = rise * value
    return fade(out, 0.0, min(0.1, 0.3 * seconds))  # a release, never a cut


def noise(seconds, decay, rng, brightness=0.5, attack=0.0005):
    """A burst of white noise through a one-pole low-pass (brightness 0..1 sets its cut-off) and a
    DC-blocking high-pass, under an exponential decay."""
    count = int(seconds * RATE)
    out = [0.0] * count
    low = 0.0
    previous_in = previous_out = 0.0
    for i in range(count):
        t = i / RATE
        low += brightness * (rng.uniform(-1.0, 1.0) - low)
        high = low - previous_in + 0.995 * previous_out
        previous_in, previous_out = low, high
        out[i] = high * min(1.0, t / attack) * math.exp(-t / decay)
    return fade(out, 0.0, 0.005)


def pluck(frequency, seconds, ring=0.4, brightness=1.2):
    """A plucked string: harmonics falling off with their number, the higher ones dying sooner."""
    partials = [(n, n ** -brightness, ring / n ** 0.7) for n in range(1, 9)]
    return tone(frequency, seconds, partials, attack=0.002)


def bell(frequency, seconds, ring=0.6):
    """A soft bell: a sine with a few slightly stretched overtones that die out faster."""
    return tone(frequency, seconds,
                [(1.0, 1.0, ring), (2.0, 0.35, ring * 0.45), (3.01, 0.14, ring * 0.25),
                 (4.23, 0.06, ring * 0.12)], attack=0.003)


def electric_piano(frequency, seconds, ring=0.9):
    """Round chord tone: fundamental, a quiet octave and a short bright tine at the attack."""
    return tone(frequency, seconds, [(1.0, 1.0, ring), (2.0, 0.25, ring * 0.5), (7.02, 0.05, 0.03)],
                attack=0.008)


def bass(frequency, seconds):
    """A warm, slightly plucked bass note that dies before its time is up."""
    return tone(frequency, seconds, [(1.0, 1.0, 0.55), (2.0, 0.3, 0.2), (3.0, 0.08, 0.08)], attack=0.01)


def pad(frequencies, seconds, level=0.08):
    """A slow, soft chord of two detuned sines per note, rising and falling smoothly."""
    count = int(seconds * RATE)
    out = [0.0] * count
    for f in frequencies:
        for detune in (0.997, 1.003):
            step = TAU * f * detune / RATE
            for i in range(count):
                out[i] += math.sin(step * i)
    for i in range(count):
        out[i] *= level * math.sin(math.pi * i / count) ** 2
    return out


def low_pass(sound, amount):
    """One-pole low-pass; amount 0..1, smaller is darker."""
    out = []
    state = 0.0
    for value in sound:
        state += amount * (value - state)
        out.append(state)
    return out


def reverb(sound, seconds=0.8, wet=0.25):
    """A small room (Schroeder: four combs in parallel, two all-passes in series), mixed in wet.
    The result is longer than the input by the reverb's tail."""
    dry = sound + silence(seconds)
    combs = [1116, 1188, 1277, 1356]
    feedback = [10 ** (-3.0 * (d / 44100.0) / seconds) for d in combs]
    delays = [max(1, d * RATE // 44100) for d in combs]
    wet_signal = [0.0] * len(dry)
    for delay, gain in zip(delays, feedback):
        line = [0.0] * delay
        for i, value in enumerate(dry):
            j = i % delay
            out = line[j]
            line[j] = value + gain * out
            wet_signal[i] += out * 0.25
    for delay in (556 * RATE // 44100, 441 * RATE // 44100):
        line = [0.0] * delay
        for i, value in enumerate(wet_signal):
            j = i % delay
            buffered = line[j]
            line[j] = value + 0.5 * buffered
            wet_signal[i] = buffered - 0.5 * line[j]
    return [d + wet * w for d, w in zip(dry, wet_signal)]


def fade(sound, fade_in, fade_out):
    """Raised-cosine fades at both ends, so the first and last samples are exactly silent."""
    out = list(sound)
    n_in = max(1, int(fade_in * RATE))
    n_out = max(1, int(fade_out * RATE))
    for i in range(min(n_in, len(out))):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(min(n_out, len(out))):
        out[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return out


def normalise(sound, peak):
    highest = max(abs(v) for v in sound) or 1.0
    return [v * peak / highest for v in sound]


def trim_tail(sound, threshold=0.0005):
    """Drops the part of the tail that stays below threshold (about -66 dB of full scale)."""
    end = len(sound)
    while end > 1 and abs(sound[end - 1]) < threshold:
        end -= 1
    return sound[:min(len(sound), end + int(0.01 * RATE))]


def finish(sound, peak, fade_out=0.02):
    return fade(trim_tail(normalise(sound, peak)), 0.001, fade_out)


def balloon_pop(base, rng, snap=0.5, thump=0.5):
    """A rubbery pop: a snap of bright noise, a bubble tone that jumps up in pitch as it dies, and
    a soft low thump underneath."""
    sound = silence(0.2)
    mix_into(sound, noise(0.06, 0.009, rng, brightness=0.75), 0.0, snap)
    bubble = tone(base, 0.19, [(1.0, 1.0, 0.032), (2.0, 0.3, 0.02), (3.0, 0.1, 0.012)], attack=0.002,
                  glide=lambda t: 1.0 + 0.9 * (1.0 - math.exp(-t / 0.03)))
    mix_into(sound, bubble, 0.002, 0.8)
    body = tone(150.0, 0.19, [(1.0, 1.0, 0.05)], attack=0.002,
                glide=lambda t: 0.55 + 0.45 * math.exp(-t / 0.04))
    mix_into(sound, body, 0.0, thump)
    return finish(sound, 0.7)


def ui_click():
    """A short wooden tock."""
    sound = tone(880.0, 0.09, [(1.0, 1.0, 0.018), (2.76, 0.35, 0.008), (5.4, 0.1, 0.004)],
                 attack=0.001, glide=lambda t: 1.0 - 0.15 * (1.0 - math.exp(-t / 0.02)))
    mix_into(sound, noise(0.01, 0.002, random.Random(7), brightness=0.6), 0.0, 0.2)
    return finish(sound, 0.6, fade_out=0.01)


def merge():
    """Two soft bell notes a fifth apart, the second ringing over a faint plucked octave."""
    sound = silence(1.0)
    mix_into(sound, bell(note("G5"), 0.9, ring=0.35), 0.0, 0.7)
    mix_into(sound, bell(note("D6"), 1.0, ring=0.5), 0.085, 0.8)
    mix_into(sound, pluck(note("D5"), 0.8, ring=0.5), 0.085, 0.25)
    return finish(reverb(sound, 0.7, 0.2), 0.7, fade_out=0.05)


def purchase():
    """A gentle "ka-ching": two quick plucks rising a fourth, each doubled by a small bell."""
    sound = silence(0.8)
    for at, name in ((0.0, "B5"), (0.07, "E6")):
        mix_into(sound, pluck(note(name), 0.6, ring=0.3), at, 0.6)
        mix_into(sound, bell(note(name) * 2.0, 0.5, ring=0.12), at, 0.25)
    return finish(reverb(sound, 0.6, 0.18), 0.7, fade_out=0.05)


def chest():
    """A bright major arpeggio up two octaves that settles into a shimmering chord."""
    names = ["C5", "E5", "G5", "C6", "E6", "G6", "C7"]
    sound = silence(1.8)
    for k, name in enumerate(names):
        mix_into(sound, bell(note(name), 1.4, ring=0.45 + 0.05 * k), 0.065 * k, 0.55)
    chord = pad([note("C6"), note("E6"), note("G6")], 1.3, level=0.05)
    mix_into(sound, chord, 0.35, 1.0)
    return finish(reverb(sound, 1.0, 0.3), 0.75, fade_out=0.15)


def power_up():
    """A quick rising run in a soft, hollow tone over an upward glide, ending on a held note."""
    sound = silence(0.9)
    glide = tone(note("C4"), 0.45, [(1.0, 1.0, 0.3), (3.0, 0.2, 0.15)], attack=0.02,
                 glide=lambda t: 2.0 ** (2.0 * t / 0.45))
    mix_into(sound, glide, 0.0, 0.25)
    hollow = [(1.0, 1.0, 0.25), (3.0, 0.25, 0.12), (5.0, 0.08, 0.06)]
    for k, name in enumerate(["C5", "E5", "G5", "B5", "D6"]):
        mix_into(sound, tone(note(name), 0.35, hollow, attack=0.004), 0.055 * k, 0.45)
    mix_into(sound, tone(note("G6"), 0.6, hollow, attack=0.006, vibrato=(0.006, 6.0)), 0.3, 0.4)
    return finish(reverb(sound, 0.6, 0.2), 0.7, fade_out=0.08)


def bomb_blast():
    """A deep boom: a low thump falling in pitch under a burst of dark rumbling noise, a short
    bright crack at the start, and a small room's tail."""
    rng = random.Random(4242)
    sound = silence(1.0)
    thump = tone(110.0, 0.7, [(1.0, 1.0, 0.16), (2.0, 0.35, 0.08), (3.0, 0.1, 0.04)], attack=0.002,
                 glide=lambda t: 0.4 + 0.6 * math.exp(-t / 0.07))
    mix_into(sound, thump, 0.0, 1.0)
    mix_into(sound, low_pass(noise(0.8, 0.16, rng, brightness=0.35), 0.25), 0.0, 1.6)
    mix_into(sound, noise(0.05, 0.01, rng, brightness=0.9), 0.0, 0.35)
    return finish(reverb(sound, 0.7, 0.2), 0.8, fade_out=0.1)


def music_loop():
    """Four calm bars at 76 beats a minute: a pad, soft chords, a walking bass and a sparse bell
    melody. The last bar thins out and rests on its fourth beat, so the file ends in silence and
    the next pass starts on the beat: the loop has no seam and no click."""
    beat = 60.0 / 76.0
    # chord, chord hits (beat, hold), bass notes (beat, note, hold), melody (beat, note)
    bars = [
        (["E4", "G4", "B4", "D5"], [(0, 1.8), (2, 1.6)], [(0, "C3", 1.9), (2, "G2", 0.95), (3, "A2", 0.9)],
         [(0.5, "E5"), (1.5, "G5"), (2.5, "D5")]),
        (["E4", "G4", "C5", "E5"], [(0, 1.8), (2, 1.6)], [(0, "A2", 1.9), (2, "E2", 0.95), (3, "G2", 0.9)],
         [(0.5, "C5"), (1.5, "E5"), (3.0, "G5")]),
        (["E4", "A4", "C5", "F5"], [(0, 1.8), (2, 1.6)], [(0, "F2", 1.9), (2, "C3", 0.95), (3, "E3", 0.9)],
         [(0.5, "A5"), (1.5, "G5"), (2.5, "F5")]),
        (["D4", "F4", "B4", "D5"], [(0, 1.8), (2, 0.9)], [(0, "G2", 1.9), (2, "D3", 0.9)],
         [(0.5, "D5"), (1.5, "B4")]),
    ]
    length = int(4 * len(bars) * beat * RATE)
    song = [0.0] * length
    for bar, (chord, hits, bass_line, melody) in enumerate(bars):
        start = 4 * bar * beat
        last = bar == len(bars) - 1
        mix_into(song, pad([note(n) for n in chord], (3.0 if last else 4.0) * beat, level=0.05), start)
        for at, hold in hits:
            for n in chord:
                mix_into(song, electric_piano(note(n), hold * beat, ring=0.7), start + at * beat, 0.09)
        for at, n, hold in bass_line:
            mix_into(song, bass(note(n), hold * beat), start + at * beat, 0.35 if at == 0 else 0.3)
        for at, n in melody:
            mix_into(song, bell(note(n), 1.2 * beat, ring=0.35), start + at * beat, 0.12)
    song = low_pass(song[:length], 0.55)
    # What little of the reverb's tail is left at the end folds back onto the start.
    wet = reverb(song, 0.9, 0.18)
    for i in range(length, len(wet)):
        wet[i - length] += wet[i]
    return fade(normalise(wet[:length], 0.45), 0.003, 0.1)


def write(name, sound):
    path = os.path.join(ROOT, name + ".wav")
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in sound)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    print(f"{path}: {len(sound) / RATE:.2f} s")


def main():
    os.makedirs(ROOT, exist_ok=True)
    rng = random.Random(2024)
    pops = [(520.0, 0.5, 0.5), (600.0, 0.4, 0.6), (680.0, 0.6, 0.4), (760.0, 0.45, 0.5)]
    for k, (base, snap, thump) in enumerate(pops, start=1):
        write(f"pop_{k}", balloon_pop(base, rng, snap, thump))
    write("ui_click", ui_click())
    write("merge", merge())
    write("purchase", purchase())
    write("chest_open", chest())
    write("power_up", power_up())
    write("bomb_blast", bomb_blast())
    write("music_loop", music_loop())


if __name__ == "__main__":
    main()
