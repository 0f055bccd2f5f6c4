import hashlib
import os
import subprocess
import tempfile
from pathlib import Path


class BakeError(Exception):
    pass


def run(source, *command):
    """Runs a tool, and blames `source` if it fails."""
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if result.returncode != 0:
        raise BakeError(f"{source}: {(result.stderr or result.stdout).strip()}")
    return result.stdout


class Cache:
    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def get(self, inputs, extension, make):
        """The file that make(target) writes for these inputs. A change to make's own module counts too."""
        key = hashlib.sha256(Path(make.__code__.co_filename).read_bytes() + repr(inputs).encode()).hexdigest()
        file = self.folder / f"{key[:32]}{extension}"
        if not file.exists():
            with tempfile.TemporaryDirectory(dir=self.folder) as scratch:
                target = Path(scratch) / f"made{extension}"
                make(target)
                os.replace(target, file)
        return file
