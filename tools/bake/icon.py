"""icon.py DRAWING NAME OUT SIZE...: the game's icon at the sizes a desktop looks for, from one of its drawings.

Writes OUT/hicolor/SIZExSIZE/apps/NAME.png for each size: the drawing drawn as large as fits, centred on a clear
square.
"""
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

def square(drawing, side, target):
    with tempfile.TemporaryDirectory() as scratch:
        rendered = Path(scratch) / "drawing.png"
        subprocess.run(["rsvg-convert", "--keep-aspect-ratio", "-w", str(side), "-h", str(side), "-o", rendered, drawing],
                       check=True)
        picture = Image.open(rendered).convert("RGBA")
    icon = Image.new("RGBA", (side, side))
    icon.paste(picture, ((side - picture.width) // 2, (side - picture.height) // 2))
    target.parent.mkdir(parents=True, exist_ok=True)
    icon.save(target)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    drawing, name, out = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
    for side in map(int, sys.argv[4:]):
        square(drawing, side, out / "hicolor" / f"{side}x{side}" / "apps" / f"{name}.png")
