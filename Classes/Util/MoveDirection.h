#pragma once

/// The way a figure faces, clockwise from up. Battle movement uses only the diagonals.
enum class MoveDirection { up, upRight, right, downRight, down, downLeft, left, upLeft };
