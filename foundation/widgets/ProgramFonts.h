#pragma once
// The faces the program draws its texts with. FLTK's table names them by
// generic aliases ("sans", "mono", "serif") that each machine's font
// configuration resolves after its own preferences (Noto, Nimbus, ...): text
// widths, line heights and the look of every screen would change from one
// machine to the next. The program names the DejaVu families instead, the
// faces the setup installs and the PDF report embeds.

// Names FLTK's sans-serif, monospace, serif and screen fonts after their
// DejaVu families; called once at start-up, before any window is built.
void init_program_fonts();
