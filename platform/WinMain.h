#pragma once

// The program's entry: sets up the toolkit, runs the application object's InitInstance once
// and returns the process exit status.
int AfxWinMain(int argc, char** argv);

// The toolkit settings the program runs with: its name, widget style and the warning about a
// missing Japanese font. Tests call it to see what the program shows.
void AfxSetUpApplication(const char* programPath);
