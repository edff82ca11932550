#pragma once

// The program's entry: sets up the toolkit, runs the application object's InitInstance once
// and returns the process exit status.
int AfxWinMain(int argc, char** argv);

// The toolkit settings the program runs with: its name, widget style and the warning about a
// missing Japanese font. Tests call it to see what the program shows.
void AfxSetUpApplication(const char* programPath);

// For work that draws but shows no window (paper): sets up the toolkit on no display at all,
// whatever the environment names, runs `work` and returns what it returns. The toolkit sees
// the program's name alone.
int AfxRunWithoutWindow(int argc, char** argv, int (*work)());
