"""The sound bake refuses recipes that the player could not hear, and the game's recipes keep a level in balance."""
import json
import math
import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "bake"))
import sound  # noqa: E402
from cache import BakeError  # noqa: E402


class MakeEffectTest(unittest.TestCase):
    def bake(self, recipe):
        with tempfile.TemporaryDirectory() as folder:
            file = Path(folder) / "sting.sox"
            file.write_text(recipe)
            sound.make_effect(file, Path(folder) / "made.wav")

    def test_refuses_a_bias_or_a_rumble(self):
        cases = {
            "synth 1.2 triangle 520/70\n": "biased",  # a falling sweep of a bright wave comes out as a bias
            "synth 1 sawtooth 90/60\nsynth 1 sine 440 vol 0.05\n": "biased",
            "synth 1 sine 25\n": "below 40 Hz",
        }
        for recipe, complaint in cases.items():
            with self.subTest(recipe=recipe), self.assertRaisesRegex(BakeError, complaint):
                self.bake(recipe)

    def test_takes_what_is_heard(self):
        for recipe in ["synth 1.2 triangle 520-70 tremolo 9 50\n", "synth 0.3 sine 880/110\n",
                       "synth 1 brownnoise highpass 60 lowpass 900\nmix norm -10\n"]:
            with self.subTest(recipe=recipe):
                self.bake(recipe)


class LevelMixTest(unittest.TestCase):
    """The ship fires all through a level, so its fire must sit well under the music, and a wingman's shot over it.

    Levels are RMS in decibels above 300 Hz, the part of the sound that a phone's speaker plays.
    """
    SOUND = ROOT / "content" / "sound"
    # Each ship's steady fire: its cannon's volleys, or its beam's ticks.
    FIRE = ["arc", "cannon", "crackle", "flash", "fork", "gatling", "lance", "launch", "needle", "ray", "shot", "spit",
            "zap"]
    OTHERS = ["death", "missile_hit", "star_burst"]  # the player's sounds that are events
    MOST_FIRE = -10  # dB from the music
    LEAST_LEAD = 3  # dB by which a wingman's shot stands over the loudest fire

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        music = Path(cls.folder.name) / "level.wav"
        sound.make_music(cls.SOUND / "music" / "level.abc", music)
        audio = json.loads((ROOT / "content" / "templates" / "root" / "audio.json").read_text())
        volume = audio["children"]["Music"]["AudioSource"]["volume"]
        cls.music = cls.level(music) + 20 * math.log10(volume)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    @staticmethod
    def level(file):
        return float(sound.stats(file, file, "sinc", 300)["RMS lev dB"])

    def levels(self, folder, names):
        made = {}
        for name in names:
            target = Path(self.folder.name) / f"{folder}_{name}.wav"
            sound.make_effect(self.SOUND / folder / f"{name}.sox", target)
            made[name] = self.level(target)
        return made

    def test_every_recipe_of_the_player_is_fire_or_an_event(self):
        found = sorted(file.stem for file in (self.SOUND / "player").glob("*.sox"))
        self.assertEqual(found, sorted(self.FIRE + self.OTHERS))

    def test_the_fire_sits_under_the_music_and_the_wingmen_over_the_fire(self):
        fire = self.levels("player", self.FIRE)
        for name, level in fire.items():
            with self.subTest(fire=name):
                self.assertLess(level, self.music + self.MOST_FIRE)
        named = re.compile(r'"shotSound": "sound/wingmen/(\w+)"')
        wingmen = (ROOT / "content" / "templates" / "wingmen").glob("*.json")
        shots = {shot for file in wingmen for shot in named.findall(file.read_text())}
        self.assertGreaterEqual(len(shots), 7)
        for name, level in self.levels("wingmen", shots).items():
            with self.subTest(wingman=name):
                self.assertGreater(level, max(fire.values()) + self.LEAST_LEAD)
                self.assertLess(level, self.music)


if __name__ == "__main__":
    unittest.main()
