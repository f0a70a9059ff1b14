#pragma once

#include <QString>

// A Mermaid label as the user reads it: entities (#35; #quot; &amp; &#35;) become their
// characters and <br> breaks the line, kept as CR LF.
QString UnescapeMermaid(const QString& str);
