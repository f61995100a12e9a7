/*
 * Turns a cell or label number into its place on the board, by table lookup in twips and rounding
 * to pixels.
 */
#include "board/BoardLayout.h"

namespace BoardLayout {
namespace {

constexpr int CellLeft[8] = {1935, 2781, 3627, 4473, 5319, 6165, 7011, 7860};
constexpr int CellTop[4] = {1290, 1860, 2445, 3030};
// Columns differ by row: the second starts at 2760 twips in the top row and at 2775 below.
constexpr int LabelLeft[4][8] = {
    {1935, 2760, 3600, 4455, 5310, 6135, 6975, 7860},
    {1935, 2775, 3600, 4455, 5325, 6165, 7005, 7860},
    {1935, 2775, 3615, 4455, 5325, 6165, 7005, 7860},
    {1935, 2775, 3615, 4455, 5325, 6165, 7005, 7860},
};
constexpr int LabelTop[4] = {1005, 1590, 2175, 2760};
constexpr int LabelWidth = 780;
constexpr int LabelHeight = 240;

}  // namespace

// `cell` must be 1 to 32, as it indexes the tables. Cell 10 gives row 1, column 1: 2781 and 1860
// twips, so (185, 124).
QPoint CellPlace(int cell) {
    const int row = (cell - 1) / 8;
    const int column = (cell - 1) % 8;
    return {Pixels(CellLeft[column]), Pixels(CellTop[row])};
}

QRect CellRect(int cell) {
    return {CellPlace(cell), CellSize};
}

QRect LabelRect(int label) {
    const int row = (label - 1) / 8;
    const int column = (label - 1) % 8;
    return {Pixels(LabelLeft[row][column]), Pixels(LabelTop[row]), Pixels(LabelWidth),
            Pixels(LabelHeight)};
}

}  // namespace BoardLayout
