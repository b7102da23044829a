#pragma once

namespace talvex
{

// A firing time given for one hole (electronic detonators), in place of the sequence's rule:
// the hole by its front, its row (1 the front row) and its place in the row from 1.
struct RetardImpose {
    int front = 0;
    int rangee = 0;
    int position = 0;
    double retard = 0; // ms, of the hole's bottom deck
    int ligne = 0;     // of the file, for a refusal to name
};

} // namespace talvex
