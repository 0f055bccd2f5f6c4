"""Makes effects from .sox recipes and music from .abc tunes. docs/content.md describes both."""
import re
import subprocess
import wave

from cache import BakeError, run

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
FORMAT = ["-r", RATE, "-b", 16]
MAX_OFFSET = 0.02  # of full scale: more is a bias that eats the loudness and clicks at the start and end
MAX_LOW_SHARE = 6  # dB: so much of the loudness may lie below 40 Hz, which small speakers do not play


def make_effect(file, target):
    """Each line is a chain of sox effects that makes one layer; a line that starts with "mix" treats their sum."""
    layers, finish = [], ["norm", "-6"]
    for line in file.read_text().splitlines():
        words = line.split("#")[0].split()
        if words[:1] == ["mix"]:
            finish = words[1:]
        elif words:
            layers.append(target.with_name(f"layer{len(layers)}.wav"))
            run(file, "sox", "-R", "-n", "-r", RATE, "-b", 32, "-c", 1, layers[-1], *words)
    if not layers:
        raise BakeError(f"{file}: the recipe has no layer")
    mix = ["-m"] if len(layers) > 1 else []
    run(file, "sox", "-R", *mix, *layers, *FORMAT, target, *finish, "fade", "h", 0.002, "-0", 0.01)
    check_audible(file, target)


def stats(file, target, *effects):
    """The figures of sox's `stats` for the sound after the effects, by name ("DC offset": "-0.000012"), for both channels."""
    command = [str(word) for word in ["sox", target, "-n", *effects, "stats"]]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise BakeError(f"{file}: {result.stderr.strip()}")
    rows = [re.split(r"\s{2,}", line.strip()) for line in result.stderr.splitlines()]
    return {row[0]: row[1].split()[0] for row in rows if len(row) > 1}


def check_audible(file, target):
    """Refuses a sound that is mostly a bias or a rumble: a sweep gone wrong leaves both, and the player hears nothing."""
    whole, high = stats(file, target), stats(file, target, "highpass", 40)
    offset = float(whole["DC offset"])
    if abs(offset) > MAX_OFFSET:
        raise BakeError(f"{file}: the sound is biased by {offset:.3f} of full scale (at most {MAX_OFFSET})")
    lost = float(whole["RMS lev dB"]) - float(high["RMS lev dB"])
    if lost > MAX_LOW_SHARE:
        raise BakeError(f"{file}: {lost:.1f} dB of its loudness lies below 40 Hz (at most {MAX_LOW_SHARE})")


def make_music(file, target):
    """With a line "%%loop SECONDS", what rings on after that time is folded onto the start, so the loop has no seam."""
    midi, played = target.with_suffix(".mid"), target.with_name("played.wav")
    for line in run(file, "abc2midi", file, "-o", midi).splitlines():
        if line.startswith(("Error", "Warning")):
            raise BakeError(f"{file}: {line}")
    run(file, "fluidsynth", "-niq", "-g", 0.35, "-r", RATE, "-F", played, SOUND_FONT, midi)

    loop = [line.split()[1] for line in file.read_text().splitlines() if line.startswith("%%loop ")]
    if not loop:
        run(file, "sox", "-R", played, *FORMAT, target, "norm", -4, "reverse", "silence", 1, 0.01, "-55d", "reverse")
        check_audible(file, target)
        return
    length = f"{round(float(loop[0]) * RATE)}s"
    body, tail = target.with_name("body.wav"), target.with_name("tail.wav")
    run(file, "sox", played, body, "trim", 0, length)
    run(file, "sox", played, tail, "trim", length)
    run(file, "sox", "-R", "-m", body, tail, *FORMAT, target, "trim", 0, length, "norm", -4)
    check_audible(file, target)


def bake(source, file, cache):
    make = make_music if file.suffix == ".abc" else make_effect
    made = cache.get(file.read_text(), ".wav", lambda target: make(file, target))
    with wave.open(str(made)) as sound:
        length = sound.getnframes() / sound.getframerate()
    path = file.relative_to(source).with_suffix("")
    return {f"{path}.wav": made, f"{path}.json": {"class": "AudioClip", "file": f"{path}.wav", "length": length}}
