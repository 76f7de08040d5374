#!/usr/bin/env python3
"""Writes the product's icon drawings (resources/icons/*.svg) and the render manifest
(resources/icons/images.txt) that the build turns into PNG files.

The drawings share one flat style: light glyphs (#DCDCDC) on the dark interface, the accent
#439cf3 for highlights, 2-unit round strokes on a 24-unit grid. Disabled variants are rendered
from the same drawing by the build ("grey" in the manifest), high-density variants at twice the
size. Edit the drawings here and run the script again; the build reads only its output.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "icons")

L = "#DCDCDC"   # glyphs
A = "#439cf3"   # accent
D = "#2b2b2b"   # dark fills
RED = "#e81123"

drawings = {}   # svg name -> (viewbox w, viewbox h, body)
manifest = []   # (tree, file, svg, w, h, mode)


def svg(name, body, vw=24, vh=24):
    drawings[name] = (vw, vh, body)


def out(tree, file, name, w, h=None, mode=""):
    manifest.append((tree, file, name, w, h if h is not None else w, mode))


def stroke(d, color=L, width=2.0, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')


def fill(d, color=L):
    return f'<path d="{d}" fill="{color}"/>'


def poly(points, color=L):
    return (f'<polygon points="{points}" fill="{color}" stroke="{color}" stroke-width="1" '
            f'stroke-linejoin="round"/>')


def circle(cx, cy, r, color=L):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{color}"/>'


def ring(cx, cy, r, color=L, width=2.0):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{color}" stroke-width="{width}"/>'


def rect(x, y, w, h, rx=0, fillc="none", strokec=None, width=2.0):
    s = f' stroke="{strokec}" stroke-width="{width}"' if strokec else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fillc}"{s}/>'


def rotated(body, deg, cx=12, cy=12):
    return f'<g transform="rotate({deg} {cx} {cy})">{body}</g>'


def mirrored(body, w=24):
    return f'<g transform="translate({w} 0) scale(-1 1)">{body}</g>'


# ---------------------------------------------------------------- :/data

svg("Icon_ex", poly("3,3.5 15,3.5 9,10.5", "#BFBFBF"), 18, 14)
svg("Icon_ret", poly("3.5,3 10.5,9 3.5,15", "#BFBFBF"), 14, 18)
out("data", "Icon_ex.png", "Icon_ex", 18, 14)
out("data", "Icon_ret.png", "Icon_ret", 14, 18)

# Export: an arrow leaving a tray.
export_body = stroke("M4 14.5 V19 a1 1 0 0 0 1 1 H19 a1 1 0 0 0 1 -1 V14.5") + \
    stroke("M12 15.5 V4") + stroke("M7.5 8.5 L12 4 L16.5 8.5")
svg("action-create", export_body)
out("data", "action-create.png", "action-create", 32)
out("data", "action-create-disable.png", "action-create", 32, mode="grey")
svg("export", export_body.replace(L, A))
out("data", "export.png", "export", 32)

svg("action-delete", stroke("M4 7 H20") + stroke("M9.5 7 V4.5 H14.5 V7") +
    stroke("M6.5 7 L7.5 20 H16.5 L17.5 7") + stroke("M10.2 11 V16.5", width=1.6) +
    stroke("M13.8 11 V16.5", width=1.6))
out("data", "action-delete.png", "action-delete", 32)

# Drawn inside the red Remove disc of a canvas item, so it is white and bold.
svg("action-delete-content", stroke("M7 7 L17 17 M17 7 L7 17", "#FFFFFF", 3))
out("data", "action-delete-content.png", "action-delete-content", 32)

flip_h = poly("10,6 10,18 3,18") + stroke("M14 6 V18 H21 Z", width=1.6) + \
    stroke("M12 2.5 V21.5", A, 1.6, ' stroke-dasharray="2 2.4"')
svg("action-flip-horizontal", flip_h)
svg("action-flip-horizontal_on", flip_h.replace(L, A))
svg("action-flip-vertical", rotated(mirrored(flip_h), 90))
svg("action-flip-vertical_on", rotated(mirrored(flip_h), 90).replace(L, A))
for n in ("horizontal", "vertical"):
    out("data", f"action-flip-{n}.png", f"action-flip-{n}", 48)
    out("data", f"action-flip-{n}24.png", f"action-flip-{n}", 48)
    out("data", f"action-flip-{n}_on.png", f"action-flip-{n}_on", 48)

svg("action-open-frame", rect(2.5, 4, 15, 12.5, 1.5, strokec=L, width=1.8) +
    stroke("M4.5 14.5 L8.5 10 L11.5 13 L13.5 11 L15.5 13.5", width=1.6) + circle(13, 7.8, 1.4) +
    circle(18.5, 17.5, 5, A) + stroke("M18.5 15 V20 M16 17.5 H21", "#FFFFFF", 1.8))
out("data", "action-open-frame.png", "action-open-frame", 24)
out("data", "action-open-frame-disable.png", "action-open-frame", 24, mode="grey")

svg("action-open-video", stroke("M3 7 a1.5 1.5 0 0 1 1.5 -1.5 H9 l2 2 H19.5 a1.5 1.5 0 0 1 1.5 1.5"
                                " V17.5 a1.5 1.5 0 0 1 -1.5 1.5 H4.5 a1.5 1.5 0 0 1 -1.5 -1.5 Z", width=1.8) +
    poly("10.5,10.3 15.2,13 10.5,15.7", A))
out("data", "action-open-video.png", "action-open-video", 24)

# Stacking: an arrow up or down; "to front/back" adds the bar it stops at.
svg("action-order-front", stroke("M5 4 H19") + stroke("M12 20 V8.5") + stroke("M7 13 L12 8 L17 13"))
svg("action-order-raise", stroke("M12 19.5 V5.5") + stroke("M6.5 11 L12 5.5 L17.5 11") +
    stroke("M8 19.5 H16", A))
svg("action-order-lower", stroke("M12 4.5 V18.5") + stroke("M6.5 13 L12 18.5 L17.5 13") +
    stroke("M8 4.5 H16", A))
svg("action-order-back", stroke("M5 20 H19") + stroke("M12 4 V15.5") + stroke("M7 11 L12 16 L17 11"))
for n in ("back", "front", "lower", "raise"):
    out("data", f"action-order-{n}.png", f"action-order-{n}", 32)
    out("data", f"action-order-{n}24.png", f"action-order-{n}", 48)

svg("action-perspective", stroke("M7.5 5 H16.5 L21 19 H3 Z", width=1.8) +
    circle(7.5, 5, 2, A) + circle(16.5, 5, 2, A) + circle(21, 19, 2, A) + circle(3, 19, 2, A))
out("data", "action-perspective.png", "action-perspective", 32)

svg("action-save", stroke("M5 4 H16.5 L20 7.5 V19 a1 1 0 0 1 -1 1 H5 a1 1 0 0 1 -1 -1 V5 a1 1 0 0 1 1 -1 Z",
                          width=1.8) + stroke("M8 4 V9 H15 V4", width=1.6) + rect(7.5, 13, 9, 7, 1, A))
out("data", "action-save.png", "action-save", 32)

svg("action-scale", stroke("M5.5 18.5 L18.5 5.5") + stroke("M12.5 5 H19 V11.5") + stroke("M5 12.5 V19 H11.5"))
out("data", "action-scale.png", "action-scale", 32)
out("data", "action-scale24.png", "action-scale", 48)

svg("action-sticker", stroke("M5 3.5 H15 L20.5 9 V19 a1.5 1.5 0 0 1 -1.5 1.5 H5 a1.5 1.5 0 0 1 -1.5 -1.5"
                             " V5 a1.5 1.5 0 0 1 1.5 -1.5 Z", width=1.8) +
    stroke("M15 3.5 V7.5 a1.5 1.5 0 0 0 1.5 1.5 H20.5", width=1.6) +
    circle(9, 11, 1.3) + circle(14, 11, 1.3) + stroke("M8 14.5 Q11.5 18 15 14.5", A, 1.8))
out("data", "action-sticker.png", "action-sticker", 24)
out("data", "action-sticker-disable.png", "action-sticker", 24, mode="grey")

svg("action-text", fill("M4 4 H20 V7.6 H13.8 V20 H10.2 V7.6 H4 Z"))
out("data", "action-text.png", "action-text", 24)
out("data", "action-text-disable.png", "action-text", 24, mode="grey")

svg("action-text-shape", stroke("M3.5 17 C8 5.5 16 5.5 20.5 17") + rect(1.5, 15, 4, 4, 0.8, A) +
    rect(18.5, 15, 4, 4, 0.8, A) + rect(10, 6.2, 4, 4, 0.8, A))
out("data", "action-text-shape.png", "action-text-shape", 24)
svg("action-text-shape_close", stroke("M2.5 15 C6 6 12 5.5 15 10.5") + stroke("M15.5 15.5 L21 21 M21 15.5 L15.5 21", RED, 2.2))
out("data", "action-text-shape_close.png", "action-text-shape_close", 24)

svg("add-new", circle(12, 12, 10, A) + stroke("M12 7 V17 M7 12 H17", "#FFFFFF", 2.4))
out("data", "add-new.png", "add-new", 32)
svg("remove-new", circle(12, 12, 11, RED) + stroke("M8 8 L16 16 M16 8 L8 16", "#FFFFFF", 3))
out("data", "remove-new.png", "remove-new", 16)

svg("fit-icon", rect(2.5, 5, 19, 14, 1.5, strokec=L, width=1.6) + rect(7, 8.5, 10, 7, 1, A))
out("data", "fit-icon.png", "fit-icon", 32)

svg("gif-icon", rect(2, 5, 20, 14, 2.5, strokec=L, width=1.6) +
    stroke("M9.6 9.5 H7 a1 1 0 0 0 -1 1 V13.5 a1 1 0 0 0 1 1 H9.6 V12.2 H8.4", A, 1.5) +
    stroke("M12 9.5 V14.5", A, 1.5) + stroke("M18 9.5 H14.6 V14.5 M14.6 12 H17", A, 1.5))
out("data", "gif-icon.png", "gif-icon", 32)

svg("home", stroke("M3.5 11.5 L12 4 L20.5 11.5") + stroke("M6 9.8 V20 H18 V9.8") +
    rect(10, 14, 4, 6, 0.5, A))
out("data", "home.png", "home", 32)

svg("icon-close", stroke("M6.5 6.5 L17.5 17.5 M17.5 6.5 L6.5 17.5", width=1.6))
svg("icon-maximize", rect(6, 6, 12, 12, 1, strokec=L, width=1.6))
svg("icon-minus", stroke("M6 12 H18", width=1.6))
svg("icon-menu", stroke("M5 7 H19 M5 12 H19 M5 17 H19", width=1.6))
out("data", "icon-close.png", "icon-close", 32)
out("data", "icon-maximize.png", "icon-maximize", 32)
out("data", "icon-minus.png", "icon-minus", 32)
out("data", "icon-menu .png", "icon-menu", 32)

svg("icon-actual_size", rect(2, 4.5, 20, 15, 2, strokec=L, width=1.5) +
    stroke("M6.5 10 L8 9 V15", A, 1.6) + circle(12, 10.5, 1.05) + circle(12, 13.8, 1.05) +
    stroke("M15.5 10 L17 9 V15", A, 1.6))
out("data", "icon-actual_size.png", "icon-actual_size", 32)

svg("icon_fit_in", stroke("M4 9.5 V4 H9.5 M14.5 4 H20 V9.5 M20 14.5 V20 H14.5 M9.5 20 H4 V14.5") +
    rect(9, 9, 6, 6, 1, A))
out("data", "icon_fit_in.png", "icon_fit_in", 32)

rotate_body = stroke("M12 5 A7 7 0 1 0 19 12") + poly("11.5,2 15.8,5 11.5,8")
svg("icon-rotate", rotate_body)
out("data", "icon-rotate.png", "icon-rotate", 24)
out("data", "icon-rotate-disable.png", "icon-rotate", 24, mode="grey")
svg("restore", mirrored(rotate_body) + circle(12, 12, 2, A))
out("data", "restore.png", "restore", 48)

dots = "".join(
    f'<circle cx="{12 + 7 * c:.3f}" cy="{12 + 7 * s:.3f}" r="1.7" fill="{L}" fill-opacity="{0.25 + 0.75 * i / 7:.2f}"/>'
    for i, (c, s) in enumerate([(1, 0), (0.7071, 0.7071), (0, 1), (-0.7071, 0.7071),
                                (-1, 0), (-0.7071, -0.7071), (0, -1), (0.7071, -0.7071)]))
svg("icon_loading", rect(1, 1, 22, 22, 3, D) + dots)
out("data", "icon_loading.png", "icon_loading", 64)
svg("icon_loading_error", rect(1, 1, 22, 22, 3, D) + rect(4, 5.5, 16, 13, 1.5, strokec="#8c8c8c", width=1.5) +
    stroke("M5.8 16.5 L9.5 12 L12.5 15 L14 13.5 L18 17", "#8c8c8c", 1.4) +
    circle(17, 7.5, 4.3, RED) + stroke("M17 5.3 V8.2", "#FFFFFF", 1.6) + circle(17, 10.1, 0.9, "#FFFFFF"))
out("data", "icon_loading_error.png", "icon_loading_error", 64)

speaker = poly("3.5,9 7.5,9 12.5,4.8 12.5,19.2 7.5,15 3.5,15")
svg("mute-off24", speaker + stroke("M15.5 9 A4.2 4.2 0 0 1 15.5 15", width=1.8) +
    stroke("M18 6.2 A8 8 0 0 1 18 17.8", width=1.8))
svg("mute-on24", speaker + stroke("M15.5 9.5 L20.5 14.5 M20.5 9.5 L15.5 14.5", A, 2))
out("data", "mute-off24.png", "mute-off24", 32)
out("data", "mute-on24.png", "mute-on24", 32)

svg("play24", poly("7,4.5 19.5,12 7,19.5"))
svg("pause24", rect(6, 4.5, 4, 15, 1, L) + rect(14, 4.5, 4, 15, 1, L))
out("data", "play24.png", "play24", 40)
out("data", "play24-disable.png", "play24", 40, mode="grey")
out("data", "pause24.png", "pause24", 40)

skip_fwd = poly("5,5.5 14.5,12 5,18.5") + rect(16, 5.5, 3, 13, 0.8, L)
svg("skip-forward24", skip_fwd)
svg("skip-backwards24", mirrored(skip_fwd))
for n in ("skip-forward24", "skip-backwards24"):
    out("data", f"{n}.png", n, 32)
    out("data", f"{n}-disable.png", n, 32, mode="grey")
    out("data", f"{n}@2x.png", n, 64)
    out("data", f"{n}-disable@2x.png", n, 64, mode="grey")

svg("step-backward", rect(4.5, 5, 3, 14, 0.8, L) + poly("19,5 9.5,12 19,19"))
out("data", "step-backward.png", "step-backward", 24)
out("data", "step-backward-disable.png", "step-backward", 24, mode="grey")

svg("textbold", stroke("M7 4.5 H13 a3.7 3.7 0 0 1 0 7.4 H7 Z M7 11.9 H14 a3.8 3.8 0 0 1 0 7.6 H7 Z", width=2.6))
svg("textitalic", stroke("M10 4.5 H18 M6 19.5 H14 M14 4.5 L10 19.5", width=2.2))
svg("textunder", stroke("M7 3.5 V11 a5 5 0 0 0 10 0 V3.5", width=2.2) + stroke("M5 20.5 H19", A, 2))
for n in ("textbold", "textitalic", "textunder"):
    out("data", f"{n}.png", n, 32)

svg("transform", flip_h)
out("data", "transform.png", "transform", 24)
out("data", "transform-disable.png", "transform", 24, mode="grey")

svg("video-icon", rect(2.5, 6.5, 13, 11, 2, strokec=L, width=1.8) + poly("16,10.8 21.5,7.5 21.5,16.5 16,13.2", A))
out("data", "video-icon.png", "video-icon", 32)

# Application icon: a looping arrow around a play mark on the accent tile.
app_icon = (f'<rect x="8" y="8" width="176" height="176" rx="40" fill="{A}"/>'
            '<path d="M134.3 63.9 A50 50 0 1 0 143 113.1" fill="none" stroke="#FFFFFF" stroke-width="15" '
            'stroke-linecap="round"/>'
            '<polygon points="150,83 147,53 121,75" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="6" '
            'stroke-linejoin="round"/>'
            '<polygon points="82,70 124,96 82,122" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="8" '
            'stroke-linejoin="round"/>')
svg("icon", app_icon, 192, 192)
out("data", "icon.png", "icon", 192)
out("data", "icon-24.png", "icon", 40)

# Home tiles: 600 x 400 cards, the picture in the upper part; the caption is drawn below it.
def tile(name, picture):
    body = (f'<rect x="6" y="6" width="588" height="388" rx="22" fill="#2b2b2b" stroke="#3a3a3a" stroke-width="3"/>'
            f'<path d="M230 246 H370" stroke="{A}" stroke-width="4" stroke-linecap="round"/>' + picture)
    svg(name, body, 600, 400)
    out("data", f"{name}.png", name, 600, 400)


photo = (f'<g transform="rotate(-10 250 140)"><rect x="170" y="70" width="170" height="130" rx="12" fill="#3a3a3a" stroke="#8c8c8c" stroke-width="5"/></g>'
         f'<rect x="230" y="62" width="190" height="146" rx="12" fill="#333333" stroke="{L}" stroke-width="6"/>'
         f'<path d="M246 190 L298 126 L336 168 L362 142 L404 190 Z" fill="{A}"/>'
         f'<circle cx="378" cy="100" r="15" fill="{L}"/>'
         f'<g transform="translate(390 176)"><circle r="30" fill="{A}" stroke="#2b2b2b" stroke-width="6"/>'
         f'<path d="M-12 -2 a12 12 0 1 1 3 10" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'
         f'<polygon points="-20,-8 -4,-6 -14,6" fill="#FFFFFF"/></g>')
tile("home-photogif", photo)

holes = "".join(f'<rect x="{x}" y="{y}" width="16" height="12" rx="3" fill="#2b2b2b"/>'
                for x in range(200, 400, 30) for y in (66, 194))
video = (f'<rect x="180" y="54" width="240" height="164" rx="14" fill="{L}"/>' + holes +
         f'<rect x="196" y="88" width="208" height="96" rx="6" fill="#333333"/>'
         f'<polygon points="280,106 332,136 280,166" fill="{A}" stroke="{A}" stroke-width="8" stroke-linejoin="round"/>')
tile("home-videogif", video)

gif_letters = stroke("M266 104 H232 a12 12 0 0 0 -12 12 V156 a12 12 0 0 0 12 12 H266 V138 H250", A, 14) + \
    stroke("M296 104 V168", A, 14) + stroke("M370 104 H328 V168 M328 136 H360", A, 14)
editor = (f'<rect x="190" y="58" width="220" height="156" rx="16" fill="#333333" stroke="{L}" stroke-width="6"/>' +
          gif_letters +
          f'<g transform="rotate(40 392 168)"><rect x="377" y="96" width="30" height="104" rx="5" fill="{L}"/>'
          f'<polygon points="377,200 407,200 392,228" fill="#bfbfbf"/><rect x="377" y="96" width="30" height="18" rx="5" fill="#8c8c8c"/></g>')
tile("home-gifeditor", editor)

# ---------------------------------------------------------------- :/social (own glyphs, network colours)

def social(name, color, glyph):
    svg(name, f'<rect x="2" y="2" width="60" height="60" rx="14" fill="{color}"/>' + glyph, 64, 64)
    out("social", f"{name}.png", name, 64)


W = "#FFFFFF"
social("facebook-icon", "#1877F2", stroke("M39 15 H35 a7 7 0 0 0 -7 7 V52", W, 7) + stroke("M20.5 31 H38", W, 6))
social("instagram-icon", "#D62976", rect(15, 15, 34, 34, 10, strokec=W, width=4.5) + ring(32, 32, 8, W, 4.5) +
       circle(42, 22, 2.6, W))
social("linkedin-icon", "#0A66C2", circle(20, 18.5, 4, W) + stroke("M20 28 V47", W, 7) +
       stroke("M31 47 V28 M31 36 a7.5 7.5 0 0 1 15 0 V47", W, 6.5))
note = "M35 14 V39 a8 8 0 1 1 -8 -8 M35 14 Q37 23 47 24"
social("tiktok-icon", "#111111", stroke(note, "#25F4EE", 6, ' transform="translate(-2 -2)"') +
       stroke(note, "#FE2C55", 6, ' transform="translate(2 2)"') + stroke(note, W, 6))
social("twitter-icon", "#1DA1F2", fill("M14 20 a6 6 0 0 1 6 -6 H44 a6 6 0 0 1 6 6 V38 a6 6 0 0 1 -6 6 H28 L19 51 V44 "
                                        "a6 6 0 0 1 -5 -6 Z", W) +
       circle(23, 29, 3, "#1DA1F2") + circle(32, 29, 3, "#1DA1F2") + circle(41, 29, 3, "#1DA1F2"))
social("youtube-icon", "#FF0000", poly("25,20 45,32 25,44", W))

# ---------------------------------------------------------------- :/qss/darkstyle (16-unit grid)

def qss(name, body, size=16):
    svg(name, body, 16, 16)
    out("qss/darkstyle", f"{name}.png", name, size)


def box(fillc, strokec):
    return rect(1.5, 1.5, 13, 13, 2.5, fillc, strokec, 1)


qss("checkbox_unchecked", box("#2a2a2a", "#8c8c8c"))
qss("checkbox_unchecked_disable", box("#262626", "#4e4e4e"))
qss("checkbox_checked", box(A, A) + stroke("M4.2 8.3 L6.9 11 L11.9 5.3", W, 1.8))
qss("checkbox_checked_disable", box("#4a4a4a", "#4a4a4a") + stroke("M4.2 8.3 L6.9 11 L11.9 5.3", "#8a8a8a", 1.8))
qss("checkbox_parcial", box(A, A) + stroke("M4.5 8 H11.5", W, 2))
qss("checkbox_parcial_disable", box("#4a4a4a", "#4a4a4a") + stroke("M4.5 8 H11.5", "#8a8a8a", 2))
qss("radiobutton_unchecked", '<circle cx="8" cy="8" r="6.5" fill="#2a2a2a" stroke="#8c8c8c" stroke-width="1"/>')
qss("radiobutton_unchecked_disable", '<circle cx="8" cy="8" r="6.5" fill="#262626" stroke="#4e4e4e" stroke-width="1"/>')
qss("radiobutton_checked", f'<circle cx="8" cy="8" r="6.5" fill="#2a2a2a" stroke="{A}" stroke-width="1.2"/>' + circle(8, 8, 3.6, A))
qss("radiobutton_checked_disable", '<circle cx="8" cy="8" r="6.5" fill="#262626" stroke="#4e4e4e" stroke-width="1"/>' +
    circle(8, 8, 3.6, "#5a5a5a"))
qss("add_bottom", poly("4,6 12,6 8,10.5"))
qss("add_bottom_grey", poly("4,6 12,6 8,10.5", "#6e6e6e"))
qss("add_top", poly("4,10 12,10 8,5.5"))
qss("add_left", poly("10,4 10,12 5.5,8"))
qss("add_right", poly("6,4 6,12 10.5,8"))
qss("branch_close", poly("6,4.5 6,11.5 10.5,8", "#BFBFBF"))
qss("branch_open", poly("4.5,6 11.5,6 8,10.5", "#BFBFBF"))
qss("calendar_prevmonth", stroke("M10 3.5 L5.5 8 L10 12.5", L, 2))
qss("calendar_nextmonth", stroke("M6 3.5 L10.5 8 L6 12.5", L, 2))

# ---------------------------------------------------------------- :/timeline, :/icons

def handle(name, left):
    # 10 x 86 grey trim handle, rounded on its outer side, three grip lines.
    path = ("M4 0 H10 V86 H4 A4 4 0 0 1 0 82 V4 A4 4 0 0 1 4 0 Z" if left else
            "M0 0 H6 A4 4 0 0 1 10 4 V82 A4 4 0 0 1 6 86 H0 Z")
    grips = "".join(stroke(f"M2.5 {y} H7.5", "#4a4a4a", 1.2) for y in (38, 43, 48))
    svg(name, fill(path, "#9a9a9a") + grips, 10, 86)
    out("timeline", name, name, 10, 86)


handle("cutleft", True)
handle("cutright", False)

svg("update", circle(32, 32, 29, A) + stroke("M32 15 V39", W, 5.5) + stroke("M22 30 L32 40 L42 30", W, 5.5) +
    stroke("M20 48 H44", W, 5.5), 64, 64)
out("icons", "update.png", "update", 64)

# ---------------------------------------------------------------- write

os.makedirs(OUT, exist_ok=True)
for old in os.listdir(OUT):
    if old.endswith(".svg"):
        os.remove(os.path.join(OUT, old))
for name, (vw, vh, body) in sorted(drawings.items()):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{vw}" height="{vh}" '
                f'viewBox="0 0 {vw} {vh}">{body}</svg>\n')
with open(os.path.join(OUT, "images.txt"), "w", encoding="utf-8") as f:
    f.write("# tree|file|drawing|width|height|mode -- written by tools/make_icons.py\n")
    for tree, file, name, w, h, mode in manifest:
        f.write(f"{tree}|{file}|{name}.svg|{w}|{h}|{mode}\n")
print(f"{len(drawings)} drawings, {len(manifest)} images")
