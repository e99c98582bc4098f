#pragma once

namespace tonalmatic {

// Has Qt give every CountGrid a table for screen readers: a row for each of the twenty signs,
// headed by its name, the thirteen columns, and a cell for each day, named after its date, that
// shows that day when pressed. However often it is called, it is installed once.
void installAccessibleCountGrid();

// The cells as the table's children, row by row as a screen reader reads a table: the child index
// of the day at `position` 1..260, and the position of the child at `index` 0..259.
int childIndexOfPosition(int position);
int positionOfChildIndex(int index);

} // namespace tonalmatic
