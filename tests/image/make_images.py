#!/usr/bin/env python3
"""Makes the image files that image_file_test reads: made by ImageMagick as users get them,
then cut short, and written by hand where a header must be damaged or hostile in one place.
usage: make_images.py DIR"""
import os, shutil, struct, subprocess, sys

out = sys.argv[1]
shutil.rmtree(out, ignore_errors=True)
os.makedirs(os.path.join(out, "folder"))


def path(name):
    return os.path.join(out, name)


def write(name, pieces):
    """pieces: {offset: bytes}; the gaps stay holes, so a big file costs no disk."""
    with open(path(name), "wb") as f:
        for at in sorted(pieces):
            f.seek(at)
            f.write(pieces[at])


def convert(name, *args, kind=""):
    subprocess.run(["convert", *args, kind + path(name)], check=True)


def cut(source, name, n):
    write(name, {0: open(path(source), "rb").read()[:n]})


def tiff(dirs, order="<", big=False, base=None, links=None):
    """A TIFF of directories given as [(tag, type, value)], one value each, laid out from
    base on; each links to the next unless links names each one's next (None: the end)."""
    head = 16 if big else 8
    base = head if base is None else base
    size = [(8 + 20 * len(d) + 8) if big else (2 + 12 * len(d) + 4) for d in dirs]
    at = [base + sum(size[:i]) for i in range(len(dirs))]
    links = links or [i + 1 if i + 1 < len(dirs) else None for i in range(len(dirs))]
    word = "Q" if big else "I"
    header = (b"II" if order == "<" else b"MM") + struct.pack(order + "H", 43 if big else 42)
    header += struct.pack(order + "HHQ", 8, 0, base) if big else struct.pack(order + "I", base)
    body = b""
    for d, link in zip(dirs, links):
        body += struct.pack(order + ("Q" if big else "H"), len(d))
        for tag, kind, value in sorted(d):
            field = struct.pack(order + {3: "H", 16: "Q"}.get(kind, "I"), value)
            body += struct.pack(order + "HH", tag, kind)
            body += struct.pack(order + word, 1) + field.ljust(8 if big else 4, b"\0")
        body += struct.pack(order + word, 0 if link is None else at[link])
    return {0: header, base: body}


def image(w, h, *extra):
    """A plain directory: the size, 16-bit RGB in one strip, and any extra entries."""
    return [(256, 4, w), (257, 4, h), (258, 3, 16), (259, 3, 1), (262, 3, 2), (273, 4, 8),
            (277, 3, 3), (279, 4 if w * h * 6 < 1 << 32 else 16, w * h * 6), *extra]


def jpeg(*segments):
    """SOI, then segments given as (marker, payload), or as raw bytes."""
    data = b"\xff\xd8"
    for s in segments:
        data += s if isinstance(s, bytes) else bytes([0xFF, s[0]]) + struct.pack(">H", len(s[1]) + 2) + s[1]
    return {0: data}


def sof(w, h):
    return struct.pack(">BHHB", 8, h, w, 3) + b"\x01\x22\x00\x02\x11\x01\x03\x11\x01"


# As ImageMagick writes them.
convert("photo.png", "-size", "321x123", "gradient:")
convert("baseline.jpg", "-size", "641x480", "gradient:", "-quality", "80")
convert("progressive.jpg", "-size", "479x203", "gradient:", "-interlace", "JPEG")
convert("little.tif", "-size", "300x200", "gradient:", "-define", "tiff:endian=lsb")
convert("big-endian.tif", "-size", "211x117", "gradient:", "-define", "tiff:endian=msb")
convert("16-bit.tif", "-size", "250x170", "gradient:red-blue", "-depth", "16", "-define", "tiff:endian=msb")
convert("pages.tif", "-size", "300x200", "xc:white", "-size", "120x90", "xc:black")
convert("pyramid.tif", "-size", "512x384", "gradient:", kind="PTIF:")
convert("bigtiff.tif", "-size", "333x222", "gradient:", kind="TIFF64:")
convert("reduced-only.tif", "-size", "64x48", "xc:red", "-define", "tiff:subfiletype=REDUCEDIMAGE")
convert("thumbnail.jpg", "-size", "160x120", "xc:blue")

# EXIF: an APP1 whose thumbnail, with its own frame header, comes before the image's.
# The thumbnail follows the header (8 bytes) and two directories (18 and 42).
thumb = open(path("thumbnail.jpg"), "rb").read()
exif = tiff([[(274, 3, 1)], [(259, 3, 6), (513, 4, 68), (514, 4, len(thumb))]], order=">")
assert len(exif[0] + exif[8]) == 68
app1 = b"Exif\0\0" + exif[0] + exif[8] + thumb
main = open(path("baseline.jpg"), "rb").read()
write("exif.jpg", {0: main[:2] + b"\xff\xe1" + struct.pack(">H", len(app1) + 2) + app1 + main[2:]})
data = open(path("exif.jpg"), "rb").read()
assert 0 < data.find(b"\xff\xc0") < 6 + len(app1), "the thumbnail's frame header comes first"

png = open(path("photo.png"), "rb").read()
write("png-gama-first.png", {0: png[:12] + b"gAMA" + png[16:]})
write("png-ihdr-14.png", {0: png[:11] + b"\x0e" + png[12:]})

# Cut short.
cut("photo.png", "png-cut-20.png", 20)
cut("photo.png", "png-cut-8.png", 8)
cut("photo.png", "png-cut-5.png", 5)
sof0 = main.find(b"\xff\xc0")
cut("baseline.jpg", "jpeg-cut-in-sof.jpg", sof0 + 7)
cut("baseline.jpg", "jpeg-cut-60.jpg", 60)
cut("baseline.jpg", "jpeg-cut-in-length.jpg", 5)
cut("baseline.jpg", "jpeg-cut-after-sof.jpg", sof0 + 9)
little = open(path("little.tif"), "rb").read()
cut("little.tif", "tiff-cut-entries.tif", struct.unpack("<I", little[4:8])[0] + 40)
cut("little.tif", "tiff-cut-half.tif", len(little) // 2)
cut("big-endian.tif", "tiff-cut-header.tif", 6)
cut("bigtiff.tif", "bigtiff-cut-header.tif", 12)

# Hand-made JPEGs: markers the walk passes over, and damage.
quiet = (0xFE, b"a comment")
write("jpeg-markers.jpg", jpeg(b"\xff\xff\xff", (0xC4, b"\0" * 17), b"\xff\xd0\xff\xd7\xff\x01",
                               b"\xff", (0xE0, b""), (0xC8, b"x"), (0xCC, b"\x00\x00"), (0xCF, sof(77, 55))))
write("jpeg-sof1.jpg", jpeg(quiet, (0xC1, sof(1025, 768))))
write("jpeg-length-0.jpg", jpeg(b"\xff\xe5\x00\x00", quiet, (0xC0, sof(9, 9))))
write("jpeg-length-1.jpg", jpeg(quiet, b"\xff\xe5\x00\x01"))
write("jpeg-scan-first.jpg", jpeg((0xDA, b"\x01\x01\x00\x00\x3f\x00"), (0xC0, sof(9, 9))))
write("jpeg-ends-first.jpg", jpeg(quiet, b"\xff\xd9"))
write("jpeg-second-soi.jpg", jpeg(b"\xff\xd8", (0xC0, sof(9, 9))))
write("jpeg-no-marker.jpg", jpeg(quiet, b"\x00\xc0", (0xC0, sof(9, 9))))
write("jpeg-short-sof.jpg", jpeg((0xC2, struct.pack(">BHHB", 8, 9, 9, 0)[:5])))
write("jpeg-segments.jpg", jpeg(*[quiet] * 4096, (0xC0, sof(9, 9))))
write("jpeg-4095.jpg", jpeg(*[quiet] * 4095, (0xC0, sof(19, 17))))
# 40 MB of APPn segments before the frame header, in holes.
big = {2 + i * 65537: b"\xff\xe2\xff\xff" for i in range(640)}
write("jpeg-40mb.jpg", {**big, 0: b"\xff\xd8", 2 + 640 * 65537: jpeg((0xC0, sof(6000, 4000)))[0][2:]})

# Hand-made TIFFs.
write("tiff-reduced-first.tif", tiff([image(80, 60, (254, 4, 1)), image(800, 600)]))
write("tiff-subfile-2.tif", tiff([image(80, 60, (255, 3, 2)), image(801, 601, (255, 3, 1))], ">"))
write("tiff-page-bit.tif", tiff([image(640, 427, (254, 4, 2)), image(80, 60)], ">"))
# 171 entries: pieces of 85, 85 and 1, the height alone in the last.
write("tiff-many-entries.tif", tiff([[(t, 3, 0) for t in range(1, 170)] + [(256, 4, 1001), (257, 4, 999)]]))
write("tiff-4096-entries.tif", tiff([[(t, 3, 0) for t in range(1, 4095)] + [(256, 4, 7), (257, 4, 5)]]))
write("tiff-4097-entries.tif", tiff([[(t, 3, 0) for t in range(1, 4096)] + [(256, 4, 7), (257, 4, 5)]]))
write("bigtiff-long8.tif", tiff([[(t, 16, 0) for t in range(1, 60)] + [(256, 16, 4321), (257, 3, 1234)]], big=True))
write("bigtiff-reduced.tif", tiff([image(80, 60, (254, 16, 1)), image(808, 606)], ">", big=True))
write("bigtiff-wide.tif", tiff([[(256, 16, 1 << 32), (257, 4, 9)]], big=True))
write("bigtiff-widest.tif", tiff([[(256, 16, (1 << 32) - 1), (257, 4, 9)]], big=True))
write("tiff-long8.tif", tiff([[(256, 16, 10), (257, 4, 9)]]))
write("tiff-rational.tif", tiff([[(256, 4, 10), (257, 5, 9)]], ">"))
write("tiff-no-width.tif", tiff([[(257, 4, 9), (258, 3, 8)]]))
write("tiff-no-height.tif", tiff([[(256, 4, 9), (258, 3, 8)]], ">"))
write("tiff-loop.tif", tiff([image(8, 6, (254, 4, 1)), image(9, 7, (255, 3, 2))], ">", links=[1, 0]))
write("tiff-64-directories.tif", tiff([image(8, 6, (254, 4, 1))] * 63 + [image(640, 480)]))
write("tiff-65-directories.tif", tiff([image(8, 6, (254, 4, 1))] * 64 + [image(640, 480)]))
write("tiff-past-end.tif", {0: tiff([image(9, 9)])[0][:4] + struct.pack("<I", 1000000)})
write("tiff-into-header.tif", {0: b"MM\0*\0\0\0\4"})
write("bigtiff-far.tif", {0: b"II+\0\x08\0\0\0" + struct.pack("<Q", 1 << 52)})
write("bigtiff-nearly-far.tif", {0: b"II+\0\x08\0\0\0" + struct.pack("<Q", (1 << 52) - 1)})
write("bigtiff-offset-4.tif", {0: b"MM\0+\0\4\0\0" + b"\0" * 8})
huge = tiff([image(9, 9)])
huge[8] = b"\xff\xff" + huge[8][2:]
write("tiff-huge-count.tif", huge)
# Scans past 2 and 4 GiB: 16-bit RGB with the directory after the pixels, in holes.
write("scan-2gb.tif", tiff([image(19000, 19000)], base=8 + 19000 * 19000 * 6))
write("scan-6gb.tif", tiff([image(40000, 25000)], ">", big=True, base=16 + 40000 * 25000 * 6))

# Not images.
write("text.txt", {0: b"II is not a TIFF file\n"})
write("empty.png", {0: b""})
write("short.tif", {0: b"II*"})
write("tiff-4-bytes.tif", {0: b"II*\0"})
write("jpeg-3-bytes.jpg", {0: b"\xff\xd8\xff"})
