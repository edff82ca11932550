#pragma once

// The program's entry: sets up the toolkit, runs the application object's InitInstance once
// and returns the process exit status.
int AfxWinMain(int argc, char** argv);
