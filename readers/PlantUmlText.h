#pragma once

#include <QString>

// A PlantUML text as the user reads it: numeric character references (&#45; &#x2D;) become
// their characters and "\\" a backslash; in display texts (names, quoted labels) "\n" breaks
// the line, kept as CR LF.
QString UnescapePlantUml(const QString& str, bool bDisplay);
