#pragma once

#include <cstdio>

// The headless commands, run before any window exists:
//   tessera --export-bmp IN.cdg OUT.bmp   the whole canvas as a bitmap file
//   tessera --dump IN.cdg                 the diagram as JSON text on standard output
//   tessera --help, tessera --version     print on standard output
// Returns the exit code: 0 done, 1 a file could not be read or written (one line naming the
// file and the reason on pErr, no output file left behind), 2 wrong usage (also an option
// neither this program nor Qt knows; "--" ends the options). *pHandled is false, and nothing
// happens, when argv names none of these commands and the editor should start instead. Needs no
// display: without an application object it makes its own on the "offscreen" platform, for the
// fonts.
int RunCommandLine(int argc, char** argv, bool* pHandled, std::FILE* pOut = stdout,
                   std::FILE* pErr = stderr);
