"""Renders SVG drawings and packs each folder's into atlas pages. docs/content.md lists the data- attributes."""
import re
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageOps

from cache import BakeError, run

PAGE = 2048
SCALE = 1.5  # texels to a canvas pixel: enough for a window as tall as a 4K display
MARGIN = 2  # edge pixels repeated round each picture, so that filtering never picks up a neighbour
LARGE = 1000  # canvas pixels; a drawing this long gets a texture of its own
# Folders whose pictures are drawn among one another share an atlas, since each change of texture costs a draw call.
ATLAS_OF = {f"art/{folder}": "art/fire" for folder in ("shots", "beams", "loot", "wingmen", "wingmen/shots", "supporters")}
ATLAS_OF |= {"art/gadgets": "art/effects", "art/enemies": "art/effects"}


@dataclass
class Picture:
    """A rectangle on a page: a drawing, or its white silhouette."""
    sprite: dict
    field: str
    png: Path
    width: int
    height: int
    x: int = 0
    y: int = 0


def darken(png, target):
    image = Image.open(png).convert("RGBA")
    gray = ImageOps.colorize(image.convert("L"), "#0b1230", "#4a5c96")
    gray.putalpha(image.getchannel("A"))
    gray.save(target, "PNG", compress_level=1)


def render(file, variant, cache):
    """The drawing's sprite document, still without its place on a page, and its pictures."""
    is_portrait = "_portrait" in variant
    text = file.read_text(encoding="utf-8")
    root = re.search(r"<svg\b[^>]*>", text)
    attributes = dict(re.findall(r'([\w-]+)="([^"]*)"', root[0])) if root else {}

    def numbers(name):
        return [float(word) for word in attributes[name].split()]

    try:
        zoom = float(attributes["data-portrait"]) if is_portrait else 1
        width, height = float(attributes["width"]) * zoom, float(attributes["height"]) * zoom
        sprite = {"class": "Sprite", "size": [width, height]}
        if "data-pivot" in attributes:
            x, y = numbers("data-pivot")
            sprite["pivot"] = [x * zoom / width, 1 - y * zoom / height]
        if "data-border" in attributes:
            sprite["border"] = (numbers("data-border") * 4)[:4]
        scale = float(attributes.get("data-scale", SCALE))
    except (KeyError, ValueError):
        raise BakeError(f"{file}: <svg> needs a width and a height, and numbers in its data- attributes") from None

    size = round(width * scale), round(height * scale)
    png = cache.get((text, size), ".png", lambda to: run(file, "rsvg-convert", "-w", size[0], "-h", size[1], "-o", to, file))
    if "_gray" in variant:
        png = cache.get((text, size, "gray"), ".png", lambda to, lit=png: darken(lit, to))
    fields = ["uv", "silhouette"] if "data-silhouette" in attributes and not variant else ["uv"]
    return sprite, [Picture(sprite, field, png, *size) for field in fields]


def pack(drawings):
    """Places drawings on shelves, tallest first, each beside its silhouette. Gives the pictures of each page."""
    pages, x, y, shelf = [[]], 0, 0, 0
    for pictures in sorted(drawings, key=lambda pictures: -pictures[0].height):
        step, height = pictures[0].width + 2 * MARGIN, pictures[0].height + 2 * MARGIN
        if x > 0 and x + step * len(pictures) > PAGE:
            x, y, shelf = 0, y + shelf, 0
        if y > 0 and y + height > PAGE:
            pages.append([])
            x, y, shelf = 0, 0, 0
        for picture in pictures:
            picture.x, picture.y = x + MARGIN, y + MARGIN
            x += step
        shelf = max(shelf, height)
        pages[-1] += pictures
    return pages


def compose(pictures, size, target):
    page = Image.new("RGBA", size)
    for picture in pictures:
        image = Image.open(picture.png).convert("RGBA")
        if picture.field == "silhouette":
            image = Image.merge("RGBA", [Image.new("L", image.size, 255)] * 3 + [image.getchannel("A")])
        for reach in range(MARGIN, -1, -1):
            for dx in {-reach, 0, reach}:
                for dy in {-reach, 0, reach}:
                    page.paste(image, (picture.x + dx, picture.y + dy))
    page.save(target, compress_level=1)


def bake_page(name, pictures, cache):
    width = max(picture.x + picture.width for picture in pictures) + MARGIN
    height = max(picture.y + picture.height for picture in pictures) + MARGIN
    for p in pictures:
        p.sprite["texture"] = name
        p.sprite[p.field] = [p.x / width, (p.y + p.height) / height, (p.x + p.width) / width, p.y / height]
    layout = [(p.png.name, p.field, p.x, p.y) for p in pictures]
    return name, cache.get(layout, ".png", lambda target: compose(pictures, (width, height), target))


def bake(source, files, cache, pool):
    outputs, groups = {}, defaultdict(list)
    jobs = [(file, "") for file in files]
    jobs += [(file, variant) for variant in ("_portrait", "_gray", "_portrait_gray")
             for file in files if b"data-portrait=" in file.read_bytes()]
    for (file, variant), (sprite, pictures) in zip(jobs, pool.map(lambda job: render(*job, cache), jobs)):
        path = file.relative_to(source).with_name(file.stem + variant)
        outputs[f"{path}.json"] = sprite
        alone = "_portrait" in variant or max(sprite["size"]) >= LARGE
        groups[str(path) if alone else ATLAS_OF.get(str(path.parent), str(path.parent))].append(pictures)
    pages = [(f"{group}.{n}.png", page) for group, drawings in groups.items() for n, page in enumerate(pack(drawings))]
    outputs.update(pool.map(lambda page: bake_page(*page, cache), pages))
    return outputs
