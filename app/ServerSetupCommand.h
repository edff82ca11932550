#pragma once

// `plumora --server-setup`: makes the program's tables on the school's server that
// PLUMORA_SERVER names, or brings them up to this version, with no window; for the database's
// owner, once, before the classroom machines connect. The exit status is 0 when the tables are
// this version's, 2 for a setting that names no server or tables of a later version (nothing
// changed), 1 when the server could not be reached or the user may not make them.
int RunServerSetup(int argc, char** argv);
