"""What levels are written in. docs/levels.md is the guide."""
from .attacks import *
from .formations import *
from .kinds import *
from .nodes import *
from .paths import *
from .reprise import *
from .waves import *
