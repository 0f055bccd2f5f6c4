/*
 * Turns a text picture into rows of bullets, one row after each delay. `Rows` filters and reverses
 * the text, and the routine gives each column a fixed angle and fires where it finds a star.
 */
#include "enemies/patterns/shots/paint_shot.h"

COMPONENT(TrelPaintShot, TrelTimedShot, _PaintDataText, _PaintCenterAngle, _BetweenAngle, _NextLineDelay);

void TrelPaintShot::Validate(Validator& validator) const {
  TrelTimedShot::Validate(validator);
  validator.Require(!_PaintDataText || !Rows().empty(), "Cannot load paint data because PaintDataText file is empty.");
}

const char* TrelPaintShot::Problem() const {
  if (_BulletSpeed <= 0 || !_PaintDataText) return "Cannot shot because BulletSpeed or PaintDataText is not set.";
  return PrefabProblem();
}

std::vector<std::string> TrelPaintShot::Rows() const {
  std::vector<std::string> rows = Split(ReplaceAll(_PaintDataText->text, "\r", "\n"), '\n');
  // Blank rows go, including those that "\r\n" leaves behind, so an empty line in the picture
  // needs at least a space to keep its delay.
  std::erase_if(rows, [](const std::string& row) { return row.empty() || row.starts_with('#'); });
  std::ranges::reverse(rows);
  return rows;
}

Routine TrelPaintShot::Pattern() {
  std::vector<std::string> rows = Rows();
  if (rows.empty()) co_return;
  // A picture of even width lies one cell to the side of the centre.
  size_t width = rows.front().size();
  // The bottom row sets the width for all. For 5 cells 3 degrees apart about 180, the first is at
  // 174; for 4 it is at 172.5.
  float start = _PaintCenterAngle - _BetweenAngle * (width % 2 ? width - 1 : width + 1) / 2;
  for (size_t row = 0; row < rows.size(); ++row) {
    if (row > 0) co_await TrelUtil::WaitForSeconds(_NextLineDelay);
    for (size_t cell = 0; cell < rows[row].size(); ++cell) {
      if (rows[row][cell] == '*') Fire(_BulletSpeed, start + _BetweenAngle * cell);
    }
  }
}
