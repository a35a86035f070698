#pragma once
// Horizontal alignment of a text in its box or column.

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
