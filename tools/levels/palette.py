"""The colours the levels share."""


def rgba(r, g, b, a=1.0):
    return (r, g, b, a)


WHITE = rgba(0.95, 0.95, 0.95)
BLACK = rgba(0.08, 0.08, 0.1)
GRASS = rgba(0.42, 0.7, 0.32)
SAND = rgba(0.93, 0.84, 0.6)
WOOD = rgba(0.55, 0.36, 0.2)
DARKWOOD = rgba(0.35, 0.22, 0.12)
STONE = rgba(0.6, 0.6, 0.62)
WATER = rgba(0.25, 0.55, 0.85)
RED = rgba(0.88, 0.18, 0.16)
YELLOW = rgba(0.98, 0.82, 0.2)
ORANGE = rgba(0.97, 0.55, 0.15)
GREEN = rgba(0.25, 0.6, 0.25)
LEAF = rgba(0.3, 0.65, 0.3)
SKY = rgba(0.55, 0.78, 0.95)
SNOW = rgba(0.96, 0.97, 1.0)
