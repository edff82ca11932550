#pragma once

// `plumora --worksheet ...`: writes a worksheet's PDF and ends, with no window. The exit status
// is 0 once the file is written, 2 for a bad option (nothing written), 1 when the file cannot
// be written (and any file at its path is left as it was); each failure says why on one line
// of standard error, a file's failure with its path.
int RunWorksheetCommand(int argc, char** argv);
