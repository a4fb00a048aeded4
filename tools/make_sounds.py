#!/usr/bin/env python3
"""Synthesise Kestrova's four sound effects.

Every sound the board plays is generated here from plain arithmetic, so the
repository never carries audio of unknown origin and anyone can rebuild or
tweak the sounds without an audio editor:

    python3 tools/make_sounds.py

Output goes to assets/sounds/ as 16-bit PCM mono WAV at 22050 Hz. That rate is
plenty for small classroom speakers and keeps the longest file (the tune) well
under a megabyte. Each generator uses its own fixed random seed, so running
the script twice produces byte-identical files and a rebuild never shows up as
a spurious change in version control.

Only the standard library is used, so the script runs on any machine that can
build the program, with nothing to install.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
PEAK_DBFS = -3.0  # headroom so resampling in the audio stack cannot clip
OUT_DIR = os.path.normpath(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds"))

TWO_PI = 2.0 * math.pi


# ---------------------------------------------------------------------------
# Small helpers
# ---------------------------------------------------------------------------

def samples_for(seconds):
    return int(round(seconds * RATE))


def mix_into(buf, start, part, gain=1.0):
    """Add `part` into `buf` from sample index `start`, dropping any overhang."""
    end = min(len(buf), start + len(part))
    for i in range(max(0, start), end):
        buf[i] += gain * part[i - start]


def raised_cosine(x):
    """Smooth 0..1 ramp; unlike a linear ramp it has no corner, so no click."""
    if x <= 0.0:
        return 0.0
    if x >= 1.0:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * x)


def fade_edges(buf, fade_in=0.002, fade_out=0.010):
    """Force the first and last samples to zero.

    A file that starts or ends on a non-zero sample produces an audible tick
    when the player starts or stops it, whatever the content is.
    """
    n_in = max(1, samples_for(fade_in))
    n_out = max(1, samples_for(fade_out))
    for i in range(min(n_in, len(buf))):
        buf[i] *= raised_cosine(i / n_in)
    for i in range(min(n_out, len(buf))):
        buf[len(buf) - 1 - i] *= raised_cosine(i / n_out)


def remove_dc(buf):
    mean = sum(buf) / len(buf)
    for i in range(len(buf)):
        buf[i] -= mean


def normalise(buf, dbfs=PEAK_DBFS):
    """Scale so the loudest sample sits at `dbfs`.

    All four sounds end up with the same peak level, so none of them jumps out
    at the class louder than the others.
    """
    peak = max(abs(s) for s in buf)
    if peak == 0.0:
        return buf
    gain = (10.0 ** (dbfs / 20.0)) / peak
    return [s * gain for s in buf]


def write_wav(name, buf):
    path = os.path.join(OUT_DIR, name)
    ints = []
    for s in buf:
        v = int(round(s * 32767.0))
        # Normalisation leaves 3 dB of headroom, so this clamp never engages;
        # it is only a guard against a future edit producing wrapped samples.
        ints.append(max(-32768, min(32767, v)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(ints), *ints))
    return path


NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    """'A4' -> 440.0, 'F#3' -> 185.0 (equal temperament)."""
    letter = name[0]
    accidental = 0
    rest = name[1:]
    if rest and rest[0] in "#b":
        accidental = 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    midi = 12 * (octave + 1) + NOTE_INDEX[letter] + accidental
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# ---------------------------------------------------------------------------
# Popup: a soft, rounded "bloop"
# ---------------------------------------------------------------------------

def make_popup():
    # A sine whose pitch glides quickly upward reads as a bubble popping: it
    # is friendly rather than alarming, which matters because it fires every
    # time a window appears in front of a child. No noise component, so
    # there is nothing harsh in it.
    dur = 0.22
    f_start, f_end, glide = 330.0, 990.0, 0.07
    n = samples_for(dur)
    buf = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        # Exponential glide sounds even to the ear (equal musical steps).
        g = min(t / glide, 1.0)
        freq = f_start * (f_end / f_start) ** g
        phase += TWO_PI * freq / RATE
        # 3 ms soft onset, then a fast decay: short enough to feel like a
        # "pop", long enough to have a pitch you can hear.
        env = raised_cosine(t / 0.003) * math.exp(-t / 0.045)
        # A touch of second harmonic gives body on small laptop speakers,
        # which barely reproduce a pure tone at these pitches.
        buf[i] = env * (math.sin(phase) + 0.18 * math.sin(2.0 * phase))
    fade_edges(buf, 0.001, 0.02)
    return normalise(buf)


# ---------------------------------------------------------------------------
# Ok: two rising chime notes
# ---------------------------------------------------------------------------

def chime_note(freq, dur):
    """One bell-like strike: harmonic partials, higher ones dying faster.

    Keeping the partials harmonic (rather than a real bell's inharmonic
    ones) makes it sound sweet instead of churchy.
    """
    partials = [  # (multiple, amplitude, decay time constant in s)
        (1.0, 1.00, 0.22),
        (2.0, 0.35, 0.10),
        (3.0, 0.12, 0.06),
        (4.0, 0.05, 0.04),
    ]
    n = samples_for(dur)
    n_rel = samples_for(0.06)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        onset = raised_cosine(t / 0.004)
        # The strike is still faintly ringing when the note's time is up;
        # cutting it dead would tick, so it is eased out over 60 ms.
        if i >= n - n_rel:
            onset *= 1.0 - raised_cosine((i - (n - n_rel)) / n_rel)
        s = 0.0
        for mult, amp, tau in partials:
            s += amp * math.exp(-t / tau) * math.sin(TWO_PI * freq * mult * t)
        out[i] = onset * s
    return out


def make_ok():
    # A rising fourth landing on the keynote (G5 -> C6) sounds finished and
    # affirmative: "done, that worked".
    total = 0.5
    buf = [0.0] * samples_for(total)
    mix_into(buf, 0, chime_note(note_freq("G5"), 0.40), 0.85)
    mix_into(buf, samples_for(0.12), chime_note(note_freq("C6"), 0.38), 1.0)
    fade_edges(buf, 0.001, 0.03)
    return normalise(buf)


# ---------------------------------------------------------------------------
# Jolly: the traditional "For He's a Jolly Good Fellow" tune
# ---------------------------------------------------------------------------

# The verse in G major, 6/8 time, durations in eighth notes. Singing range
# G4..E5 sits comfortably in children's voices should the class join in.
MELODY = [
    ("G4", 1),                                                   # pick-up
    ("B4", 2), ("B4", 1), ("B4", 1), ("A4", 1), ("B4", 1),
    ("C5", 3), ("B4", 2), ("B4", 1),
    ("A4", 2), ("A4", 1), ("A4", 1), ("G4", 1), ("A4", 1),
    ("B4", 3), ("G4", 2), ("G4", 1),
    ("B4", 2), ("B4", 1), ("B4", 1), ("A4", 1), ("B4", 1),
    ("C5", 2), ("D5", 1), ("E5", 2), ("E5", 1),
    ("D5", 2), ("D5", 1), ("B4", 2), ("A4", 1),
    ("G4", 6),
]

# One bass note per dotted-quarter beat, starting after the pick-up. Just the
# chord roots: it fills out the sound without competing with the tune.
BASS = [
    "G3", "D3",  "C3", "G3",  "D3", "A3",  "G3", "D3",
    "G3", "D3",  "C3", "G3",  "G3", "D3",  "G3", "G3",
]

EIGHTH = 0.22        # seconds; about 91 dotted-quarter beats a minute
NOTE_GAP = 0.035     # silence before the next note so repeated notes articulate
RELEASE = 0.05       # raised-cosine release: the note stops without a click


def melody_note(freq, held):
    """Soft reed/music-box voice: a few harmonics, gentle attack and release.

    Upper harmonics fade faster than the fundamental, so each note starts
    bright and mellows, which is what keeps a long run of notes from
    sounding like a test tone.
    """
    partials = [  # (multiple, amplitude, extra damping per second)
        (1.0, 1.00, 0.0),
        (2.0, 0.45, 3.0),
        (3.0, 0.20, 6.0),
        (4.0, 0.08, 9.0),
    ]
    n_held = samples_for(held)
    n_rel = samples_for(RELEASE)
    out = [0.0] * (n_held + n_rel)
    for i in range(len(out)):
        t = i / RATE
        # 15 ms attack: quick enough to sound plucked, slow enough not to tick.
        env = raised_cosine(t / 0.015)
        # A little accent on each onset, settling to a steady level.
        env *= 0.6 + 0.4 * math.exp(-t / 0.18)
        if i >= n_held:
            env *= 1.0 - raised_cosine((i - n_held) / n_rel)
        s = 0.0
        for mult, amp, damp in partials:
            s += amp * math.exp(-damp * t) * math.sin(TWO_PI * freq * mult * t)
        out[i] = env * s
    return out


def bass_note(freq, dur):
    """Plucked bass: decays on its own, released cleanly at the end."""
    n = samples_for(dur)
    n_rel = samples_for(RELEASE)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        env = raised_cosine(t / 0.010) * math.exp(-t / 0.30)
        if i >= n - n_rel:
            env *= 1.0 - raised_cosine((i - (n - n_rel)) / n_rel)
        out[i] = env * (math.sin(TWO_PI * freq * t)
                        + 0.30 * math.sin(TWO_PI * 2.0 * freq * t)
                        + 0.10 * math.sin(TWO_PI * 3.0 * freq * t))
    return out


def make_jolly():
    total_eighths = sum(d for _, d in MELODY)
    tail = 0.6  # let the final note ring out before the file ends
    buf = [0.0] * (samples_for(total_eighths * EIGHTH + tail))

    pos = 0
    for i, (name, eighths) in enumerate(MELODY):
        last = i == len(MELODY) - 1
        # The last note is held a little longer and fades away naturally.
        held = eighths * EIGHTH - (0.0 if last else NOTE_GAP)
        if last:
            held += 0.25
        mix_into(buf, samples_for(pos * EIGHTH), melody_note(note_freq(name), held))
        pos += eighths

    beat = 3 * EIGHTH
    for k, name in enumerate(BASS):
        start = EIGHTH + k * beat
        length = beat * (2.0 if k == len(BASS) - 1 else 1.0)
        mix_into(buf, samples_for(start), bass_note(note_freq(name), length), 0.35)

    fade_edges(buf, 0.002, 0.05)
    return normalise(buf)


# ---------------------------------------------------------------------------
# Applause: a small crowd clapping
# ---------------------------------------------------------------------------

def bandpass_coeffs(f0, q):
    """Biquad band-pass (0 dB peak) from the usual audio-EQ cookbook formulas."""
    w0 = TWO_PI * f0 / RATE
    alpha = math.sin(w0) / (2.0 * q)
    a0 = 1.0 + alpha
    return (alpha / a0, 0.0, -alpha / a0,
            -2.0 * math.cos(w0) / a0, (1.0 - alpha) / a0)


def clap(rng, coeffs, tau):
    """One hand clap: a burst of noise with a sharp onset and fast decay,
    coloured by a band-pass that stands in for the cupped hands' resonance."""
    b0, b1, b2, a1, a2 = coeffs
    n = samples_for(0.06)
    out = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    for i in range(n):
        t = i / RATE
        env = raised_cosine(t / 0.0008) * math.exp(-t / tau)
        x = env * (2.0 * rng.random() - 1.0)
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        # A little of the unfiltered burst keeps the crack at the front.
        out[i] = y + 0.15 * x
    return out


def small_room(buf, wet=0.35):
    """A tiny Schroeder reverb (parallel combs into series all-passes).

    Dry claps alone leave moments where, by chance, nobody is clapping,
    and the silence between them sounds synthetic. In a real classroom the
    room fills those gaps; a short, dense tail does the same here.
    """
    combs = [(0.0297, 0.62), (0.0371, 0.60), (0.0411, 0.58), (0.0437, 0.56)]
    wet_sig = [0.0] * len(buf)
    for delay, fb in combs:
        d = samples_for(delay)
        line = [0.0] * len(buf)
        for i in range(len(buf)):
            line[i] = buf[i] + (fb * line[i - d] if i >= d else 0.0)
        for i in range(len(buf)):
            wet_sig[i] += line[i] / len(combs)
    for delay, g in ((0.0050, 0.7), (0.0017, 0.7)):
        d = samples_for(delay)
        out = [0.0] * len(buf)
        for i in range(len(buf)):
            xd = wet_sig[i - d] if i >= d else 0.0
            yd = out[i - d] if i >= d else 0.0
            out[i] = -g * wet_sig[i] + xd + g * yd
        wet_sig = out
    return [x + wet * w for x, w in zip(buf, wet_sig)]


def make_applause():
    # Rather than scattering claps uniformly, model individual people: each
    # claps at their own steady-ish rate with their own hand "tone", joins
    # in near the start and stops at their own moment. That rhythm-per-person
    # is what makes it sound like a room clapping rather than rain.
    rng = random.Random(4242)
    total = 3.0
    buf = [0.0] * samples_for(total)
    people = 36
    for _ in range(people):
        rate = rng.uniform(3.8, 6.2)                 # claps per second
        coeffs = bandpass_coeffs(rng.uniform(700.0, 2400.0), rng.uniform(0.9, 2.2))
        tau = rng.uniform(0.005, 0.011)
        loud = rng.uniform(0.45, 1.0)
        t = rng.uniform(0.0, 0.45)                   # joins in early...
        stop = total - rng.uniform(0.15, 1.4)        # ...and drops out late
        while t < stop:
            mix_into(buf, samples_for(t), clap(rng, coeffs, tau),
                     loud * rng.uniform(0.75, 1.25))
            t += (1.0 / rate) * rng.uniform(0.88, 1.12)

    # Overall swell and fade on top of people joining and stopping: a short
    # rise to full enthusiasm, then a longer trailing-off that reaches
    # silence exactly at the end of the file.
    fade_from = 1.4
    for i in range(len(buf)):
        t = i / RATE
        swell = raised_cosine(t / 0.5)
        fade = 1.0 - raised_cosine((t - fade_from) / (total - fade_from))
        buf[i] *= swell * fade
    buf = small_room(buf)
    remove_dc(buf)
    fade_edges(buf, 0.002, 0.05)
    return normalise(buf)


# ---------------------------------------------------------------------------

def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, make in (("Popup.WAV", make_popup),
                       ("Ok.WAV", make_ok),
                       ("Jolly.WAV", make_jolly),
                       ("applause.WAV", make_applause)):
        path = write_wav(name, make())
        print("wrote %s (%d bytes)" % (path, os.path.getsize(path)))


if __name__ == "__main__":
    main()
