"""The sound bake refuses recipes that the player could not hear."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "bake"))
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


if __name__ == "__main__":
    unittest.main()
