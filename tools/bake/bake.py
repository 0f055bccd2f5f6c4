"""bake.py SOURCE OUT CACHE: turns content/ into what the game loads.

Every source becomes a JSON document or a text at the same path, plus textures and sound files. Slow results are kept
in CACHE under a hash of all that goes into them, so only what changed is baked again.
"""
import json
import runpy
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import art
import sound
import texts
from cache import BakeError, Cache


def rule_built(source, script):
    """A .py file defines documents(), which gives {path from its folder: JSON value}."""
    folder = script.parent.relative_to(source)
    return {f"{folder / path}.json": value for path, value in runpy.run_path(str(script))["documents"]().items()}


def bake(source, cache):
    """Gives {output path: a cached file, bytes, or a JSON value}."""
    def files(pattern):
        return sorted(source.rglob(pattern))

    with ThreadPoolExecutor() as pool:
        sounds = [pool.submit(sound.bake, source, file, cache) for file in files("*.abc") + files("*.sox")]
        parts = [art.bake(source, files("*.svg"), cache, pool), texts.bake(files("*.csv"))]
        parts += [job.result() for job in sounds]
    sys.path.append(str(source))  # a folder with an __init__.py is a library for the other scripts to import
    parts += [rule_built(source, script) for script in files("*.py") if not script.with_name("__init__.py").exists()]
    parts.append({str(file.relative_to(source)): file.read_bytes() for file in files("*.json") + files("*.txt")})

    outputs = {}
    for part in parts:
        for path in part.keys() & outputs.keys():
            raise BakeError(f"two sources make {path}")
        outputs.update(part)
    return outputs


def write(outputs, out):
    for stale in [file for file in out.rglob("*") if file.is_file() and str(file.relative_to(out)) not in outputs]:
        stale.unlink()
    for path, value in outputs.items():
        if isinstance(value, Path):
            value = value.read_bytes()
        elif not isinstance(value, bytes):
            value = json.dumps(value, ensure_ascii=False).encode()
        target = out / path
        if not target.exists() or target.read_bytes() != value:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(value)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, out, cache = map(Path, sys.argv[1:])
    try:
        write(bake(source, Cache(cache)), out)
    except BakeError as error:
        sys.exit(f"bake: {error}")
