#pragma once

// `plumora --export-csv ...`, `--import ...` and `--import-class-list ...`: what the teacher's
// page does with the record, with no window, on the record the window opens (the same data
// folder). The exit status is 0 when done, 2 for a bad option or a file refused for what it
// holds (the record unchanged), 1 when a file or the record cannot be read or written; each
// failure says why on standard error, a file's with its path.
int RunRecordCommand(int argc, char** argv);
