"""The habitat's flat pictures, drawn as SVG."""

import io
import subprocess

from PIL import Image

from toy import INK, asset
from toy.render import save_png

BUBBLE = (
    "M46 8H114A38 38 0 0 1 152 46V122A38 38 0 0 1 114 160H102L80 186L58 160H46A38 38 0 0 1 8 122V46A38 38 0 0 1 46 8Z"
)
CHEVRON = '<path d="M26 14L58 40L26 66" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round"/>'
TICKS = "".join(f'<path d="M96 20L107 33H85Z" fill="#fff" transform="rotate({a} 96 96)"/>' for a in range(0, 360, 90))

# Width, height and content.
PICTURES = {
    "bubble": (160, 194, f'<path d="{BUBBLE}" fill="#fff" stroke="{INK}" stroke-width="8"/>'),
    "chevron": (88, 80, CHEVRON.format(INK, 25) + CHEVRON.format("#FFE93D", 16)),
    "ring": (128, 128, '<circle cx="64" cy="64" r="53" fill="none" stroke="#fff" stroke-width="18"/>'),
    "stick-base": (
        192,
        192,
        f'<circle cx="96" cy="96" r="90" fill="{INK}" fill-opacity=".3" stroke="#fff" stroke-width="7"/>{TICKS}',
    ),
    "stick-knob": (
        96,
        96,
        f'<circle cx="48" cy="48" r="43" fill="#C6D8F0" stroke="{INK}" stroke-width="6"/>'
        '<ellipse cx="48" cy="43" rx="37" ry="35" fill="#fff"/>',
    ),
}


def draw_pictures():
    for name, (width, height, content) in PICTURES.items():
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" stroke-linejoin="round">'
        png = subprocess.check_output("rsvg-convert", input=f"{svg}{content}</svg>".encode())
        save_png(Image.open(io.BytesIO(png)), asset(f"Images/Habitat/{name}.png"))
