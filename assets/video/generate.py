#!/usr/bin/python3
"""Writes sample.mp4: a comet that circles the stars, as a seamless loop. Needs numpy and ffmpeg."""

import subprocess
from pathlib import Path

import numpy as np

WIDTH, HEIGHT, FRAME_RATE, FRAMES = 480, 270, 30, 90
NIGHT, VIOLET = np.array([24, 18, 66]), np.array([75, 52, 168])
PINK, CYAN, YELLOW = np.array([255, 79, 154]), np.array([46, 230, 240]), np.array([255, 210, 63])
TAIL = 70

Y, X = np.mgrid[:HEIGHT, :WIDTH]
STARS = np.random.default_rng(1).random((40, 3))


def glow(x, y, radius):
    return np.exp(-((X - x) ** 2 + (Y - y) ** 2) / radius**2)[..., None]


def orbit(angle):
    return WIDTH * (0.5 + 0.36 * np.cos(angle)), HEIGHT * (0.5 + 0.28 * np.sin(2 * angle))


def frame(angle):
    picture = NIGHT + (VIOLET - NIGHT) * (Y / HEIGHT)[..., None]
    for x, y, phase in STARS:
        picture += glow(x * WIDTH, y * HEIGHT, 1.6) * (140 + 100 * np.sin(2 * angle + 7 * phase))
    for age in np.linspace(0, 1, TAIL):
        colour = PINK + (CYAN - PINK) * age
        picture += glow(*orbit(angle - 1.3 * age), 3 + 13 * (1 - age)) * colour * (0.12 + 0.15 * age)
    picture += glow(*orbit(angle), 13) * YELLOW * 1.5
    return np.clip(picture, 0, 255).astype(np.uint8).tobytes()


def main():
    source = f"-f rawvideo -pixel_format rgb24 -video_size {WIDTH}x{HEIGHT} -framerate {FRAME_RATE} -i -"
    encoding = "-c:v libx264 -crf 25 -pix_fmt yuv420p -movflags +faststart -bitexact"
    target = Path(__file__).with_name("sample.mp4")
    frames = b"".join(frame(2 * np.pi * i / FRAMES) for i in range(FRAMES))
    subprocess.run([*f"ffmpeg -v error -y {source} {encoding}".split(), target], input=frames, check=True)


if __name__ == "__main__":
    main()
