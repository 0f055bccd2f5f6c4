"""Named formations, as pictures. A letter is a seat and a dot a gap; `a` takes the first kind given, `b` the second.

Every row is centred. Cells are 0.75 wide but only 0.5 high, and an enemy is about 0.7 across, so rows are staggered or
kept apart by a row with one dot. A large kind needs a gap on each side. Seven cells fill the screen's width.
"""

LINE = "a a a a a"

RANKS = """
 b b b b
    .
a a a a a
"""

BLOCK = """
b b b b b b
     .
 a a a a a
     .
a a a a a a
"""

VEE = """
a . . . . . a
. a . b . a .
. . a . a . .
. . . a . . .
"""

ARCH = """
. . . b . . .
. . a . a . .
. a . . . a .
a . . . . . a
"""

DIAMOND = """
. . a . .
. a . a .
a . b . a
. a . a .
. . a . .
"""

CHECKER = """
b . b . b . b
. a . a . a .
a . a . a . a
. a . a . a .
"""

CROSSED = """
a . . . a
. a . a .
. . b . .
. a . a .
a . . . a
"""

COLUMNS = """
b b . . b b
     .
a a . . a a
     .
a a . . a a
"""

RING = """
   a a
a . . . a
    .
a . b . a
    .
a . . . a
   a a
"""

TWIN_RINGS = """
 a . . . b
a . a . b . b
 a . . . b
"""

SPEAR = """
. . . b . . .
. . a . a . .
. a . b . a .
a . . a . . a
"""

STAIRS = """
a . . . . . .
. a . . . . .
. . a . . . b
. . . a . b .
. . . . b . .
"""

CROWN = """
a . a . a . a
. b . b . b .
     .
a a a a a a a
"""

HONEYCOMB = """
 a b a b a
a . a . a .
 b a b a b
"""

# With room for large kinds as `b`.
ESCORT = """
    b
    .
a . . . a
 a a a a
"""

BATTERY = """
. b . c . b .
      .
a . . . . . a
 a a . . a a
     a a
"""

FORTRESS = """
b . . b . . b
      .
 c c . . c c
      .
a a a a a a a
"""

CITADEL = """
b . . . . . b
      c
a . a . a . a
      .
 a a . . a a
"""
