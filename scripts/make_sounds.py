#!/usr/bin/env python3
"""Writes the game's sound effects and music loops under assets/sounds/.

Every sound is synthesised here from plain tones, so the repository holds no
recorded audio of unknown origin. Run it again after changing a recipe; the
output is the same bytes each time (no randomness, fixed rates).

    scripts/make_sounds.py            # writes into assets/sounds/
    scripts/make_sounds.py OUT_DIR
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def envelope(i, n, attack=0.01, release=0.08):
    t = i / RATE
    length = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(freq, seconds, volume=0.5, shape="sine", slide=0.0, attack=0.01, release=0.08):
    """One note; `slide` moves the frequency by that many Hz over the note."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq + slide * (i / max(1, n - 1))
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.6
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        elif shape == "noise":
            # A repeatable noise: a hash of the sample index.
            x = (i * 1103515245 + 12345) & 0x7FFFFFFF
            v = (x / 0x3FFFFFFF) - 1.0
        else:
            v = math.sin(phase)
        out.append(v * volume * envelope(i, n, attack, release))
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def arpeggio(freqs, note, volume=0.4, shape="sine"):
    return seq(*[tone(f, note, volume, shape) for f in freqs])


C5, D5, E5, F5, G5, A5, B5, C6 = 523.25, 587.33, 659.25, 698.46, 783.99, 880.0, 987.77, 1046.5

EFFECTS = {
    "clic": tone(1200, 0.05, 0.4, "square", release=0.03),
    "erase": tone(500, 0.12, 0.35, "noise", release=0.08),
    "increment": tone(1500, 0.04, 0.3, "triangle", release=0.02),
    "jingle": arpeggio([C5, E5, G5, C6], 0.12, 0.4),
    "magic_paint": tone(800, 0.3, 0.35, "sine", slide=900),
    "paint_over": tone(650, 0.08, 0.35, "triangle"),
    "plitch": tone(900, 0.06, 0.4, "sine", slide=-400),
    "select_color": tone(A5, 0.07, 0.35, "triangle"),
    "star": arpeggio([E5, B5], 0.1, 0.4),
    "error": tone(180, 0.25, 0.4, "square", slide=-60),
    "golden_appear": tone(700, 0.35, 0.35, "sine", slide=700),
    "golden_disappear": tone(1400, 0.35, 0.35, "sine", slide=-700),
    "coin_drop": seq(tone(2000, 0.04, 0.35, "triangle"), tone(2600, 0.08, 0.3, "triangle")),
    "open_chest": seq(tone(300, 0.1, 0.4, "noise"), arpeggio([G5, C6], 0.12, 0.4)),
    "pop": tone(400, 0.06, 0.45, "sine", slide=600, release=0.03),
    "explosion": tone(120, 0.45, 0.5, "noise", release=0.35),
    "eat": seq(tone(300, 0.06, 0.4, "noise"), silence(0.04), tone(300, 0.06, 0.4, "noise")),
    "jingle_item": arpeggio([D5, F5, A5, D5 * 2], 0.1, 0.4),
    "jingle_popup_reward": arpeggio([C5, G5, E5, C6], 0.14, 0.4),
    "jingle_equip": arpeggio([G5, C6], 0.09, 0.4),
    "increment_gold": tone(2400, 0.04, 0.3, "triangle", release=0.02),
    "notif": arpeggio([A5, E5], 0.1, 0.35),
}


def music(melody, bass, note):
    lead = seq(*[tone(f, note, 0.18, "triangle", attack=0.02, release=0.05) if f else silence(note) for f in melody])
    low = seq(*[tone(f, note * 2, 0.15, "sine", attack=0.02, release=0.1) for f in bass])
    return mix(lead, low)


MUSIC = {
    "music_menu": music([C5, E5, G5, E5, F5, A5, G5, None, E5, G5, C6, G5, F5, D5, C5, None],
                        [130.81, 174.61, 130.81, 196.0, 130.81, 174.61, 196.0, 130.81], 0.3),
    "music_frenzy": music([A5, C6, A5, E5, A5, C6, B5, G5] * 2,
                          [110.0, 146.83, 110.0, 164.81] * 2, 0.15),
}


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples)
        w.writeframes(frames)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "sounds")
    os.makedirs(out, exist_ok=True)
    for name, samples in {**EFFECTS, **MUSIC}.items():
        write(os.path.join(out, name + ".wav"), samples)
    print("wrote %d sounds to %s" % (len(EFFECTS) + len(MUSIC), out))


if __name__ == "__main__":
    main()
