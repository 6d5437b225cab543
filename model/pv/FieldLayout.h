#pragma once
// How the modules of a PV field lie on its area, apart from any window: how
// many fit in a length, the grid a field's length and width hold, the grid its
// module counts ask for, and the length and width that hold exactly those
// counts. The layout designer, its mock-up, the report's layout drawing and a
// field read from a file all follow these rules, so that the modules drawn are
// the modules counted.
//
// Lengths in metres. "Along the length" is the field's horizontal direction
// (columns of modules), "across the width" its vertical one (rows).

class C_PVField;

namespace FieldLayout
{
struct Grid
{
    unsigned int columns = 0;        // along the field length
    unsigned int rows = 0;           // across the field width
    double horizontalHalfMargin = 0; // m
    double verticalHalfMargin = 0;   // m
};

// Modules of side `side` that fit in `length` with `spacing` after every module
// but the last: floor((length + spacing) / (side + spacing)). A length made of
// exactly n pitches less one spacing holds n modules although its arithmetic
// falls a few units in the last place short. 0 when the side or the pitch is
// 0 or less, a value is not finite, or the count exceeds a module count (int).
unsigned int fittingCount(double length, double spacing, double side);

// Modules of side a along the length L and b across the width W, with the
// spacings sh (along the length) and sv (between rows), and the room they leave
// at each edge (half the leftover plus one spacing, never negative).
Grid compute(double L, double W, double sh, double sv, double a, double b);

// The module's sides as the field lays it: along the length its height in
// portrait, its width in landscape; across the width the other side.
struct ModuleSides
{
    double alongLength;
    double acrossWidth;
};
ModuleSides moduleSides(const C_PVField& field);

// The grid that the field's length and width hold.
Grid fittingGrid(const C_PVField& field);

// The columns and rows that the field's counts make: with the wiring flag
// true a string runs along the length (columns = modules in series, rows =
// strings), with it false across the width (columns = strings, rows = modules
// in series). Margins are not set.
Grid countsGrid(const C_PVField& field);

// True when the length and width hold exactly the grid of the counts.
bool countsAgree(const C_PVField& field);

// Whether the field's module gives both its sides (above 0, finite).
bool moduleHasSides(const C_PVField& field);
// Whether the layout can place the field's module: both its sides given and
// each pitch, a side and the spacing after it, above 0. A module it cannot
// place lays no grid: the field's counts are not sized from its length and
// width (they stay as typed), nor its length and width from its counts.
bool placesModules(const C_PVField& field);

// Sizes the field from its counts as the layout designer does: length =
// 2 x horizontal half margin + (a + sh) x columns - sh, width likewise with
// the rows, never below 0. A half margin that is no length (negative, not
// finite) becomes 0, and one that would leave room for another module keeps
// only what is left beyond whole pitches, so that the field holds exactly its
// counts; the field keeps these margins. False, and the field left as it was,
// when no grid can be laid: a module without sides, a pitch of 0 or less, or
// a negative count.
bool fitDimensionsToCounts(C_PVField& field);

// Sizes the field from its counts only when its length and width do not hold
// them (a file written by an older version, counts typed elsewhere). True when
// the field was changed.
bool bringIntoAgreement(C_PVField& field);
} // namespace FieldLayout
