#!/usr/bin/env python3
"""Makes the content folder DIR smaller for the download, in place: pictures are quantised to a palette
(pngquant: the game's flat-shaded art shows no difference, at a third of the size) and sounds become Ogg Vorbis
beside the name the game asks for (it tries .wav, then .ogg). Results are kept in CACHE by the contents they
came from, so an unchanged file is never converted twice.
    shrink_content.py DIR CACHE"""
import concurrent.futures
import hashlib
import os
import pathlib
import shutil
import subprocess
import sys


def cached(source: pathlib.Path, cache: pathlib.Path, suffix: str, convert) -> pathlib.Path:
    digest = hashlib.sha256(source.read_bytes()).hexdigest()
    target = cache / (digest + suffix)
    if not target.exists():
        partial = cache / (digest + ".part" + suffix)
        convert(source, partial)
        partial.replace(target)
    return target


def quantise(source, target):
    # Exit 98/99: the result would be larger or worse than allowed; the picture stays as it was.
    result = subprocess.run(["pngquant", "--quality", "70-95", "--speed", "3", "--skip-if-larger", "--output",
                             str(target), "--", str(source)], capture_output=True)
    if result.returncode in (98, 99):
        shutil.copyfile(source, target)
    elif result.returncode != 0:
        raise RuntimeError(f"pngquant {source}: {result.stderr.decode()}")


def encode(source, target):
    subprocess.run(["oggenc", "-Q", "-q", "4", "-o", str(target), str(source)], check=True)


def shrink(path: pathlib.Path, cache: pathlib.Path):
    if path.suffix == ".png":
        shutil.copyfile(cached(path, cache, ".png", quantise), path)
    elif path.suffix == ".wav":
        shutil.copyfile(cached(path, cache, ".ogg", encode), path.with_suffix(".ogg"))
        path.unlink()


def main():
    root, cache = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    cache.mkdir(parents=True, exist_ok=True)
    files = [p for p in root.rglob("*") if p.suffix in (".png", ".wav")]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for future in [pool.submit(shrink, f, cache) for f in files]:
            future.result()


if __name__ == "__main__":
    main()
