"""The text table has a column for each language of languages.csv, and a text left out falls back to the first."""
import csv
import io
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "bake"))
import texts  # noqa: E402
from cache import BakeError  # noqa: E402

LANGUAGES = "KEY,English,Japanese,Korean,French\ns_LanguageName,English,日本語,한국어,Français\n"


class TextsTest(unittest.TestCase):
    def bake(self, **files):
        """Gives the table's rows and the warnings."""
        warnings = []
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for name, text in {"languages": LANGUAGES, **files}.items():
                paths.append(Path(folder) / f"{name}.csv")
                paths[-1].write_text(text, encoding="utf-8")
            table = texts.bake(sorted(paths), warnings.append)["resources/Localization.txt"]
        return list(csv.reader(io.StringIO(table.decode()))), warnings

    def test_a_fourth_language_needs_only_its_columns(self):
        rows, warnings = self.bake(
            shop="KEY,English,Japanese,Korean,French\ns_Buy,BUY,購入,구매,ACHETER\ns_Sold,SOLD,売り切れ,매진,\n",
            map="KEY,Korean,English\ns_Boss,보스,BOSS\n")
        self.assertEqual(rows[0], ["KEY", "English", "Japanese", "Korean", "French"])
        self.assertIn(["s_LanguageName", "English", "日本語", "한국어", "Français"], rows)
        self.assertIn(["s_Buy", "BUY", "購入", "구매", "ACHETER"], rows)
        self.assertIn(["s_Sold", "SOLD", "売り切れ", "매진", ""], rows, "the game shows the English one")
        self.assertIn(["s_Boss", "BOSS", "", "보스", ""], rows, "columns in any order, and some left out")
        self.assertEqual(len(warnings), 3)
        self.assertRegex(warnings[0], "map.csv: no column for Japanese")
        self.assertRegex(warnings[2], "shop.csv: s_Sold has no text in French; the English one is shown")

    def test_refuses_what_no_fallback_can_mend(self):
        cases = {
            "KEY,English,Klingon\ns_Yes,YES,HIja'\n": "Klingon is not one of the languages",
            "KEY,Japanese\ns_Yes,はい\n": "needs a column for English",
            "KEY,English,Korean\ns_Yes,,네\n": "s_Yes needs a text in English",
            "KEY,English,Korean\ns_Yes,YES\n": "s_Yes needs one cell for each",
            "English,Korean\ns_Yes,YES\n": "the first line must be KEY",
        }
        for text, complaint in cases.items():
            with self.subTest(text=text), self.assertRaisesRegex(BakeError, complaint):
                self.bake(feature=text)
        with self.assertRaisesRegex(BakeError, "s_Yes is already in the table"):
            self.bake(one="KEY,English\ns_Yes,YES\n", two="KEY,English\ns_Yes,OK\n")


if __name__ == "__main__":
    unittest.main()
