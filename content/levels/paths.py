"""Named paths, as curves through points. The screen runs from -2.8 to 2.8 across and from -5 to 5 up.

A path's first point is where its enemies appear, off screen. All are drawn for the left side; `mirror` gives the right.
"""


def mirror(path):
    return [(-x, y) for x, y in path]


def shift(path, right=0, up=0):
    return [(x + right, y + up) for x, y in path]


# Passes cross the screen and leave it. These stay in the upper half, clear of a ship that keeps low.
CROSS = [(-3.5, 3.4), (-1.5, 2.7), (1.5, 2.7), (3.5, 3.4)]
SWOOP = [(-2, 5.7), (-1.7, 3), (-0.6, 1.1), (1.2, 0.9), (3.5, 2.2)]
U_TURN = [(-1.6, 5.7), (-1.6, 2), (-0.9, 0.6), (0.9, 0.6), (1.6, 2), (1.6, 5.7)]
RIPPLE = [(-3.5, 2), (-2, 3.2), (-0.7, 1.6), (0.7, 3.2), (2, 1.6), (3.5, 2.8)]
LOOP = [(-3.5, 3.6), (-0.5, 3.3), (1.3, 2.1), (0, 0.7), (-1.3, 2.1), (0.5, 3.3), (3.5, 3.6)]
HOOK = [(-0.5, 5.7), (-0.5, 2.4), (-1, 0.8), (-2, 0.4), (-3.5, 1.2)]
SWITCHBACK = [(-3.5, 3.9), (1.4, 3.6), (2.1, 3), (1.4, 2.4), (-1.4, 2.1), (-2.1, 1.5), (-1.4, 0.9), (3.5, 0.5)]
EIGHT = [(-3.5, 3.8), (-1.4, 3.4), (1.2, 1.2), (2.2, 2.2), (1.2, 3.2), (-1.2, 1.2), (-2.2, 2.2), (-1, 3.6), (0.5, 5.7)]

# These go through the ship's own ground.
DROP = [(0, 5.7), (0, -5.7)]
SLASH = [(-2.6, 5.7), (2.4, -5.7)]
SLALOM = [(-1.6, 5.7), (-1.8, 3.4), (1.6, 1.4), (-1.6, -1), (1.6, -3.4), (0.6, -5.7)]
SNAKE = [(-1.4, 5.7), (-0.7, 3.6), (-2.1, 1.6), (-0.7, -0.6), (-2.1, -2.8), (-1.2, -5.7)]
PLUNGE = [(-2.2, 5.7), (-2.1, 0.5), (-1.2, -2.6), (0.8, -2.8), (2, 0), (2.2, 5.7)]
ZIGZAG = [(-2.4, 5.7), (1.8, 3.2), (-1.8, 1), (1.8, -1.2), (-1.8, -3.4), (0, -5.7)]
COMET = [(-3.4, 5.6), (-0.8, 1.4), (1.4, -2.2), (3.5, -5.7)]
SPIRAL = [(-3.5, 3.6), (0, 3.8), (2.2, 2), (0.6, -0.4), (-1.7, 0.8), (-0.8, 2.6), (0.9, 1.9), (0.3, 0), (-0.4, -5.7)]

# Passes that stay high but dip once to the middle.
CREST = [(-3.5, 2.6), (-2.2, 3.6), (-1, 1.4), (0.4, 3.6), (1.6, 1.4), (3.5, 3)]
CORKSCREW = [(-3.5, 3.2), (-1.6, 3.8), (-1, 2.6), (-1.9, 2), (-0.3, 1.6), (0.2, 2.9), (1.4, 2.2), (2, 3.4), (3.5, 3.8)]

# These come from behind, after a warning sign.
RISE = [(-2.2, -5.7), (-2.2, 0), (-1.4, 2.8), (0.6, 3.2), (3.5, 2)]
FLANK = [(-3.5, -2.2), (-1.6, -1.2), (0.8, 0.8), (1.6, 2.8), (0.4, 5.7)]

# Entries end on screen, from where each enemy goes on to its seat or its patrol.
DESCEND = [(-1.2, 5.7), (-1.2, 4.6)]
SIDE_IN = [(-3.5, 1.2), (-1.8, 0.6), (-0.6, 1.2)]
CURL_IN = [(-0.6, 5.7), (-0.6, 2.4), (-1.2, 0.5), (-2.1, 0.9), (-1.9, 1.8)]
CROSS_IN = [(2.4, 5.7), (1.6, 2.6), (0, 0.5), (-1.4, 0.8)]
LOOP_IN = [(-3.5, 0.2), (-1.4, 0.2), (-0.5, 1.2), (-1.3, 2), (-2, 1.1), (-1, 0.4)]
RISE_IN = [(-2.3, -5.7), (-2.3, -1), (-1.6, 0.8)]

# Circuits are closed, and flown until the enemy is shot down.
ORBIT = [(-1.7, 2.2), (-1.2, 1.1), (0, 0.6), (1.2, 1.1), (1.7, 2.2), (1.2, 3.3), (0, 3.8), (-1.2, 3.3)]
BOW_TIE = [(-2.2, 2.4), (-1.4, 1.4), (0, 2.4), (1.4, 3.4), (2.2, 2.4), (1.4, 1.4), (0, 2.4), (-1.4, 3.4)]
CLOVER = [(0, 2.4), (-1.3, 3.5), (-1.9, 2.4), (0, 2.4), (1.9, 2.4), (1.3, 3.5), (0, 2.4), (-1.3, 1.3), (0, 2.4), (1.3, 1.3)]
SENTRY = [(-2, 3.2), (0, 2.8), (2, 3.2), (0, 3.6)]

# Raids start from a seat in a grid and come back to it.
RAID = [(-2, 0.5), (-1.2, -2.6), (0.8, -2.6), (1.6, 0.5)]
FEINT = [(-1.8, 0.8), (0, -0.4), (1.8, 0.8)]

# Lances: a dart peeks in at the top, aims at the far end, and crosses the whole field in one dash.
DART_LANE = [(0, 5.25), (0, -5.9)]
DART_CROSS = [(-2.2, 5.25), (2.2, -5.9)]

# A boss that flies by itself comes in by "start", circles by "attack" while it fights, and leaves by "end".
START = [(0, 7.6), (0.6, 5.6), (-0.4, 4), (0, 2.9)]
ATTACK = [(0, 2.9), (1.1, 3.2), (0, 3.5), (-1.1, 3.2), (0, 2.9)]
END = [(0, 3.4), (1.6, 5), (3.9, 7.6)]
