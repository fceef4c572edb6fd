#!/usr/bin/env python3
"""Assembles the browser build's static site in build-web/site/ from the compiled game, the data tree
and the sounds of a desktop build (turned into Ogg Vorbis), Debian's fonts and the SVG renderer from npm.

usage: site.py SOURCE_ROOT GAME_BUILD GENERATED_DIR SITE_DIR [DATA_DIR]
DATA_DIR is the desktop build's assembled data tree (data/ with every activity folder's art and the
merged texts); by default the data/ beside GENERATED_DIR.
"""
import concurrent.futures
import gzip
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys

# The faces of the engine's font chain (engine/text/Fonts.cpp). The last face only fills glyphs the
# others lack; its bold file (2.5 MB more to download) is left out, and the renderer emboldens.
FONTS = [
    "quicksand/Quicksand-Medium.ttf", "quicksand/Quicksand-Bold.ttf",
    "dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf",
    "nanum/NanumSquareRoundB.ttf", "nanum/NanumGothic.ttf",
]
FONT_ROOT = "/usr/share/fonts/truetype"


def files_below(folder):
    # The data tree is links into the sources: follow them.
    for base, dirs, names in os.walk(folder, followlinks=True):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for n in sorted(names):
            yield os.path.join(base, n)


def to_ogg(wav, cache_root, generated):
    """The Ogg Vorbis copy of a generated WAV file, made again only when the WAV is newer."""
    rel = os.path.relpath(wav, generated)
    ogg = os.path.join(cache_root, rel[:-4] + ".ogg")
    if not os.path.exists(ogg) or os.path.getmtime(ogg) < os.path.getmtime(wav):
        os.makedirs(os.path.dirname(ogg), exist_ok=True)
        subprocess.run(["oggenc", "-Q", "-q", "3", "-o", ogg + ".tmp", wav], check=True)
        os.replace(ogg + ".tmp", ogg)
    return ogg


def write_pack(path, entries):
    """entries: (name inside the pack, file on disk). Format read by tools/web/pre.js."""
    raw = bytearray()
    for name, source in entries:
        with open(source, "rb") as f:
            body = f.read()
        encoded = name.encode("utf-8")
        raw += struct.pack("<I", len(encoded)) + encoded + struct.pack("<I", len(body)) + body
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "wb") as f:
        f.write(gzip.compress(bytes(raw), compresslevel=9, mtime=0))
    os.replace(path + ".tmp", path)


def main():
    src, game, generated, site = sys.argv[1:5]
    data = sys.argv[5] if len(sys.argv) > 5 else os.path.join(os.path.dirname(os.path.abspath(generated)), "data")
    if not os.path.isfile(os.path.join(data, "i18n", "labels.json")):
        sys.exit("site: %s is not an assembled data tree (build the desktop tree's moonpuffs_audio_assets)" % data)
    web = os.path.join(src, "tools", "web")
    cache = os.path.join(os.path.dirname(site), "ogg")
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(os.path.join(site, "packs"))

    wavs = [p for p in files_below(generated) if p.endswith(".wav")]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        oggs = dict(zip(wavs, pool.map(lambda w: to_ogg(w, cache, generated), wavs)))

    def sounds(folder):
        out = []
        for p in files_below(os.path.join(generated, folder)):
            if p.endswith(".wav"):
                out.append(("generated/" + os.path.relpath(oggs[p], cache), oggs[p]))
        return out

    # Everything the hub needs: data, effects and music, the English narrations (instructions name
    # their English clip) and the fonts. Other languages' narrations come when first needed.
    entries = []
    for p in files_below(data):
        if os.path.basename(p) != "README.md":
            entries.append(("data/" + os.path.relpath(p, data), p))
    entries += sounds("Sounds") + sounds("Narrations/en")
    for font in FONTS:
        entries.append((FONT_ROOT.lstrip("/") + "/" + font, os.path.join(FONT_ROOT, font)))
    write_pack(os.path.join(site, "packs", "game.pack"), entries)

    languages = sorted(os.listdir(os.path.join(generated, "Narrations")))
    for code in languages:
        if code != "en":
            # Entries are relative to the folder the engine asked for (Storage.web.cpp).
            items = [(os.path.basename(n), p) for n, p in sounds("Narrations/" + code)]
            write_pack(os.path.join(site, "packs", "Narrations-" + code + ".pack"), items)

    for name in ("moonpuffs.js", "moonpuffs.wasm"):
        shutil.copy(os.path.join(game, "app", name), site)
    resvg = os.path.join(web, "node_modules", "@resvg", "resvg-wasm")
    os.makedirs(os.path.join(site, "resvg"))
    for name in ("index.mjs", "index_bg.wasm"):
        shutil.copy(os.path.join(resvg, name), os.path.join(site, "resvg", name))
    for name in ("index.html", "turn.svg", "manifest.webmanifest"):
        shutil.copy(os.path.join(web, name), site)
    os.makedirs(os.path.join(site, "icons"))
    icon = os.path.join(src, "data", "art", "app", "moonpuffs.svg")
    shutil.copy(icon, os.path.join(site, "icons", "moonpuffs.svg"))
    for size in (192, 512):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        os.path.join(site, "icons", "icon-%d.png" % size), icon], check=True)

    # The service worker caches the game at install; its version changes with any file, so that a
    # new build replaces the old cache.
    core = sorted(os.path.relpath(p, site) for p in files_below(site)
                  if not os.path.basename(p).startswith("Narrations-"))
    digest = hashlib.sha256()
    for rel in sorted(os.path.relpath(p, site) for p in files_below(site)):
        digest.update(rel.encode())
        with open(os.path.join(site, rel), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    with open(os.path.join(web, "sw.js")) as f:
        worker = f.read()
    worker = worker.replace("__VERSION__", digest.hexdigest()[:16]).replace(
        "__CORE__", json.dumps(["./"] + core))
    with open(os.path.join(site, "sw.js"), "w") as f:
        f.write(worker)

    sizes = {}
    for p in files_below(site):
        sizes[os.path.relpath(p, site)] = os.path.getsize(p)
    with open(os.path.join(os.path.dirname(site), "site-sizes.json"), "w") as f:
        json.dump(sizes, f, indent=1, sort_keys=True)
    total_core = sum(v for k, v in sizes.items() if not k.startswith("packs/Narrations-"))
    print("site: %s, %.1f MB without other languages' narrations, %d languages" %
          (site, total_core / 1e6, len(languages)))


if __name__ == "__main__":
    main()
